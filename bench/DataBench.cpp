#include "bench/support/Frames.h"
#include "data/BetRecords.h"
#include "data/Keys.h"
#include "tests/support/TestSystem.h"

namespace
{
constexpr int FEW_RACES = 10;
constexpr int MANY_RACES = 100'000;

void betOnANewRace()
{
    Utils::placeSoloBet(Utils::createSoloGame(GameConstants::TUTORIAL_SEED), 1, 0, 0);
}

/// Launches on a saved game of its own and plays this many races into it.
void playRaces(TestSystem& system, const std::filesystem::path& savedGame, int count)
{
    system.options.dataDirectory = savedGame;
    system.relaunch();
    KEY_COIN_BALANCE.set(1e9);
    for (int i = 0; i < count; ++i)
        betOnANewRace();
    system.runFrame();
}

/// The first run after a launch opens files and fills caches, and is not timed.
double microsecondsEach(int repeats, const std::function<void()>& work)
{
    work();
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
    const TemporaryDirectory savedGames;
    TestSystem system;
    const auto timeOn = [&](const std::string& savedGame, int racesToAdd)
    {
        playRaces(system, savedGames.path() / savedGame, racesToAdd);
        return microsecondsEach(repeats, [&] { work(system); });
    };

    playRaces(system, savedGames.path() / "old", MANY_RACES);
    const auto timeOnYoung = [&]
    {
        std::filesystem::remove_all(savedGames.path() / "young");
        return timeOn("young", FEW_RACES);
    };
    compareBestTimes(state, {"us_with_100000", [&] { return timeOn("old", 0); }}, {"us_with_10", timeOnYoung});
}

void readingAKey(benchmark::State& state)
{
    compareSavedGames(state, 10'000, [](TestSystem&) { benchmark::DoNotOptimize(KEY_SOLO_SEED[FEW_RACES].get()); });
}
BENCHMARK(readingAKey)->Iterations(10)->Unit(benchmark::kMillisecond);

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
BENCHMARK(placingABet)->Iterations(10)->Unit(benchmark::kMillisecond);

void openingTheSavedGame(benchmark::State& state)
{
    compareSavedGames(state, 5,
                      [](TestSystem& system)
                      {
                          system.relaunch();
                          benchmark::DoNotOptimize(KEY_COIN_BALANCE.get());
                      });
}
BENCHMARK(openingTheSavedGame)->Iterations(10)->Unit(benchmark::kMillisecond);
} // namespace
