/*
 * Changes the stored coin balance and turns amounts into text. Spending checks first and deducts
 * second, because the deduction alone stops at 0 and would let a purchase through for less than
 * its price. The balance isn't cached here, so each use reads its key again.
 */
#include "data/Coins.h"

#include "data/Keys.h"
#include "data/PackedNumbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <new>

using namespace GameConstants;

namespace Utils
{
void incrementCoinBal(double amount)
{
    KEY_COIN_BALANCE.add(amount);
}

void decrementCoinBal(double amount)
{
    const double rest = KEY_COIN_BALANCE.get() - amount;
    KEY_COIN_BALANCE.set(rest < 0 ? 0 : rest);
}

bool checkCanDecrementCoinBal(double amount)
{
    return KEY_COIN_BALANCE.get() - amount >= 0;
}

bool spendCoins(double amount)
{
    if (!checkCanDecrementCoinBal(amount))
        return false;
    decrementCoinBal(amount);
    return true;
}

std::string coinsText(double amount)
{
    return fmt::format("{:.0f}00", amount);
}

std::string getCoinBalString(float factor)
{
    const double shown = KEY_COIN_BALANCE.get() * factor;
    try
    {
        // The absolute value keeps the sign of a stored -0 off the screen.
        return shown >= 0 ? coinsText(std::abs(shown)) : "0";
    }
    catch (const std::bad_alloc&)
    {
        return "MAX";
    }
}

std::string getRaceWinCoinsString(int level)
{
    return coinsText(LEAGUE_LEVELS[knownLeague(level)].coinPrize);
}

void addExperience(std::int32_t amount)
{
    KEY_EXPERIENCE.add(amount);
}

int getTrophyTier(std::int32_t trophies)
{
    // The search starts at the second threshold, so even a negative count gives 0. With 2400
    // trophies it passes 800 and 2400, which gives 2.
    const auto firstPromotion = TROPHY_TIER_THRESHOLDS.begin() + 1;
    return static_cast<int>(std::upper_bound(firstPromotion, TROPHY_TIER_THRESHOLDS.end(), trophies) - firstPromotion);
}

std::string getUserName()
{
    return KEY_USER_NAME.get();
}
} // namespace Utils
