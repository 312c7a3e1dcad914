#pragma once

#include "data/Horse.h"

#include <cstdint>

/// The packed numbers of a horse and its jockey.
struct TeamNumbers
{
    std::int32_t horse = NO_NUMBER;
    std::int32_t jockey = NO_NUMBER;

    bool hasHorse() const { return horse != NO_NUMBER; }
    bool hasJockey() const { return jockey != NO_NUMBER; }
    bool isComplete() const { return hasHorse() && hasJockey(); }

    bool operator==(const TeamNumbers&) const = default;
};

/// A team's rest after a race, in seconds on the synchronised clock.
struct CoolOff
{
    double start = 0;
    double length = GameConstants::DEFAULT_COOL_OFF_SECONDS;
};

/// The player's stable as it is stored. Teams are numbered 1 to 8 here; any other number reads as an empty team and
/// stores nothing.
namespace Utils
{
TeamNumbers getTeamNumbers(int team);
/// The team as a runner, with its `horseNumber` and `jockeyNumber` set.
Horse getTeam(int team);
int numOfHorseJockeyPairs();

void saveRaceHorseNums(int team, std::int32_t horseNumber, std::int32_t jockeyNumber);
/// Stores both halves, so the runner must have both.
void saveRaceHorse(int team, const Attributes& runner);
/// Stores the runner with this result in front of its recent form.
void updateRecentWinForHorse(int team, const Attributes& runner, RECENT_PERFORMANCE_RESULT result);

CoolOff getCoolOff(int team);
void saveCoolOff(int team, CoolOff coolOff);
} // namespace Utils
