/*
 * Derives the limits and rewards of a bet from its level and from whether the race is online.
 */
#include "betting/BetTerms.h"

#include "betting/stages/OnlineSchedule.h"
#include "data/GameConstants.h"

BetTerms BetTerms::online()
{
    return {TOP_LEVEL, true};
}

League BetTerms::league() const
{
    return isOnline ? League::OnlinePro : leagueOfBetLevel(level);
}

int BetTerms::mostBets() const
{
    return isOnline ? 2 : LANE_COUNT;
}

int BetTerms::entryStakeIndex() const
{
    // Level 3 opens at index 4 and stakes up to index 5; level 6 opens at 10 and goes up to 12.
    return 2 * (level - 1);
}

int BetTerms::getMaxScrollIndex() const
{
    constexpr std::array<int, TOP_LEVEL> BY_LEVEL{0, 2, 5, 8, 10, 12};
    // `at` throws for a level outside 1 to 6.
    return BY_LEVEL.at(level - 1);
}

int BetTerms::payoutFactor() const
{
    return isOnline ? 3 : 2;
}

int BetTerms::secondsToBet() const
{
    constexpr int SECONDS_PER_LEVEL = 30;
    return isOnline ? OnlineSchedule::gameTime : SECONDS_PER_LEVEL * level;
}

int BetTerms::experiencePerBet() const
{
    return 2 * level;
}
