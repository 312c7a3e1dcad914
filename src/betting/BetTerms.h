#pragma once

/// The terms on which a race takes bets: what a stage's card promises and what its bet screen and its payout keep.

#include "race/League.h"

struct BetTerms
{
    /// 1 to 6, and always 6 online.
    int level = 1;
    bool isOnline = false;

    [[nodiscard]] static BetTerms offline(int level) { return {level, false}; }
    [[nodiscard]] static BetTerms online();

    [[nodiscard]] League league() const;
    [[nodiscard]] int mostBets() const;

    /// Indexes of `BET_AMOUNTS`: the balance that opens the level, and the highest stake.
    [[nodiscard]] int entryStakeIndex() const;
    [[nodiscard]] int getMaxScrollIndex() const;

    /// A winning bet returns its stake this many times.
    [[nodiscard]] int payoutFactor() const;
    [[nodiscard]] int secondsToBet() const;
    [[nodiscard]] int experiencePerBet() const;
};
