#include "race/RaceTimeline.h"

#include "data/FinishingOrder.h"

#include <algorithm>
#include <cmath>

namespace
{

/// The shares of the course at which the first two legs end.
constexpr double FIRST_CHECKPOINT = 0.34;
constexpr double SECOND_CHECKPOINT = 0.67;

constexpr double PAN_SECONDS = 8.1225;

constexpr double CHEER_DELAY = 0.5;
/// A leader must beat this time, or the crowd cheers after the two legs that a slow field is given.
constexpr double SLOWEST_LEADER_TIME = 15;
/// Of equally fast runners, the crowd follows the one that comes first here.
constexpr std::array<int, LANE_COUNT> CROWD_FAVOURITES{2, 0, 1, 3, 4};

} // namespace

RaceTimeline::RaceTimeline(Runners field, double slowFieldLegs)
    : runners(std::move(field)), slowFieldLegs(slowFieldLegs)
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

double RaceTimeline::panShare(double moment)
{
    return std::clamp((moment - OFF) / PAN_SECONDS, 0.0, 1.0);
}

int RaceTimeline::finishedBy(double moment) const
{
    const auto stillRunning = [&](int lane) { return moment - OFF < runners[lane].raceTime; };
    return static_cast<int>(std::ranges::find_if(order, stillRunning) - order.begin());
}

double RaceTimeline::cheerMoment() const
{
    const auto raceTime = [this](int lane) { return runners[lane].hasHorse() ? runners[lane].raceTime : INFINITY; };
    const Horse& leader = runners[std::ranges::min(CROWD_FAVOURITES, {}, raceTime)];
    const bool isSlowField = !leader.hasHorse() || leader.raceTime >= SLOWEST_LEADER_TIME;
    return OFF + (isSlowField ? slowFieldLegs : leader.firstLegTime + leader.secondLegTime) + CHEER_DELAY;
}
