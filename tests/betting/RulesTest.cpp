/*
 * Checks the betting rules from the outside, from the clock that opens online betting to stakes,
 * level requirements, payouts and the recent lists. The schedule tests work on plain clock values.
 * The fixture tests set KEY_COIN_BALANCE first, because bets and payouts change that stored
 * balance. A race takes its bets before collect, which closes it to further ones.
 */
#include "betting/races/BettingRace.h"
#include "betting/races/StakeLadder.h"
#include "betting/stages/OnlineSchedule.h"
#include "betting/stages/RecentBets.h"
#include "betting/stages/StageLock.h"
#include "data/BetRecords.h"
#include "data/FinishingOrder.h"
#include "data/Keys.h"
#include "data/Teams.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

namespace
{

class BettingRulesTest : public SystemTest
{
protected:
    static BettingRace offlineRace(int level, int seed)
    {
        return BettingRace::offline(Utils::createSoloGame(seed), level);
    }

    // Position counts from 1 and the returned lane from 0, so position 1 gives the winner's lane.
    static int laneFinishing(const BettingRace& race, int position)
    {
        return Utils::finishingOrder(race.getRunners())[position - 1];
    }
};

// The window covers positions 0 to 180 of a 600-second cycle, both ends included. The event starts
// at position 180, so in that second betting is still open although nextEvent has moved from 7 to
// 8. After it secondsToStart goes negative: 180 - 599 = -419.
TEST(OnlineScheduleTest, KeepsTheWindowOpenFor181SecondsOfEachCycle)
{
    struct Case
    {
        int position;
        bool isOpen;
        int nextEvent;
        int toStart;
        int toNextWindow;
    };
    for (const Case& expected : {Case{0, true, 7, 180, 600},
                                 {179, true, 7, 1, 421},
                                 {180, true, 8, 0, 420},
                                 {181, false, 8, -1, 419},
                                 {599, false, 8, -419, 1}})
    {
        SCOPED_TRACE(expected.position);
        const int clock = 7 * 600 + expected.position;
        EXPECT_EQ(OnlineSchedule::isWindowOpen(clock), expected.isOpen);
        EXPECT_EQ(OnlineSchedule::nextEvent(clock), expected.nextEvent);
        EXPECT_EQ(OnlineSchedule::eventOfCycle(clock), 7);
        EXPECT_EQ(OnlineSchedule::secondsToStart(clock), expected.toStart);
        EXPECT_EQ(OnlineSchedule::secondsToNextWindow(clock), expected.toNextWindow);
    }
    EXPECT_EQ(OnlineSchedule::nextEvent(0), 1);
    EXPECT_LT(OnlineSchedule::nextEvent(-420), 1);
}

TEST(OnlineScheduleTest, KeepsEveryWindowBeforeTheFirstEventsClosed)
{
    // The first window opens at clock 600, so at -1 there are 601 seconds left. Clock 0 begins a
    // cycle too, yet its window stays closed.
    for (const auto& [clock, toNextWindow] : {std::pair{-100'000, 100'600},
                                              {-600, 1200},
                                              {-599, 1199},
                                              {-420, 1020},
                                              {-1, 601},
                                              {0, 600},
                                              {180, 420},
                                              {599, 1}})
    {
        SCOPED_TRACE(clock);
        EXPECT_FALSE(OnlineSchedule::isWindowOpen(clock));
        EXPECT_EQ(OnlineSchedule::secondsToNextWindow(clock), toNextWindow);
    }
    EXPECT_TRUE(OnlineSchedule::isWindowOpen(600));
    // 600 - INT32_MIN does not fit into 32 bits, so the result is held at INT32_MAX.
    EXPECT_EQ(OnlineSchedule::secondsToNextWindow(INT32_MIN), INT32_MAX);
}

TEST_F(BettingRulesTest, AStakeRisesOnlyAsFarAsTheLevelAndTheBalanceAllow)
{
    struct Case
    {
        int level;
        double balance;
        std::string presses;
        int index;
        bool offersRaise;
    };
    // Index 1 costs 5 coins and index 2 costs 10, so with 7 coins the first press reaches index 1
    // and the second is refused. Level 1 cannot leave index 0, but its raise is withdrawn only
    // after a press has failed: true with no press, false after one.
    for (const Case& expected : std::vector<Case>{{1, 99, "", 0, true},
                                                  {1, 99, "+", 0, false},
                                                  {2, 15, "++", 2, false},
                                                  {2, 15, "++-", 1, true},
                                                  {3, 7, "++", 1, false},
                                                  {3, 7, "++--", 0, true},
                                                  {6, 1e9, std::string(20, '+'), 12, false}})
    {
        SCOPED_TRACE(testing::Message() << "level " << expected.level << ": " << expected.presses);
        KEY_COIN_BALANCE.set(expected.balance);
        StakeLadder ladder(BetTerms::offline(expected.level).getMaxScrollIndex());
        for (const char press : expected.presses)
            press == '+' ? ladder.addScrollerBet() : ladder.minusScrollerBet();
        EXPECT_EQ(ladder.getIndex(), expected.index);
        EXPECT_EQ(ladder.offersRaise(), expected.offersRaise);
    }
}

TEST_F(BettingRulesTest, ALevelNeedsItsCoinsAndThenItsTeams)
{
    KEY_COIN_BALANCE.set(0.5);
    EXPECT_EQ(unmetRequirement(1), "Needs 100 coins");

    KEY_COIN_BALANCE.set(10);
    // A horse without a jockey is no team, so level 2 still asks for one.
    Utils::saveRaceHorseNums(1, GameConstants::MARKET_HORSE_OFFERS[0].number, NO_NUMBER);
    EXPECT_EQ(unmetRequirement(1), std::nullopt);
    EXPECT_EQ(unmetRequirement(2), "Needs 1 team");
    EXPECT_EQ(unmetRequirement(3), "Needs 5,000 coins");

    KEY_COIN_BALANCE.set(10000);
    Utils::saveRaceHorseNums(1, GameConstants::MARKET_HORSE_OFFERS[0].number,
                             GameConstants::MARKET_JOCKEY_OFFERS[0].number);
    EXPECT_EQ(unmetRequirement(2), std::nullopt);
    EXPECT_EQ(unmetRequirement(6), "Needs 8 teams");
}

TEST_F(BettingRulesTest, ARaceTakesOneBetALaneWithinTheBalanceAndTwoOnline)
{
    KEY_COIN_BALANCE.set(12);
    BettingRace race = BettingRace::online(500);
    EXPECT_TRUE(race.placeBet(1, 2));
    EXPECT_FALSE(race.placeBet(1, 0));
    EXPECT_FALSE(race.placeBet(3, 1));
    EXPECT_TRUE(race.placeBet(3, 0));
    // The remaining coin would cover this bet, but an online race takes two at most. The next line
    // builds the race anew and is refused as well, so the limit must come from the stored bets.
    EXPECT_FALSE(race.placeBet(4, 0));
    EXPECT_FALSE(BettingRace::online(500).placeBet(4, 0));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 1);
    EXPECT_EQ(KEY_GLOBAL_RECORD[500].get(), "1#2$3#0$");
}

