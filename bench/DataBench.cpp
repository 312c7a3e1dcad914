#include "bench/support/Frames.h"
#include "data/BetRecords.h"
#include "data/Keys.h"
#include "tests/support/TestSystem.h"

#include <algorithm>

namespace
{
constexpr int FEW_RACES = 10;
constexpr int MANY_RACES = 100'000;

void betOnANewRace()
{
    Utils::placeSoloBet(Utils::createSoloGame(GameConstants::TUTORIAL_SEED), 1, 0, 0);
}

/// Launches on a saved game of its own and plays this many races into it.
void playRaces(TestSystem& system, const TemporaryDirectory& savedGame, int count)
{
    system.options.dataDirectory = savedGame.path();
    system.relaunch();
    KEY_COIN_BALANCE.set(1e9);
    for (int i = 0; i < count; ++i)
        betOnANewRace();
    system.runFrame();
}

double microsecondsEach(int repeats, const std::function<void()>& work)
{
    const double milliseconds = millisecondsOf(
        [&]
        {
            for (int i = 0; i < repeats; ++i)
                work();
        });
    return milliseconds * 1000 / repeats;
}

/// Takes turns between a young and an old saved game, and reports the best time of each and their ratio.
void compareSavedGames(benchmark::State& state, int repeats, const std::function<void(TestSystem&)>& work)
{
    const TemporaryDirectory young;
    const TemporaryDirectory old;
    TestSystem system;
    playRaces(system, young, FEW_RACES);
    playRaces(system, old, MANY_RACES);

    double withFew = 1e9;
    double withMany = 1e9;
    for ([[maybe_unused]] auto turn : state)
        for (const auto& [savedGame, best] : {std::pair{&young, &withFew}, {&old, &withMany}})
        {
            playRaces(system, *savedGame, 0);
            *best = std::min(*best, microsecondsEach(repeats, [&] { work(system); }));
        }
    state.counters["us_with_10"] = withFew;
    state.counters["us_with_100000"] = withMany;
    state.counters["ratio"] = withMany / withFew;
}

void readingAKey(benchmark::State& state)
{
    compareSavedGames(state, 10'000, [](TestSystem&) { benchmark::DoNotOptimize(KEY_SOLO_SEED[FEW_RACES].get()); });
}
BENCHMARK(readingAKey)->Iterations(20)->Unit(benchmark::kMillisecond);

/// With the end of the frame, which puts the bet on the disk.
void placingABet(benchmark::State& state)
{
    compareSavedGames(state, 5,
                      [](TestSystem& system)
                      {
                          betOnANewRace();
                          system.runFrame();
                      });
}
BENCHMARK(placingABet)->Iterations(20)->Unit(benchmark::kMillisecond);
} // namespace
