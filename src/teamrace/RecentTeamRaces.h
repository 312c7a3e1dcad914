#pragma once

#include "race/RecentEntry.h"

#include <vector>

/// The last ten team races for the recent list, newest first. An id without a record is listed with the keys' defaults.
[[nodiscard]] std::vector<RecentRace> recentTeamRaces();
