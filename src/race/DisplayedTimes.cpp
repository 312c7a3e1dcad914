#include "race/DisplayedTimes.h"

#include "data/FinishingOrder.h"
#include "data/Text.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int SECONDS_PER_MINUTE = 60;

struct Scale
{
    float timeBase;
    float timeSpread;
};

constexpr Scale SPRINT_SCALE{180, 60};
constexpr Scale LONG_SCALE{360, 120};

double fractionOf(double time)
{
    return time - std::trunc(time);
}

/// Rounds before it splits, so that 179.9997 seconds are "3:00.000" and not "2:60.000".
std::string timeText(double time)
{
    constexpr long THOUSAND = 1000;
    const long milliseconds = std::lrint(time * THOUSAND);
    const long seconds = milliseconds / THOUSAND;
    return printed("%d:%02d.%03d", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE, milliseconds % THOUSAND);
}

} // namespace

std::array<std::string, LANE_COUNT> displayedTimes(const Runners& runners, float jitterScore)
{
    const auto order = Utils::finishingOrder(runners);
    const Horse& last = runners[order.back()];
    const Scale scale = runners[order.front()].track.distance == DISTANCE_LONG ? LONG_SCALE : SPRINT_SCALE;

    // Each time is worked out in floats, but the last one has no room in a float for the fractions that it gains.
    std::array<double, LANE_COUNT> times{};
    for (int place = 0; place < LANE_COUNT; ++place)
        times[place] = scale.timeBase - (1 - runners[order[place]].raceTime / last.raceTime) * scale.timeSpread;
    const int lastRowJitter = static_cast<int>(jitterScore) % 2;
    times.back() += lastRowJitter + (fractionOf(times[1]) + fractionOf(times[2])) / 2;

    std::array<std::string, LANE_COUNT> texts;
    std::ranges::transform(times, texts.begin(), timeText);
    return texts;
}