TEST_F(BettingRulesTest, OnlyTheBetOnTheWinnerIsPaidAndOnlyOnce)
{
    double bestPrize = 0;
    // Each race is copied out of the list because betting and collecting change it. The prize
    // includes the returned stake: 10 coins on the winner bring 10 + 20 online and 10 + 10
    // offline, while the 5 coins on third place are lost.
    for (auto [race, prize] : {std::pair{BettingRace::online(500), 30.0}, {offlineRace(2, 7), 20.0}})
    {
        KEY_COIN_BALANCE.set(15);
        ASSERT_TRUE(race.placeBet(laneFinishing(race, 3), 1));
        EXPECT_EQ(race.betPlace(), 3);
        ASSERT_TRUE(race.placeBet(laneFinishing(race, 1), 2));
        EXPECT_EQ(race.winnings(), prize - 10);

        EXPECT_TRUE(race.collect());
        EXPECT_FALSE(race.collect());
        EXPECT_EQ(KEY_COIN_BALANCE.get(), prize);
        bestPrize = std::max(bestPrize, prize);
        EXPECT_EQ(KEY_BEST_BET_PRIZE.get(), bestPrize);
    }

    // Collecting a lost race succeeds but pays nothing, leaving 20 - 1 = 19 coins. The counters go
    // by race: five bets in three races count as 3 played and 2 won.
    BettingRace lost = offlineRace(1, 8);
    ASSERT_TRUE(lost.placeBet(laneFinishing(lost, 2), 0));
    EXPECT_TRUE(lost.collect());
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 19);
    EXPECT_EQ(KEY_TOTAL_BETS_PLAYED.get(), 3);
    EXPECT_EQ(KEY_TOTAL_BETS_WON.get(), 2);
}

TEST_F(BettingRulesTest, AnEventThatWasWatchedTakesNoMoreBetsWhenTheClockIsSetBack)
{
    KEY_COIN_BALANCE.set(10);
    BettingRace race = BettingRace::online(500);
    ASSERT_TRUE(race.placeBet(laneFinishing(race, 1), 2));
    ASSERT_TRUE(race.collect());

    // A new object for event 500 has to find the stored settlement; otherwise the same event could
    // pay its 30 coins again.
    BettingRace again = BettingRace::online(500);
    EXPECT_FALSE(again.placeBet(laneFinishing(race, 2), 0));
    EXPECT_FALSE(again.collect());
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 30);
}

TEST_F(BettingRulesTest, TheRecentListsLookBackOverTheirWindowsAndHideTheRunningEvent)
{
    const auto titles = [](const std::vector<RecentRace>& races)
    {
        std::vector<std::string> list;
        for (const RecentRace& race : races)
            list.push_back(race.title);
        return list;
    };
    EXPECT_THAT(recentSoloBets(), testing::IsEmpty());

    // With 100 as the last race, the list reaches back over 40 ids: 61 is in and 60 drops out.
    // Race 80, the one already collected, is titled without its number.
    for (const auto& [id, level] : {std::pair{60, 1}, {61, 3}, {80, 5}, {100, 6}})
        Utils::saveSoloGameBet(id, level, 0, 0, 0);
    Utils::setSoloGamePending(80, COINS_COLLECTED);
    EXPECT_THAT(titles(recentSoloBets()), testing::ElementsAre("PRO LEAGUE 100", "GOLD LEAGUE", "SILVER LEAGUE 61"));

    for (const int event : {150, 151, 250})
        Utils::saveGlobalGameBet(event, TOP_LEVEL, 0, 0, 0);
    // The list covers the 100 events before the given one, which is itself left out: 151 to 250
    // for 251, and 150 to 249 for 250.
    EXPECT_THAT(titles(recentGlobalBets(251)), testing::ElementsAre("ONLINE PRO LEAGUE 250", "ONLINE PRO LEAGUE 151"));
    EXPECT_THAT(titles(recentGlobalBets(250)), testing::ElementsAre("ONLINE PRO LEAGUE 151", "ONLINE PRO LEAGUE 150"));
}

} // namespace
