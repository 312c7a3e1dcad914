/*
 * Moves a stake index between 0 and `highestIndex`, asking for the coin balance afresh at each
 * press.
 */
#include "betting/races/StakeLadder.h"

#include "data/Coins.h"
#include "data/GameConstants.h"

#include <algorithm>

namespace
{

bool isAffordable(int index)
{
    return Utils::checkCanDecrementCoinBal(GameConstants::BET_AMOUNTS[index]);
}

} // namespace

void StakeLadder::addScrollerBet()
{
    // The bound is tested first, so a press at the top never looks up a stake beyond
    // `highestIndex`.
    const bool rises = index < highestIndex && isAffordable(index + 1);
    if (rises)
        ++index;
    raiseOffered = rises && index < highestIndex;
}

void StakeLadder::minusScrollerBet()
{
    index = std::max(index - 1, 0);
    raiseOffered = raiseOffered || isAffordable(index);
}
