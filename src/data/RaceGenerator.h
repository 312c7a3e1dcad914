#pragma once

#include "data/Horse.h"

#include <array>
#include <cstdint>

inline constexpr int NO_STAKE = -1;

/// For each lane, the index in `BET_AMOUNTS` of the stake placed on it, or `NO_STAKE`.
using Stakes = std::array<int, LANE_COUNT>;
inline constexpr Stakes NO_STAKES{NO_STAKE, NO_STAKE, NO_STAKE, NO_STAKE, NO_STAKE};

/// Makes the field of a betting race from its seed, with no random draw. Replays and the online race that all players
/// share depend on every device getting the same runners.
namespace Utils
{
std::int32_t randomizeBits(std::int32_t seed);

/// The track that a number selects. That of a race is not `getTrack(seed)`: read it from a runner's `track`.
Track getTrack(std::int32_t seed);

Runners getHorses(int level, std::int32_t seed, const Stakes& stakes = NO_STAKES);
} // namespace Utils
