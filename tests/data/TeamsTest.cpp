/*
 * Checks how a horse and a jockey are packed into two 32-bit numbers, unpacked, compared and
 * stored by slot, and how computer opponents are derived from those numbers. The PackedNumbers
 * tests call plain functions of their arguments, while the other groups run on SystemTest, whose
 * stored keys they set and read. Random results are drawn thousands of times, and the whole set of
 * values, or its lowest and highest, is compared with an exact expectation. A changed formula
 * therefore fails even if it only moves one end of a range.
 */
#include "data/Teams.h"

#include "data/ComputerTeam.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Numbers.h"
#include "data/PackedNumbers.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

using namespace GameConstants;

namespace
{
constexpr std::int32_t HORSE = 210042880;
constexpr std::int32_t JOCKEY = 13209920;
// This bit is clear in HORSE, whose low eight bits are zero, so or-ing it in changes nothing but
// the latest result.
constexpr std::int32_t WON_LATEST_RACE = 1 << 7;

// Unpacks each market offer and packs the result again, so both directions must agree bit for bit.
// Offer 3, for example, must give a top speed of 33, an average speed of 11, turf, and a jockey
// skill of 43.
TEST(PackedNumbers, CarryEveryMarketOffer)
{
    // These two attributes follow no simple formula of the id, so they are listed. Both lists are
    // indexed up to OFFER_COUNT and must grow with it.
    constexpr std::array AVERAGE_SPEEDS{10, 10, 11, 11, 11, 12, 12, 12};
    constexpr std::array JOCKEY_SKILLS{40, 41, 42, 43, 44, 45, 47, 56};
    for (int id = 0; id < OFFER_COUNT; ++id)
    {
        const Attributes team = Utils::getRaceHorse(MARKET_HORSE_OFFERS[id].number, MARKET_JOCKEY_OFFERS[id].number);
        const TRACK_TYPE surface = id % 2 == 0 ? TRACK_DIRT : TRACK_TURF;
        EXPECT_EQ(
            team,
            (Attributes{
                30 + id, AVERAGE_SPEEDS[id], {}, 100, surface, 40 + 2 * id, 100, JOCKEY_SKILLS[id], 100, id, id}));
        EXPECT_EQ(Utils::getRaceHorseNum(team), MARKET_HORSE_OFFERS[id].number);
        EXPECT_EQ(Utils::getRaceJockeyNum(team), MARKET_JOCKEY_OFFERS[id].number);
    }
    // A negative id may fill just its own three bits: -1 comes out as 7 instead of setting all 32.
    // The strength of 130 is 128 + 2; its 2 lands at bit 10, and its 128 would fall on bit 17,
    // which the stamina of 1 sets anyway.
    EXPECT_EQ(Utils::getRaceJockeyNum({.jockeyStamina = 1, .jockeyStrength = 130, .jockeyId = -1}),
              1 << 17 | 2 << 10 | 7);
}

TEST(PackedNumbers, GiveFormAndLeagueOnlyToACompleteTeam)
{
    const Horse complete = Utils::getRaceHorse(HORSE | WON_LATEST_RACE, JOCKEY, 5, 2, 5);
    EXPECT_EQ(complete.recentForm, RecentForm{RACE_WON});
    EXPECT_EQ(complete.placedStakeIndex, 5);
    EXPECT_EQ(complete.track, (Track{TRACK_DIRT, LANDSCAPE_UP_HILL, DISTANCE_LONG}));
    // The 8 and the -1 must give the same horse as zeros do.
    EXPECT_EQ(Utils::getRaceHorse(HORSE, JOCKEY, 8, 0, -1), Utils::getRaceHorse(HORSE, JOCKEY, 0, 0, 0));

    // Without a jockey the horse's own attributes are still unpacked, but the win bit and the 5
    // passed here leave no trace.
    const Horse half = Utils::getRaceHorse(HORSE | WON_LATEST_RACE, NO_NUMBER, 0, 2, 5);
    EXPECT_EQ(half.topSpeed, 30);
    EXPECT_EQ(half.recentForm, RecentForm{});
    EXPECT_EQ(half.placedStakeIndex, 0);
    // The cast narrows the comparison to the attributes. A negative number such as -5 counts as no
    // jockey, just like NO_NUMBER.
    EXPECT_EQ(static_cast<Attributes>(Utils::getRaceHorse(NO_NUMBER, -5)), Attributes{});
}

// The first two arguments are one team and the last two the other. A tie answers true, so a caller
// must not read true as "strictly better".
TEST(PackedNumbers, FavourTheSecondTeamUnlessTheFirstIsBetter)
{
    const std::int32_t betterHorse = MARKET_HORSE_OFFERS[1].number;
    EXPECT_TRUE(Utils::isHorseMoreUpgraded(-1, -1, -1, -1));
    // Zero is a real jockey number, so the first team has something here and the second has
    // nothing.
    EXPECT_FALSE(Utils::isHorseMoreUpgraded(-1, 0, -1, -1));
    // A win in the latest race is form, not an upgrade, so these teams tie.
    EXPECT_TRUE(Utils::isHorseMoreUpgraded(HORSE | WON_LATEST_RACE, JOCKEY, HORSE, JOCKEY));
    EXPECT_TRUE(Utils::isHorseMoreUpgraded(HORSE, JOCKEY, betterHorse, JOCKEY));
    EXPECT_FALSE(Utils::isHorseMoreUpgraded(betterHorse, JOCKEY, HORSE, JOCKEY));
}

using Teams = SystemTest;

TEST_F(Teams, AreStoredBySlotWithTheLatestResultFirst)
{
    Horse team = Utils::getRaceHorse(HORSE, JOCKEY);
    team.recentForm = {RACE_WON, RACE_LOST, RACE_LOST, RACE_LOST, RACE_WON};
    // The new loss goes to the front and the earlier win moves to second place, while the win at
    // the far end, the oldest result, drops out.
    Utils::updateRecentWinForHorse(8, team, RACE_LOST);
    // Slot 1 gets a horse without a jockey, and slots 0 and 9 lie outside the valid slots, so slot
    // 8 stays the one complete pair.
    Utils::saveRaceHorseNums(1, HORSE, NO_NUMBER);
    Utils::saveRaceHorseNums(0, HORSE, JOCKEY);
    Utils::saveRaceHorseNums(9, HORSE, JOCKEY);

    EXPECT_EQ(Utils::getTeam(8).recentForm, (RecentForm{RACE_LOST, RACE_WON}));
    EXPECT_EQ(Utils::getTeamNumbers(9), TeamNumbers{});
    EXPECT_EQ(Utils::numOfHorseJockeyPairs(), 1);
}

using RandomNumbers = SystemTest;

TEST_F(RandomNumbers, ReachBothEndsAndNoFurther)
{
    // Comparing the whole set finds a value that is never drawn as well as one beyond the bounds.
    // With at most nine values, 2000 draws make it practically impossible to miss one by chance.
    const auto drawn = [](const std::function<int()>& draw)
    {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(draw());
        return seen;
    };
    EXPECT_EQ(drawn([] { return Utils::getRandomNumber(5, 5); }), std::set{5});
    EXPECT_EQ(drawn([] { return Utils::getRandomNumber(-2, 1); }), (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(drawn([] { return Utils::getRandomNumberLong(0, 3); }), (std::set{0, 1, 2, 3}));
    EXPECT_EQ(drawn(Utils::getRandomRaceTrackNum), (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

class ComputerTeams : public SystemTest
{
protected:
    using Range = std::pair<int, int>;

    /// The lowest and highest value of an attribute over many opponents.
    static Range rangeOf(int Attributes::*attribute, const Attributes& player, int league)
    {
        // The set is sorted, so its first and last elements are the extremes. The player goes
        // through the packed numbers first, so an attribute must survive packing to have an
        // effect.
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i)
            seen.insert(
                Utils::getAIBHorse(Utils::getRaceHorseNum(player), Utils::getRaceJockeyNum(player), 0, 1, league).*
                attribute);
        return {*seen.begin(), *seen.rbegin()};
    }

    Attributes middling{40, 13, {}, 80, TRACK_DIRT, 70, 75, 60, 10};
};

// Compares a player without a recent win in league 1 with a recent winner in league 5. Against an
// average speed of 13, the first meets opponents of 10 to 12, the second of 11 to 16.
TEST_F(ComputerTeams, AreHarderAfterAWinAndInHigherLeagues)
{
    struct Case
    {
        int Attributes::*attribute;
        Range easyBronze;
        Range hardGold;
    };
    Attributes winner = middling;
    winner.recentForm.front() = RACE_WON;

    for (const Case& expected : {Case{&Attributes::jockeyStamina, {50, 85}, {55, 95}},
                                 {&Attributes::jockeyStrength, {49, 82}, {49, 94}},
                                 {&Attributes::jockeySkill, {55, 62}, {55, 64}},
                                 {&Attributes::averageSpeed, {10, 12}, {11, 16}},
                                 {&Attributes::horseStrength, {55, 90}, {60, 100}},
                                 {&Attributes::horseSkill, {62, 72}, {63, 76}},
                                 {&Attributes::topSpeed, {36, 41}, {36, 44}}})
    {
        EXPECT_EQ(rangeOf(expected.attribute, middling, 1), expected.easyBronze);
        EXPECT_EQ(rangeOf(expected.attribute, winner, 5), expected.hardGold);
    }
}

// The step lies just above a balance of 1000: exactly 1000 still gives the easy range, and half a
// coin unit more gives the harder one, so the fraction must not be cut off before comparing.
TEST_F(ComputerTeams, AreHarderOnTheRich)
{
    KEY_COIN_BALANCE.set(1000);
    EXPECT_EQ(rangeOf(&Attributes::averageSpeed, middling, 0), Range(10, 12));
    KEY_COIN_BALANCE.set(1000.5);
    EXPECT_EQ(rangeOf(&Attributes::averageSpeed, middling, 0), Range(11, 15));
}

TEST_F(ComputerTeams, StayWithinTheLimits)
{
    // Even a top speed of 61 in league 99 gets opponents of no more than 47, and a player at 30
    // gets none below 30.
    EXPECT_EQ(rangeOf(&Attributes::topSpeed, {.topSpeed = 61, .averageSpeed = 10}, 99), Range(42, 47));
    EXPECT_EQ(rangeOf(&Attributes::topSpeed, {.topSpeed = 30, .averageSpeed = 10}, 0), Range(30, 34));
    EXPECT_EQ(rangeOf(&Attributes::horseStrength, {.topSpeed = 30, .averageSpeed = 10}, 7), Range(50, 69));
}

TEST_F(ComputerTeams, NeverBearThePlayersNameOrTheLastNickname)
{
    KEY_USER_NAME.set("Pegasus");
    std::set<std::string> drawn;
    for (int i = 0; i < 5000; ++i)
        drawn.insert(Utils::getAIBHorse(HORSE, JOCKEY, 0, 1, 0).name);

    // The last entry of the list is left out because it must never be drawn.
    std::set<std::string> expected(AI_PLAYER_NAMES.begin(), AI_PLAYER_NAMES.end() - 1);
    // The erase must find the name, or the test would say nothing about avoiding the player's own.
    ASSERT_EQ(expected.erase("Pegasus"), 1U);
    EXPECT_EQ(drawn, expected);
}
} // namespace
