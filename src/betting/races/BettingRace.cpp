/*
 * Keeps a race's runners and bets as a copy of what the store has. The factories load that copy,
 * and `placeBet` writes to the store and loads it again. The finishing order follows from the
 * runners, so the place and the winnings can be told without the race being shown. `collect` goes
 * by a state in the store, which makes the payment happen once even across several objects for one
 * race.
 */
#include "betting/races/BettingRace.h"

#include "data/BetRecords.h"
#include "data/Coins.h"
#include "data/FinishingOrder.h"
#include "data/Keys.h"
#include "data/Numbers.h"

#include <algorithm>

namespace
{

constexpr int HIGHEST_SEED = 65000;

} // namespace

BettingRace::BettingRace(std::int32_t raceId, BetTerms terms, Runners runners)
    : raceId(raceId), terms(terms), runners(std::move(runners))
{
}

BettingRace BettingRace::createOffline(int level)
{
    const int seed =
        KEY_BET_TUTORIAL_PENDING.get() ? GameConstants::TUTORIAL_SEED : Utils::getRandomNumber(0, HIGHEST_SEED);
    return offline(Utils::createSoloGame(seed), level);
}

BettingRace BettingRace::offline(std::int32_t raceId, int level)
{
    const Runners runners = Utils::getSoloGame(raceId, level);
    return {raceId, BetTerms::offline(runners.front().level), runners};
}

BettingRace BettingRace::online(std::int32_t eventNumber)
{
    return {eventNumber, BetTerms::online(), Utils::getGlobalGame(eventNumber)};
}

int BettingRace::betCount() const
{
    return static_cast<int>(std::ranges::count_if(runners, &Horse::betPlaced));
}

bool BettingRace::takesBetOn(int lane) const
{
    // A clock that was set back offers an event again. A bet on it would know the winner, and have the old bets paid
    // anew.
    if (terms.isOnline && Utils::getGlobalGamePending(raceId) == COINS_COLLECTED)
        return false;
    // Offline the limit equals the number of lanes, so just a lane's own bet closes it. Online,
    // two bets close the rest.
    return !runners[lane].betPlaced && betCount() < terms.mostBets();
}

double BettingRace::stakeOn(int lane) const
{
    return runners[lane].betPlaced ? GameConstants::BET_AMOUNTS[runners[lane].placedStakeIndex] : 0;
}

bool BettingRace::placeBet(int lane, int stakeIndex)
{
    if (!takesBetOn(lane))
        return false;
    const bool placed = terms.isOnline ? Utils::placeGlobalBet(raceId, lane, stakeIndex)
                                       : Utils::placeSoloBet(raceId, terms.level, lane, stakeIndex);
    // Loads the race again, because `takesBetOn` and `betCount` go by `runners` and would
    // otherwise miss the new bet.
    if (placed)
        *this = terms.isOnline ? online(raceId) : offline(raceId, terms.level);
    return placed;
}

int BettingRace::betPlace() const
{
    const auto order = Utils::finishingOrder(runners);
    // The order runs from the first horse home to the last, so the first hit is the best. With
    // bets on lanes 2 and 4 and an order that starts 3, 4, 2, the answer is 2.
    const auto best = std::ranges::find_if(order, [this](int lane) { return runners[lane].betPlaced; });
    return best == order.end() ? 0 : static_cast<int>(best - order.begin()) + 1;
}

double BettingRace::winnings() const
{
    // A stake of 100 on the winner gives 200 online and 100 offline. Without a bet on the winner
    // the stake is 0, and so is this.
    return stakeOn(Utils::winningLane(runners)) * (terms.payoutFactor() - 1);
}

bool BettingRace::collect() const
{
    const auto getState = terms.isOnline ? Utils::getGlobalGamePending : Utils::getSoloGamePending;
    const auto setState = terms.isOnline ? Utils::setGlobalGamePending : Utils::setSoloGamePending;
    if (getState(raceId) == COINS_COLLECTED)
        return false;

    // Lost races are marked and counted too. From here on a second call stops at the check above.
    setState(raceId, COINS_COLLECTED);
    KEY_TOTAL_BETS_PLAYED.add(1);
    if (isWon())
    {
        // The stake was taken when the bet was placed, so it is paid back with the gain: 100
        // staked online brings 300 here, while `winnings` tells 200.
        const double prize = stakeOn(Utils::winningLane(runners)) * terms.payoutFactor();
        KEY_TOTAL_BETS_WON.add(1);
        KEY_BEST_BET_PRIZE.raiseTo(prize);
        Utils::incrementCoinBal(prize);
    }
    return true;
}
