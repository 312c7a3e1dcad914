#pragma once

#include "data/Horse.h"

#include <cstdint>

namespace Utils
{
/// A computer opponent for a team race: the player's own team with random offsets. They grow with the league, and
/// are harder on a player who is rich or has just won. Its nickname is never the player's name.
Horse getAIBHorse(std::int32_t horseNumber, std::int32_t jockeyNumber, std::int32_t trackNumber, int slot, int league);
} // namespace Utils
