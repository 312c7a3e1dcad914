/*
 * Shows a finished race as a table over the course picture. The winner is worked out from the
 * runners rather than read from the race, and both the prize column and the score handed to the
 * table follow from it. The replay button passes on nothing but the race's id, while the home
 * button and the back key share one way out.
 */
#include "teamrace/HorseRaceResult2.h"

#include "data/Coins.h"
#include "data/FinishingOrder.h"
#include "data/Text.h"
#include "race/ResultsTable.h"
#include "shell/Sound.h"

ScenePtr HorseRaceResult2::createScene(const TeamRace& race)
{
    return makeScene<HorseRaceResult2>(race);
}

HorseRaceResult2::HorseRaceResult2(TeamRace race)
    : Screen(TAG_HORSE_RACE_RESULT2, "HorseRaceResult2"), race(std::move(race))
{
}

void HorseRaceResult2::build()
{
    const int winner = Utils::winningLane(race.runners);
    // The column holds the league's prize in the winning lane and "0" in the others, whoever the
    // player is.
    const auto winnings = [this, winner](int lane)
    { return lane == winner ? Utils::getRaceWinCoinsString(race.leagueLevel) : "0"; };

    Layout::addBackdrop(*this, Art::COURSE_BACKGROUND);
    add<ResultsTable>({.at = Layout::screen().centre(), .z = 1}, race.runners,
                      ResultsTable::Setup{.league = leagueOfTeamLevel(race.leagueLevel),
                                          .jitterScore = race.runners[winner].score,
                                          .timeX = 0.6,
                                          .coinColumns = {{text("race_result_winnings"), 0.82, winnings}},
                                          .playerLane = race.playerLane,
                                          .replayImageStem = "Shop/btt_buy_shop",
                                          .onReplay = [this] { gotoGameResult1(); },
                                          .onHome = [this] { gotoRaceHome(); }});
    addStatusBar();
}

void HorseRaceResult2::onBackKey()
{
    gotoRaceHome();
}

void HorseRaceResult2::gotoGameResult1()
{
    if (acceptPress())
        Routes::teamRaceReplay(race.id);
}

void HorseRaceResult2::gotoRaceHome()
{
    // Asked before the music changes, so a press that isn't accepted leaves the sound alone too.
    if (!acceptPress())
        return;
    Utils::playBGM(BGM_GAME);
    Routes::stable();
}
