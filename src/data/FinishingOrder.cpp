/*
 * Sorts lane numbers by score, and reads both the winner and a lane's place off that one order.
 */
#include "data/FinishingOrder.h"

#include <algorithm>
#include <numeric>

namespace Utils
{
std::array<int, LANE_COUNT> finishingOrder(const Runners& runners)
{
    // Starting from ascending lanes, the stable sort leaves ties to the lower lane: scores 7, 9, 9
    // put lanes 1, 2, 0 in that order.
    std::array<int, LANE_COUNT> lanes{};
    std::iota(lanes.begin(), lanes.end(), 0);
    std::stable_sort(lanes.begin(), lanes.end(), [&](int a, int b) { return runners[a].score > runners[b].score; });
    return lanes;
}

int winningLane(const Runners& runners)
{
    return finishingOrder(runners).front();
}

int finishingPosition(const Runners& runners, int lane)
{
    const auto order = finishingOrder(runners);
    return static_cast<int>(std::find(order.begin(), order.end(), lane) - order.begin()) + 1;
}
} // namespace Utils
