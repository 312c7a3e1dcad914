#include "backend/SynchronisedClock.h"
#include "bench/support/Frames.h"
#include "bench/support/WindowedGame.h"
#include "data/Teams.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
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

/// How many times the texts on screen have been rasterised.
int textRasters()
{
    int count = 0;
    for (const engine::Appearance& appearance : engine::director().look())
        if (const auto* label = dynamic_cast<const engine::Label*>(appearance.node))
            count += label->getRasterCount();
    return count;
}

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
    const int rastersBefore = textRasters();
    compareWithBareLoop(state);
    state.counters["queries"] = static_cast<double>(engine::store().queryCount() - queriesBefore);
    // Each of the shown page's two countdowns changes once a second.
    constexpr double FRAMES_PER_SECOND = 60;
    state.counters["text_rasters_per_s"] =
        (textRasters() - rastersBefore) * FRAMES_PER_SECOND / static_cast<double>(state.iterations());
}
BENCHMARK(frameOfFullStable)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
