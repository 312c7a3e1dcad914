#pragma once

/// One offline or online race with the player's bets on it, as the store has them. It takes bets, knows how they will
/// turn out, and pays once.

#include "betting/BetTerms.h"
#include "data/Horse.h"

class BettingRace
{
public:
    /// Stores the seed of a new offline race. The race of the tutorial is always the same.
    [[nodiscard]] static BettingRace createOffline(int level);

    /// A race with bets has the level that they were placed at, whatever `level` says.
    [[nodiscard]] static BettingRace offline(std::int32_t raceId, int level);
    [[nodiscard]] static BettingRace online(std::int32_t eventNumber);

    [[nodiscard]] std::int32_t getId() const { return raceId; }
    [[nodiscard]] const BetTerms& getTerms() const { return terms; }
    [[nodiscard]] const Runners& getRunners() const { return runners; }

    /// The one that the runners were scored on.
    [[nodiscard]] const Track& getTrack() const { return runners.front().track; }

    [[nodiscard]] int betCount() const;
    [[nodiscard]] bool takesBetOn(int lane) const;

    /// In coin units; 0 for a lane without a bet.
    [[nodiscard]] double stakeOn(int lane) const;

    /// Records the bet and takes its stake. Answers false, and does neither, if the lane is closed or coins are short.
    bool placeBet(int lane, int stakeIndex);

    /// The best position, from 1, of a runner that carries a bet; 0 without a bet.
    [[nodiscard]] int betPlace() const;
    [[nodiscard]] bool isWon() const { return betPlace() == 1; }

    /// What the bet on the winner brings beyond its stake.
    [[nodiscard]] double winnings() const;

    /// Pays and counts the race if that has not been done yet, and answers whether it did.
    bool collect() const;

private:
    BettingRace(std::int32_t raceId, BetTerms terms, Runners runners);

    std::int32_t raceId;
    BetTerms terms;
    Runners runners;
};
