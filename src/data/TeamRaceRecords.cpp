#include "data/TeamRaceRecords.h"

#include "data/Coins.h"
#include "data/FinishingOrder.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Numbers.h"
#include "data/PackedNumbers.h"
#include "data/RaceIds.h"
#include "data/Strings.h"

#include <algorithm>

using namespace GameConstants;

namespace
{
/// The track, then a horse and a jockey for each lane.
constexpr unsigned RECORD_LENGTH = 1 + 2 * LANE_COUNT;

std::string recordText(std::int32_t trackNumber, const Runners& runners)
{
    std::string record = std::to_string(trackNumber);
    for (const Horse& runner : runners)
        record += SEPARATOR + std::to_string(runner.horseNumber) + SEPARATOR + std::to_string(runner.jockeyNumber);
    return record;
}

/// Any part of a record will do, so that one of which a part was lost still keeps its id; its collection state
/// counts too, since a new race that found it would be paid as that one was.
bool holdsRace(std::int32_t id)
{
    return KEY_TEAM_RACE_RECORD[id].name.isStored() || KEY_TEAM_RACE_TEAM[id].name.isStored() ||
           KEY_TEAM_RACE_PENDING[id].name.isStored();
}

/// A separator inside a name is left out: it would move the later names to the wrong lanes.
std::string namesText(const Runners& runners)
{
    std::string names;
    for (const Horse& runner : runners)
    {
        std::remove_copy(runner.name.begin(), runner.name.end(), std::back_inserter(names), SEPARATOR);
        names += SEPARATOR;
    }
    return names;
}
} // namespace

namespace Utils
{
std::int32_t takeNextTeamRaceId()
{
    // A damaged counter, or one that has come round, points at stored races: a new race there would take the place
    // of one that may still be owed its prize, and would find it collected already.
    const std::int32_t counted = nextRaceId(std::clamp(KEY_TEAM_RACE_ID_COUNTER.get(), 0, LAST_RACE_ID));
    const std::optional<std::int32_t> freeId = findFreeRaceId(counted, holdsRace);
    // Only when every id of a whole round is taken: the race after the counter gives way, and is owed nothing.
    const std::int32_t raceId = freeId.value_or(counted);
    if (!freeId)
        KEY_TEAM_RACE_PENDING[raceId].name.forget();
    KEY_TEAM_RACE_ID_COUNTER.set(raceId);
    return raceId;
}

void saveRace(std::int32_t raceId, const Runners& runners, const TeamRaceEntry& entry)
{
    const int league = knownLeague(entry.league);
    const int position = finishingPosition(runners, entry.lane);
    const bool won = position == 1;

    KEY_TEAM_RACES_RUN[entry.team].add(1);
    KEY_LAST_TEAM_RACE.set(raceId);
    KEY_TEAM_RACE_TEAM[raceId].set(entry.team);
    KEY_TEAM_RACE_POSITION[raceId].set(positionText(position));
    KEY_TEAM_RACE_TEAM_COUNT[raceId].set(std::to_string(countTeams(runners)));
    KEY_TEAM_RACE_LEAGUE[raceId].set(league);
    KEY_TEAM_RACE_NAMES[raceId].set(namesText(runners));
    KEY_TEAM_RACE_WON[raceId].set(won);
    KEY_TEAM_RACE_LANE[raceId].set(entry.lane);
    KEY_TROPHIES.add(won ? LEAGUE_LEVELS[league].trophiesWon : -LEAGUE_LEVELS[league].trophiesLost);
    addExperience(TEAM_RACE_EXPERIENCE);
    KEY_TEAM_RACE_RECORD[raceId].set(recordText(entry.trackNumber, runners));
}

std::optional<Runners> getRace(std::int32_t raceId)
{
    auto numbers = split(KEY_TEAM_RACE_RECORD[raceId].get(), SEPARATOR, RECORD_LENGTH);
    if (numbers.empty())
        return std::nullopt;
    numbers.resize(RECORD_LENGTH);

    const auto names = split(KEY_TEAM_RACE_NAMES[raceId].get(), SEPARATOR, LANE_COUNT);
    const std::int32_t trackNumber = parseInt(numbers.front()).value_or(0);
    const int league = KEY_TEAM_RACE_LEAGUE[raceId].getOr(1);

    Runners runners;
    for (int lane = 0; lane < LANE_COUNT; ++lane)
    {
        auto horse = parseInt(numbers[2 * lane + 1]);
        auto jockey = parseInt(numbers[2 * lane + 2]);
        if (!horse || !jockey)
            horse = jockey = NO_NUMBER;
        runners[lane] = getRaceHorse(*horse, *jockey, trackNumber, lane, league);
        if (lane < std::ssize(names))
            runners[lane].name = names[lane];
    }
    return runners;
}

Track getSavedRaceTrack(std::int32_t raceId)
{
    const auto runners = getRace(raceId);
    return runners ? runners->front().track : Track{};
}

PENDING_COIN_COLLECTION getRacePending(std::int32_t raceId)
{
    return readCoinCollection(KEY_TEAM_RACE_PENDING[raceId]);
}

void setRacePending(std::int32_t raceId, PENDING_COIN_COLLECTION state)
{
    writeCoinCollection(KEY_TEAM_RACE_PENDING[raceId], state);
}

int countTeams(const Runners& runners)
{
    return static_cast<int>(
        std::count_if(runners.begin(), runners.end(), [](const Horse& runner) { return runner.hasHorse(); }));
}

std::string positionText(int position)
{
    constexpr Texts<LANE_COUNT> POSITIONS{"1st", "2nd", "3rd", "4th", "5th"};
    return position >= 1 && position <= LANE_COUNT ? POSITIONS[position - 1] : "";
}
} // namespace Utils
