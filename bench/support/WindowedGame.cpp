/*
 * Launches the game into the benchmark window and takes it into a race; launchInWindow() has to
 * come before startRace().
 */
#include "bench/support/WindowedGame.h"

#include "data/BetRecords.h"
#include "data/Coins.h"
#include "data/Numbers.h"
#include "platform/render/Images.h"
#include "platform/scene/Director.h"
#include "shell/Routes.h"
#include "shell/Tags.h"

void WindowedGame::launchInWindow()
{
    launchOn(makeRenderer(), /*decodesAhead=*/true);
    engine::director().getImages().finishPreloading();
    // Draws without stepping, so the game's own time stands still meanwhile.
    for (int frame = 0; frame < 60; ++frame)
        engine::director().draw();
}

void WindowedGame::startRace()
{
    const std::int32_t raceId = Utils::createSoloGame(Utils::getRandomNumber(0, 65000));
    // Adds one coin for each lane before the bets are placed.
    Utils::incrementCoinBal(LANE_COUNT);
    for (int lane = 0; lane < LANE_COUNT; ++lane)
        Utils::placeSoloBet(raceId, TOP_LEVEL, lane, 0);
    open([raceId] { Routes::gameSolo(TOP_LEVEL, true, raceId); });
    tapImage("btt_start_race@2x.png");
    waitForTag(TAG_GAME_RESULT1);
}
