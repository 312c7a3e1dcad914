#pragma once

/// The times in a table of results. A race lasts seconds on screen; the table tells it as three minutes for the last
/// runner of a sprint, or six on a long track, and less for the others in proportion to their race times.

#include "data/Horse.h"

/// From the winner to the last, as in "2:52.500". The last runner is given one second more if the whole part of
/// `jitterScore` is odd, so that its time is not the same in every race.
[[nodiscard]] std::array<std::string, LANE_COUNT> displayedTimes(const Runners& runners, float jitterScore);
