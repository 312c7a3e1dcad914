#pragma once

#include <cstdint>
#include <string>

/// The player's coins, experience and standing. Amounts are in coin units of a hundred coins, and every change is
/// stored at once.
namespace Utils
{
void incrementCoinBal(double amount);
/// Stops at 0 and never refuses: ask `checkCanDecrementCoinBal` first, or use `spendCoins`.
void decrementCoinBal(double amount);
bool checkCanDecrementCoinBal(double amount);
/// Takes the amount if the balance covers it, and says whether it did.
[[nodiscard]] bool spendCoins(double amount);

/// An amount in coins: the rounded units followed by "00", so nothing at all is "000".
std::string coinsText(double amount);
/// The balance times a factor, for the status bar and its count-up.
std::string getCoinBalString(float factor = 1);
/// The prize of a team-race league.
std::string getRaceWinCoinsString(int level);

void addExperience(std::int32_t amount);
/// 0 bronze, 1 silver, 2 gold, 3 pro.
int getTrophyTier(std::int32_t trophies);
std::string getUserName();
} // namespace Utils
