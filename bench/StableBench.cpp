#include "backend/SynchronisedClock.h"
#include "bench/support/Frames.h"
#include "bench/support/WindowedGame.h"
#include "data/Teams.h"
#include "platform/system/Store.h"
#include "shell/Routes.h"

using namespace GameConstants;

namespace
{

/// The game in a window, on the heaviest screen there is: a stable of eight full, cooling slots.
class FullStable : public WindowedGame
{
public:
    FullStable()
    {
        launchInWindow();
        launchToHome();
        for (int team = 1; team <= TEAM_COUNT; ++team)
        {
            Utils::saveRaceHorseNums(team, MARKET_HORSE_OFFERS[team - 1].number, MARKET_JOCKEY_OFFERS[team - 1].number);
            Utils::saveCoolOff(team, {static_cast<double>(Utils::getDiffSeconds()), DEFAULT_COOL_OFF_SECONDS});
        }
        open([] { Routes::stable(); });
        runAndDrawFrame();
    }
};

void buildAndDrawFullStable(benchmark::State& state)
{
    const FullStable game;
    while (state.KeepRunning())
    {
        showScene(Routes::stable.createScene(), engine::Transition::none());
        runAndDrawFrame();
    }
}
BENCHMARK(buildAndDrawFullStable)->Iterations(100)->Unit(benchmark::kMillisecond);

void frameOfFullStable(benchmark::State& state)
{
    const FullStable game;
    const std::uint64_t queriesBefore = engine::store().queryCount();
    compareWithBareLoop(state);
    state.counters["queries"] = static_cast<double>(engine::store().queryCount() - queriesBefore);
}
BENCHMARK(frameOfFullStable)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
