#pragma once

#include "data/Horse.h"

#include <cstdint>

/// In team racing a horse, a jockey and a track are each one number. The stable, the markets, the profile, the room
/// and the race records all hold these numbers, so their bit layout is fixed.
namespace Utils
{
std::int32_t getRaceHorseNum(const Attributes& runner);
std::int32_t getRaceJockeyNum(const Attributes& runner);

/// The runner that two numbers describe. A negative number is an absent part, whose attributes are 0. The runner's
/// own `horseNumber` and `jockeyNumber` are left for the caller to set.
Horse getRaceHorse(std::int32_t horseNumber, std::int32_t jockeyNumber, std::int32_t trackNumber = 0, int slot = 0,
                   int league = 0);

/// Whether the second team is at least as well trained as the first.
bool isHorseMoreUpgraded(std::int32_t horseNumber1, std::int32_t jockeyNumber1, std::int32_t horseNumber2,
                         std::int32_t jockeyNumber2);

Track getRaceTrack(std::int32_t trackNumber);
std::int32_t getRandomRaceTrackNum();

/// The league itself, or 0 if there is no such league.
int knownLeague(int league);
} // namespace Utils
