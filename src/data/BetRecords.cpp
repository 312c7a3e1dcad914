#include "data/BetRecords.h"

#include "data/Coins.h"
#include "data/FinishingOrder.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Numbers.h"
#include "data/RaceGenerator.h"
#include "data/RaceIds.h"
#include "data/Strings.h"
#include "data/UserDefaultEnc.h"

#include <algorithm>
#include <vector>

using namespace GameConstants;

namespace
{
constexpr char END_OF_BET = '$';
constexpr int EXPERIENCE_PER_SOLO_LEVEL = 2;
constexpr int GLOBAL_BET_EXPERIENCE = 12;

struct Bet
{
    int lane;
    int stakeIndex;

    bool isValid() const { return lane >= 0 && lane < LANE_COUNT && stakeIndex >= 0 && stakeIndex < STAKE_COUNT; }
    double stake() const { return BET_AMOUNTS[stakeIndex]; }
};

/// The keys of one race's record, and what differs between offline and online records.
struct Record
{
    TextKey list;
    IntKey level;
    TextKey winner;
    TextKey betCount;
    TextKey winnings;
    TextKey totalStake;
    BoolKey won;
    IntKey pending;
    double winningsPerStake;
    /// "0" offline but "000" online: saved games hold both, and the recent-bets lists show them as they are.
    const char* noWinningsText;
};

Record soloRecord(std::int32_t id)
{
    return {KEY_SOLO_RECORD[id],
            KEY_SOLO_LEVEL[id],
            KEY_SOLO_WINNER[id],
            KEY_SOLO_BET_COUNT[id],
            KEY_SOLO_WINNINGS[id],
            KEY_SOLO_TOTAL_STAKE[id],
            KEY_SOLO_WON[id],
            KEY_SOLO_PENDING[id],
            1,
            "0"};
}

Record globalRecord(std::int32_t id)
{
    return {KEY_GLOBAL_RECORD[id],
            KEY_GLOBAL_LEVEL[id],
            KEY_GLOBAL_WINNER[id],
            KEY_GLOBAL_BET_COUNT[id],
            KEY_GLOBAL_WINNINGS[id],
            KEY_GLOBAL_TOTAL_STAKE[id],
            KEY_GLOBAL_WON[id],
            KEY_GLOBAL_PENDING[id],
            2,
            "000"};
}

std::vector<Bet> parseBets(std::string_view list)
{
    std::vector<Bet> bets;
    for (const std::string& entry : Utils::split(list, END_OF_BET, LANE_COUNT))
    {
        const auto parts = Utils::split(entry, SEPARATOR, 2);
        if (parts.size() != 2)
            continue;
        const Bet bet{Utils::parseInt(parts[0]).value_or(-1), Utils::parseInt(parts[1]).value_or(-1)};
        if (bet.isValid())
            bets.push_back(bet);
    }
    return bets;
}

/// The list is written afresh, so that a damaged last entry can't swallow the new one.
void addBet(const Record& record, int level, Bet newBet, int winner)
{
    std::vector<Bet> bets = parseBets(record.list.get());
    bets.push_back(newBet);

    std::string list;
    double totalStake = 0;
    double winnings = 0;
    for (const Bet& bet : bets)
    {
        list += std::to_string(bet.lane) + SEPARATOR + std::to_string(bet.stakeIndex) + END_OF_BET;
        totalStake += bet.stake();
        if (bet.lane == winner)
            winnings = bet.stake() * record.winningsPerStake;
    }

    record.level.set(level);
    record.list.set(list);
    record.winner.set(std::to_string(winner));
    record.betCount.set(std::to_string(bets.size()));
    record.winnings.set(winnings > 0 ? Utils::coinsText(winnings) : record.noWinningsText);
    record.totalStake.set(Utils::coinsText(totalStake));
    record.won.set(winnings > 0);
    KEY_NET_BETTING_WORTH.add(newBet.stake());
}

Runners runnersOf(const Record& record, std::int32_t seed, int levelWithoutBets)
{
    const std::string list = record.list.get();
    Stakes stakes = NO_STAKES;
    for (const Bet& bet : parseBets(list))
        stakes[bet.lane] = bet.stakeIndex;
    return Utils::getHorses(list.empty() ? levelWithoutBets : record.level.get(), seed, stakes);
}

BetSummary summaryOf(const Record& record)
{
    return {record.level.get(),    record.betCount.get(), record.totalStake.get(),
            record.winnings.get(), record.won.get(),      readCoinCollection(record.pending)};
}

/// A race holds its id from the moment it is opened, which stores its seed; its first bet adds the level and the list.
/// Any of the three will do, so that a record of which a part was lost still counts.
bool holdsRace(std::int32_t id)
{
    const Record record = soloRecord(id);
    return KEY_SOLO_SEED[id].name.isStored() || record.list.name.isStored() || record.level.name.isStored();
}

/// Leaves the id as if it had never been given out.
void forgetRace(std::int32_t id)
{
    const Record record = soloRecord(id);
    for (const KeyName& name :
         {record.list.name, record.level.name, record.winner.name, record.betCount.name, record.winnings.name,
          record.totalStake.name, record.won.name, record.pending.name, KEY_SOLO_SEED[id].name})
        name.forget();
}

bool placeBet(std::int32_t id, const Runners& runners, Bet bet, decltype(Utils::saveSoloGameBet) save,
              const IntKey& pending)
{
    if (!bet.isValid() || runners[bet.lane].betPlaced || !Utils::spendCoins(bet.stake()))
        return false;
    save(id, runners.front().level, bet.lane, bet.stakeIndex, Utils::winningLane(runners));
    writeCoinCollection(pending, COINS_PENDING);
    return true;
}
} // namespace

