#include "race/RaceTimeline.h"

#include "data/FinishingOrder.h"

#include <algorithm>
#include <cmath>

namespace
{

/// The shares of the course at which the first two legs end.
constexpr double FIRST_CHECKPOINT = 0.34;
constexpr double SECOND_CHECKPOINT = 0.67;

/// The camera hurries only for a winner who would otherwise cross the line out of sight.
constexpr double PAN_SECONDS = 8.1225;
constexpr double PAN_SHARE_WITH_LINE_IN_VIEW = 0.96;

constexpr double CHEER_DELAY = 0.5;

} // namespace

RaceTimeline::RaceTimeline(Runners field) : runners(std::move(field))
{
    for (const int lane : Utils::finishingOrder(runners))
        if (runners[lane].hasHorse())
            order.push_back(lane);
}

double RaceTimeline::progress(int lane, double moment) const
{
    const Horse& horse = runners[lane];
    const double running = std::max(0.0, moment - OFF);
    const double twoLegs = horse.firstLegTime + horse.secondLegTime;
    if (running >= horse.raceTime)
        return 1;
    if (running >= twoLegs)
        return std::lerp(SECOND_CHECKPOINT, 1, (running - twoLegs) / (horse.raceTime - twoLegs));
    if (running >= horse.firstLegTime)
        return std::lerp(FIRST_CHECKPOINT, SECOND_CHECKPOINT, (running - horse.firstLegTime) / horse.secondLegTime);
    return FIRST_CHECKPOINT * running / horse.firstLegTime;
}

double RaceTimeline::panShare(double moment) const
{
    const double winningTime = runners[Utils::winningLane(runners)].raceTime;
    return std::clamp((moment - OFF) / std::min(PAN_SECONDS, winningTime / PAN_SHARE_WITH_LINE_IN_VIEW), 0.0, 1.0);
}

int RaceTimeline::finishedBy(double moment) const
{
    const auto stillRunning = [&](int lane) { return moment - OFF < runners[lane].raceTime; };
    return static_cast<int>(std::ranges::find_if(order, stillRunning) - order.begin());
}

double RaceTimeline::cheerMoment() const
{
    const Horse& leader = runners[Utils::winningLane(runners)];
    return OFF + leader.firstLegTime + leader.secondLegTime + CHEER_DELAY;
}
