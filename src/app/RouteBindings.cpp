#include "app/RouteBindings.h"

#include "shell/account/Splash2.h"
#include "shell/screens/Credits.h"
#include "shell/screens/GameSelect.h"
#include "shell/screens/HomeScene.h"
#include "shell/screens/Shop.h"
#include "shell/screens/Splash.h"
#include "social/LeaderBoard.h"
#include "social/Settings.h"

void bindRoutes()
{
    Routes::logo = {Splash::createScene};
    Routes::loading = {Splash2::createScene};
    Routes::home = {HomeScene::createScene};
    Routes::gameSelect = {GameSelect::createScene};
    Routes::credits = {Credits::createScene};
    Routes::shop = {Shop::createScene};

    Routes::leaderBoard = {LeaderBoard::createScene};
    Routes::settings = Settings::getNode;
}
