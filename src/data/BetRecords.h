#pragma once

#include "data/CoinCollection.h"
#include "data/Horse.h"

#include <cstdint>
#include <optional>
#include <string>

/// What a list of recent bets shows of one race. The amounts are texts in coins.
struct BetSummary
{
    int level;
    std::string betCount;
    std::string totalStake;
    /// What was won beyond the stake.
    std::string winnings;
    bool won;
    PENDING_COIN_COLLECTION collection;
};

/// The bets on offline (solo) races, by race id, and on online (global) races, by event number. Runners are never
/// stored: they are generated again from the seed, and the stored stakes are marked on them. Entries of a damaged
/// record that can't be read are skipped.
namespace Utils
{
/// Takes the next race id and stores the race's seed under it.
std::int32_t createSoloGame(std::int32_t seed);

/// The whole of a bet: records it, marks the race pending and takes the stake. Does nothing and returns
/// false if the balance doesn't cover the stake or the lane has a bet already.
bool placeSoloBet(std::int32_t raceId, int level, int lane, int stakeIndex);
bool placeGlobalBet(std::int32_t eventNumber, int lane, int stakeIndex);

/// Records a bet and adds its experience, but takes no coins.
void saveSoloGameBet(std::int32_t raceId, int level, int lane, int stakeIndex, int winner);
void saveGlobalGameBet(std::int32_t eventNumber, int level, int lane, int stakeIndex, int winner);

/// `level` counts only while the race has no bet; after that the stored one does.
Runners getSoloGame(std::int32_t raceId, int level);
Runners getGlobalGame(std::int32_t eventNumber);

/// Nothing for a race without a bet.
std::optional<BetSummary> getSoloGameSummary(std::int32_t raceId);
std::optional<BetSummary> getGlobalGameSummary(std::int32_t eventNumber);

PENDING_COIN_COLLECTION getSoloGamePending(std::int32_t raceId);
PENDING_COIN_COLLECTION getGlobalGamePending(std::int32_t eventNumber);
void setSoloGamePending(std::int32_t raceId, PENDING_COIN_COLLECTION state);
void setGlobalGamePending(std::int32_t eventNumber, PENDING_COIN_COLLECTION state);
} // namespace Utils
