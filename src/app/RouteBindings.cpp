#include "app/RouteBindings.h"

#include "betting/races/GameGlobal.h"
#include "betting/races/GameSolo.h"
#include "betting/stages/GameMode.h"
#include "betting/stages/StageGlobal.h"
#include "betting/stages/StageSolo.h"
#include "shell/account/Splash2.h"
#include "shell/screens/Credits.h"
#include "shell/screens/GameSelect.h"
#include "shell/screens/HomeScene.h"
#include "shell/screens/Shop.h"
#include "shell/screens/Splash.h"
#include "social/LeaderBoard.h"
#include "social/Settings.h"
#include "stable/HorseMarket.h"
#include "stable/HorseRaceHome.h"
#include "stable/JockeyMarket.h"
#include "teamrace/HorseRaceResult1.h"
#include "teamrace/HorseRaceResult2.h"
#include "teamrace/Multiplayer.h"
#include "teamrace/RaceSelect.h"

void bindRoutes()
{
    Routes::logo = {Splash::createScene};
    Routes::loading = {Splash2::createScene};
    Routes::home = {HomeScene::createScene};
    Routes::gameSelect = {GameSelect::createScene};
    Routes::credits = {Credits::createScene};
    Routes::shop = {Shop::createScene};

    Routes::gameMode = {GameMode::createScene};
    Routes::stageSolo = {StageSolo::createScene};
    Routes::stageGlobal = {StageGlobal::createScene};
    Routes::gameSolo = {GameSolo::createScene};
    Routes::gameGlobal = {GameGlobal::createScene};

    Routes::stable = {HorseRaceHome::createScene};
    Routes::horseMarket = {HorseMarket::createScene};
    Routes::jockeyMarket = {JockeyMarket::createScene};

    Routes::raceSelect = {RaceSelect::createScene};
    Routes::multiplayer = {Multiplayer::createScene};
    Routes::teamRaceReplay = {Multiplayer::createReplayScene};
    Routes::horseRaceResult1 = {HorseRaceResult1::createScene};
    Routes::horseRaceResult2 = {HorseRaceResult2::createScene};

    Routes::leaderBoard = {LeaderBoard::createScene};
    Routes::settings = Settings::getNode;
}
