#include "teamrace/TeamRace.h"

#include "backend/SynchronisedClock.h"
#include "data/Coins.h"
#include "data/FinishingOrder.h"
#include "data/Keys.h"
#include "data/PackedNumbers.h"
#include "data/Teams.h"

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
    Utils::saveCoolOff(entry.team, {Utils::getDiffSeconds(), race.terms().coolOffSeconds});
    return race;
}

TeamRace TeamRace::replay(std::int32_t id)
{
    Runners noRunners;
    noRunners.fill(Utils::getRaceHorse(NO_NUMBER, NO_NUMBER));
    return {.id = id,
            .runners = Utils::getRace(id).value_or(noRunners),
            .track = Utils::getSavedRaceTrack(id),
            .playerLane = KEY_TEAM_RACE_LANE[id].get(),
            .teamSlot = KEY_TEAM_RACE_TEAM[id].get(),
            .leagueLevel = KEY_TEAM_RACE_LEAGUE[id].get(),
            .isReplay = true};
}

int TeamRace::playerPosition() const
{
    return runners[playerLane].hasHorse() ? Utils::finishingPosition(runners, playerLane) : 0;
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
