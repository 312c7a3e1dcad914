#pragma once

/// The races that the stage screens list as recent bets, newest first. Each replays on its bet screen.

#include "race/RecentEntry.h"

#include <vector>

[[nodiscard]] std::vector<RecentRace> recentSoloBets();

/// Leaves out the event that has not been run yet: a replay would give its winner away.
[[nodiscard]] std::vector<RecentRace> recentGlobalBets(std::int32_t runningEvent);
