#pragma once

/// A team race from its start to its rewards, without anything on screen. The start fixes the result and stores it;
/// what is left for the finish is the pair's fatigue and, once for each race, the prize. Live or watched again, a race
/// is shown and paid as its record says.

#include "data/TeamRaceRecords.h"

struct TeamRace
{
    /// Records a race that is about to be run and puts the player's team into cool-off.
    [[nodiscard]] static TeamRace start(const Runners& runners, const TeamRaceEntry& entry);

    /// A stored race, to be watched again. Without a record it has five empty lanes.
    [[nodiscard]] static TeamRace replay(std::int32_t id);

    [[nodiscard]] const GameConstants::LeagueLevel& terms() const { return GameConstants::LEAGUE_LEVELS[leagueLevel]; }

    /// Where the player's team finished. A field of fewer than two teams, or without the player's, has no outcome,
    /// as a race without a record has none.
    struct Outcome
    {
        /// From 1, and 0 for no outcome.
        int position = 0;
        bool isWon = false;
    };

    /// 1 for a win, and 0 if the race has no outcome.
    [[nodiscard]] int playerPosition() const { return outcome.position; }
    [[nodiscard]] bool isWon() const { return outcome.isWon; }

    /// Wears the pair out by what the track asks of it.
    void tirePair() const;

    /// Pays a win and updates the pair's form and the counters. False if there was nothing left to collect.
    bool collect() const;

    std::int32_t id = 0;
    Runners runners;
    Track track;
    int playerLane = 0;
    int teamSlot = 1;
    int leagueLevel = 0;
    bool isReplay = false;
    Outcome outcome;
};