namespace Utils
{
std::int32_t createSoloGame(std::int32_t seed)
{
    // A damaged counter, or one that has come round, points at stored races: a new race on one of those ids would
    // show its bets as placed and pay them again.
    const std::int32_t counted = std::min(KEY_NEXT_SOLO_RACE_ID.get(), LAST_RACE_ID);
    const std::optional<std::int32_t> freeId = findFreeRaceId(counted, holdsRace);
    // Only when every id of a whole round is taken: the race that the counter points at gives way, and its bets go
    // with it.
    const std::int32_t raceId = freeId.value_or(counted);
    if (!freeId)
        forgetRace(raceId);
    KEY_SOLO_SEED[raceId].set(seed);
    KEY_NEXT_SOLO_RACE_ID.set(nextRaceId(raceId));
    return raceId;
}

bool placeSoloBet(std::int32_t raceId, int level, int lane, int stakeIndex)
{
    return placeBet(raceId, getSoloGame(raceId, level), {lane, stakeIndex}, saveSoloGameBet, KEY_SOLO_PENDING[raceId]);
}

bool placeGlobalBet(std::int32_t eventNumber, int lane, int stakeIndex)
{
    return placeBet(eventNumber, getGlobalGame(eventNumber), {lane, stakeIndex}, saveGlobalGameBet,
                    KEY_GLOBAL_PENDING[eventNumber]);
}

void saveSoloGameBet(std::int32_t raceId, int level, int lane, int stakeIndex, int winner)
{
    const Bet bet{lane, stakeIndex};
    if (!bet.isValid())
        return;
    KEY_LAST_SOLO_BET_RACE.set(raceId);
    addBet(soloRecord(raceId), level, bet, winner);
    addExperience(EXPERIENCE_PER_SOLO_LEVEL * level);
}

void saveGlobalGameBet(std::int32_t eventNumber, int level, int lane, int stakeIndex, int winner)
{
    const Bet bet{lane, stakeIndex};
    if (!bet.isValid())
        return;
    KEY_LAST_GLOBAL_BET_EVENT.set(eventNumber);
    KEY_GLOBAL_HAS_BETS[eventNumber].set(true);
    addBet(globalRecord(eventNumber), level, bet, winner);
    addExperience(GLOBAL_BET_EXPERIENCE);
}

Runners getSoloGame(std::int32_t raceId, int level)
{
    return runnersOf(soloRecord(raceId), KEY_SOLO_SEED[raceId].get(), level);
}

Runners getGlobalGame(std::int32_t eventNumber)
{
    return runnersOf(globalRecord(eventNumber), eventNumber, TOP_LEVEL);
}

std::optional<BetSummary> getSoloGameSummary(std::int32_t raceId)
{
    const Record record = soloRecord(raceId);
    if (UserDefaultEnc::getInstance()->getIntegerForKey(record.level.name.text(), 0) <= 0)
        return std::nullopt;
    return summaryOf(record);
}

std::optional<BetSummary> getGlobalGameSummary(std::int32_t eventNumber)
{
    if (!KEY_GLOBAL_HAS_BETS[eventNumber].get())
        return std::nullopt;
    return summaryOf(globalRecord(eventNumber));
}

PENDING_COIN_COLLECTION getSoloGamePending(std::int32_t raceId)
{
    return readCoinCollection(KEY_SOLO_PENDING[raceId]);
}

PENDING_COIN_COLLECTION getGlobalGamePending(std::int32_t eventNumber)
{
    return readCoinCollection(KEY_GLOBAL_PENDING[eventNumber]);
}

void setSoloGamePending(std::int32_t raceId, PENDING_COIN_COLLECTION state)
{
    writeCoinCollection(KEY_SOLO_PENDING[raceId], state);
}

void setGlobalGamePending(std::int32_t eventNumber, PENDING_COIN_COLLECTION state)
{
    writeCoinCollection(KEY_GLOBAL_PENDING[eventNumber], state);
}
} // namespace Utils
