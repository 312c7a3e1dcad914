/*
 * Measures the game's real screens: a race, a coin animation, the screen changes of a tour and the
 * lists of recent races. The first two bring the game to the wanted moment and leave the stepping
 * to compareWithBareLoop, so their iteration counts also decide how much of the scene is seen. The
 * tour is timed from inside, by a game whose step draws and measures the frames of each change.
 * The lists compare an old saved game with a young one and are opened without a window.
 */
#include "bench/support/Frames.h"
#include "bench/support/SavedGames.h"
#include "bench/support/WindowedGame.h"
#include "data/Teams.h"
#include "platform/render/Images.h"
#include "platform/scene/Director.h"
#include "shell/Screen.h"
#include "shell/widgets/StatusBar.h"
#include "tests/support/Tour.h"

#include <utility>

using namespace engine;

namespace
{

void frameOfRace(benchmark::State& state)
{
    WindowedGame game;
    game.launchInWindow();
    game.launchToHome();
    game.startRace();
    game.wait(9);
    compareWithBareLoop(state);
}
// Each iteration steps a sixtieth of a second, so 360 of them cover six seconds of the race.
BENCHMARK(frameOfRace)->Iterations(360)->Unit(benchmark::kMillisecond);

void frameOfCoinBlast(benchmark::State& state)
{
    WindowedGame game;
    game.launchInWindow();
    game.launchToHome();
    Utils::runCoinBlastAnim(*Screen::running());
    compareWithBareLoop(state);
}
BENCHMARK(frameOfCoinBlast)->Iterations(150)->Unit(benchmark::kMillisecond);

/// Draws every frame of every screen change after the loading screen, and keeps the longest of each change.
class ChangeTimer : public WindowedGame
{
public:
    /// Milliseconds, and the tag of the screen that was coming.
    std::vector<std::pair<double, int>> longestFrames;

private:
    // Takes the place of the driver's own step while a change is under way, so these frames are
    // drawn and timed. All other steps go to the base class as usual.
    void step() override
    {
        // The flag is refreshed on every call, even one that returns early below, so that the
        // start of the next change is recognised.
        const bool wasChanging = std::exchange(isChanging, director().isChangingScene());
        if (!isChanging || tag() == TAG_SPLASH2)
            return WindowedGame::step();
        // A change that began while the splash tag was showing has no entry yet, although
        // wasChanging is true; the check for an empty list gives it one.
        if (!wasChanging || longestFrames.empty())
            longestFrames.emplace_back(0, tag());
        // Pairs compare by milliseconds first: after {12.0, 3} a frame of {20.5, 3} leaves 20.5.
        // The braces are evaluated from left to right, so the tag is read after the frame has run.
        longestFrames.back() = std::max(longestFrames.back(), {millisecondsOf(runAndDrawFrame), tag()});
    }

    bool isChanging = false;
};

void screenChanges(benchmark::State& state)
{
    while (state.KeepRunning())
    {
        ChangeTimer game;
        game.launchInWindow();
        Tour tour(game, [](const std::string&) { runAndDrawFrame(); });
        tour.firstDay();
        tour.sideRoads();

        auto& frames = game.longestFrames;
        // In ascending order the last entry is the worst and the one at half the size is the
        // median: index 4 of 9, or index 5, the upper of the middle two, of 10. This needs at
        // least one recorded change.
        std::ranges::sort(frames);
        state.counters = {{"changes", static_cast<double>(frames.size())},
                          {"median_ms", frames[frames.size() / 2].first},
                          {"worst_ms", frames.back().first},
                          {"over_16_ms", static_cast<double>(std::ranges::count_if(frames, [](auto frame)
                                                                                   { return frame.first > 16; }))},
                          {"decoded_late", static_cast<double>(director().getImages().getDecodedLate().size())}};
        state.SetLabel("worst: scene " + std::to_string(frames.back().second));
    }
}
BENCHMARK(screenChanges)->Iterations(1)->Unit(benchmark::kSecond);

/// Opens the three screens that have a list of recent races, and the lists, on a fresh launch.
double millisecondsOfRecentLists(const std::filesystem::path& savedGame)
{
    TestGame game;
    game.options.dataDirectory = savedGame;
    // Reopening and reaching the home screen come before the clock starts, so only the routes and
    // their lists are timed.
    game.reopen();
    game.launchToHome();
    const TeamNumbers pair{GameConstants::MARKET_HORSE_OFFERS[0].number, GameConstants::MARKET_JOCKEY_OFFERS[0].number};
    const auto openList = [&](const std::function<void()>& route)
    {
        game.open(route);
        game.tapImage("btt_recent_games@2x.png");
    };
    return millisecondsOf(
        [&]
        {
            openList(Routes::stageSolo);
            openList([] { Routes::stageGlobal(0, 0); });
            openList([&] { Routes::raceSelect(pair.horse, pair.jockey, 0, 1); });
        });
}

void recentListsWithManyRaces(benchmark::State& state)
{
    const SavedGames saved;
    compareBestTimes(state, {"ms_with_100000", [&] { return millisecondsOfRecentLists(saved.old()); }},
                     {"ms_with_100", [&] { return millisecondsOfRecentLists(saved.young()); }});
}
BENCHMARK(recentListsWithManyRaces)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
