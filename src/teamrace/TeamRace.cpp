#include "teamrace/TeamRace.h"

#include "backend/SynchronisedClock.h"
#include "data/Coins.h"
#include "data/FinishingOrder.h"
#include "data/Keys.h"
#include "data/PackedNumbers.h"
#include "data/Teams.h"

#include <algorithm>
#include <string_view>

namespace
{

/// What a race takes out of one attribute.
struct Fatigue
{
    int Attributes::*attribute;
    int always;
    int whenLong;
    int whenUpHill;
    int floor;

    [[nodiscard]] int dropOn(const Track& track) const
    {
        return always + (track.distance == DISTANCE_LONG ? whenLong : 0) +
               (track.landscape == LANDSCAPE_UP_HILL ? whenUpHill : 0);
    }
};

/// As the lobby asks before it starts a race.
constexpr int FEWEST_TEAMS = 2;

/// 1 to 5 for "1st" to "5th", and 0 for any other text.
int positionOf(std::string_view text)
{
    for (int position = 1; position <= LANE_COUNT; ++position)
        if (Utils::positionText(position) == text)
            return position;
    return 0;
}

/// The record settles the race: a damaged one may disagree with its own field, and the field must not pay a prize
/// that the record does not hold. Without a stored flag, the field decides.
TeamRace::Outcome recordedOutcome(std::int32_t id, const Runners& runners, int lane)
{
    if (Utils::countTeams(runners) < FEWEST_TEAMS || !runners[lane].hasHorse())
        return {};

    const int fieldPosition = Utils::finishingPosition(runners, lane);
    BoolKey won = KEY_TEAM_RACE_WON[id];
    won.fallback = fieldPosition == 1;
    const bool isWon = won.get();
    const int position = positionOf(KEY_TEAM_RACE_POSITION[id].getOr(""));
    if (position > 0 && (position == 1) == isWon)
        return {position, isWon};
    // The medal agrees with the outcome, whatever place the damaged record gives.
    return {isWon ? 1 : std::max(fieldPosition, 2), isWon};
}

constexpr std::array FATIGUE{Fatigue{&Attributes::horseStrength, 5, 5, 4, 50},
                             Fatigue{&Attributes::jockeyStamina, 3, 3, 3, 40},
                             Fatigue{&Attributes::jockeyStrength, 8, 7, 10, 50}};

} // namespace

TeamRace TeamRace::start(const Runners& runners, const TeamRaceEntry& entry)
{
    TeamRace race{.id = Utils::takeNextTeamRaceId(),
                  .runners = runners,
                  .track = Utils::getRaceTrack(entry.trackNumber),
                  .playerLane = entry.lane,
                  .teamSlot = entry.team,
                  .leagueLevel = entry.league};
    Utils::saveRace(race.id, runners, entry);
    race.outcome = recordedOutcome(race.id, runners, entry.lane);
    Utils::saveCoolOff(entry.team, {Utils::getDiffSeconds(), race.terms().coolOffSeconds});
    return race;
}

TeamRace TeamRace::replay(std::int32_t id)
{
    Runners noRunners;
    noRunners.fill(Utils::getRaceHorse(NO_NUMBER, NO_NUMBER));
    TeamRace race{.id = id,
                  .runners = Utils::getRace(id).value_or(noRunners),
                  .track = Utils::getSavedRaceTrack(id),
                  .playerLane = KEY_TEAM_RACE_LANE[id].get(),
                  .teamSlot = KEY_TEAM_RACE_TEAM[id].get(),
                  .leagueLevel = KEY_TEAM_RACE_LEAGUE[id].get(),
                  .isReplay = true};
    race.outcome = recordedOutcome(id, race.runners, race.playerLane);
    return race;
}

void TeamRace::tirePair() const
{
    if (!Utils::getTeamNumbers(teamSlot).isComplete())
        return;

    Horse pair = Utils::getTeam(teamSlot);
    for (const Fatigue& fatigue : FATIGUE)
        pair.*fatigue.attribute = std::max(pair.*fatigue.attribute - fatigue.dropOn(track), fatigue.floor);
    Utils::saveRaceHorse(teamSlot, pair);
}

bool TeamRace::collect() const
{
    if (playerPosition() == 0 || Utils::getRacePending(id) != COINS_PENDING)
        return false;

    // The pair as it is now: it may have been tired or trained since the race was recorded.
    if (Utils::getTeamNumbers(teamSlot).isComplete())
        Utils::updateRecentWinForHorse(teamSlot, Utils::getTeam(teamSlot), isWon() ? RACE_WON : RACE_LOST);
    if (isWon())
    {
        Utils::incrementCoinBal(terms().coinPrize);
        KEY_TOTAL_RACES_WON.add(1);
        KEY_BEST_RACE_PRIZE.raiseTo(terms().coinPrize);
    }
    KEY_TOTAL_RACES_PLAYED.add(1);
    Utils::setRacePending(id, COINS_COLLECTED);
    return true;
}
