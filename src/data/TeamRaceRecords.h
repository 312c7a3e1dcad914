#pragma once

#include "data/CoinCollection.h"
#include "data/Horse.h"

#include <cstdint>
#include <optional>
#include <string>

/// The player's part in a team race.
struct TeamRaceEntry
{
    std::int32_t trackNumber = 0;
    int league = 0;
    /// The stable slot that runs, 1 to 8.
    int team = 1;
    int lane = 0;
};

/// The records of team races, by race id. The fields that a list of recent races shows are read through their keys,
/// such as `KEY_TEAM_RACE_POSITION[raceId].get()`.
namespace Utils
{
std::int32_t takeNextTeamRaceId();

/// Stores a race as it starts, from the runners' `horseNumber`, `jockeyNumber` and `name`. The scores already fix the
/// result, so this also settles the trophies and the experience; the prize waits until the race has been watched.
void saveRace(std::int32_t raceId, const Runners& runners, const TeamRaceEntry& entry);

/// Nothing for a race without a record. A lane that can't be read is empty.
std::optional<Runners> getRace(std::int32_t raceId);
Track getSavedRaceTrack(std::int32_t raceId);

PENDING_COIN_COLLECTION getRacePending(std::int32_t raceId);
void setRacePending(std::int32_t raceId, PENDING_COIN_COLLECTION state);

/// The lanes that are not empty.
int countTeams(const Runners& runners);
/// "1st" to "5th", and empty for any other position.
std::string positionText(int position);
} // namespace Utils
