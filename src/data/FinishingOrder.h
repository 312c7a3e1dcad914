#pragma once

#include "data/Horse.h"

#include <array>

/// The one rule for who finishes where: by descending score, and equal scores by the lower lane. Records, arrivals,
/// payouts and tables all follow it. Empty lanes score below any team and so come last.
namespace Utils
{
/// The lanes from the winner to the last.
std::array<int, LANE_COUNT> finishingOrder(const Runners& runners);

int winningLane(const Runners& runners);

/// 1 for the winner.
int finishingPosition(const Runners& runners, int lane);
} // namespace Utils
