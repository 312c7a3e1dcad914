/*
 * Checks an offline level against the coin balance and then the number of teams, and returns the
 * text of the first shortfall.
 */
#include "betting/stages/StageLock.h"

#include "betting/BetTerms.h"
#include "data/Coins.h"
#include "data/GameTexts.h"
#include "data/Teams.h"
#include "data/Text.h"

using namespace GameConstants;

std::optional<std::string> unmetRequirement(int level)
{
    const int entryStake = BetTerms::offline(level).entryStakeIndex();
    if (!Utils::checkCanDecrementCoinBal(BET_AMOUNTS[entryStake]))
        return text("require_INTEGER_no_of_coins", BET_AMOUNT_LABELS[entryStake]);

    // Level 1 reads entry 0, so `level` must be at least 1.
    const int teams = REQUIRED_TEAMS[level - 1];
    if (Utils::numOfHorseJockeyPairs() < teams)
        return text(teams == 1 ? "require_INTEGER_no_of_team" : "require_INTEGER_no_of_teams", teams);
    return std::nullopt;
}
