/*
 * Checks the rules for training, cooling off and buying by calling them directly, with no screen
 * involved. Each test stores a team and a balance, applies one rule, then reads the store back,
 * because the store is where the rules find their input and leave their result. The time is passed
 * in as a number, so nothing depends on the real clock.
 */
#include "data/Keys.h"
#include "data/Teams.h"
#include "stable/Cooling.h"
#include "stable/TeamHalf.h"
#include "stable/Training.h"
#include "tests/support/SystemTest.h"

namespace
{

constexpr int TEAM = 3;
constexpr double NOW = 300'000'000;
constexpr double PLENTY = 1'000'000;

const Attributes NOVICE{.topSpeed = 30,
                        .averageSpeed = 10,
                        .recentForm = {RACE_WON, RACE_LOST, RACE_WON},
                        .horseStrength = 73,
                        .trackPreference = TRACK_TURF,
                        .horseSkill = 40,
                        .jockeyStamina = 61,
                        .jockeySkill = 40,
                        .jockeyStrength = 88,
                        .horseId = 5,
                        .jockeyId = 2};

// Changes a copy, through the member pointer in the attribute's own table row. The attribute
// therefore needs a gauge there, as the row is dereferenced unchecked.
Attributes noviceWith(Attribute attribute, int value)
{
    Attributes runner = NOVICE;
    runner.*rowOf(attribute).gauge->field = value;
    return runner;
}

using TrainingTest = SystemTest;
using CoolingTest = SystemTest;
using TeamHalfTest = SystemTest;

TEST_F(TrainingTest, ChargesItsPriceAndChangesOneAttribute)
{
    // Speeds and skills rise by one at a price that depends on where they stand. Strengths and
    // stamina jump to 100 for 5 coins from any value, so 73 and 0 cost the same.
    const struct
    {
        Attribute attribute;
        int from;
        double price;
        int to;
    } cases[] = {
        {Attribute::TopSpeed, 30, 10, 31},      {Attribute::TopSpeed, 47, 200000, 48},
        {Attribute::AverageSpeed, 10, 50, 11},  {Attribute::AverageSpeed, 15, 100000, 16},
        {Attribute::HorseSkill, 40, 0, 41},     {Attribute::HorseSkill, 99, 2950, 100},
        {Attribute::JockeySkill, 60, 500, 61},  {Attribute::JockeySkill, 99, 1475, 100},
        {Attribute::HorseSkill, 12, 0, 13},     {Attribute::JockeySkill, 0, 0, 1},
        {Attribute::HorseStrength, 73, 5, 100}, {Attribute::JockeyStrength, 99, 5, 100},
        {Attribute::JockeyStamina, 0, 5, 100},
    };
    for (const auto& [attribute, from, price, to] : cases)
    {
        SCOPED_TRACE(testing::Message() << rowOf(attribute).captionKey << " " << from);
        Utils::saveRaceHorse(TEAM, noviceWith(attribute, from));
        // The balance is exactly the price, so the test shows both that this is enough and that no
        // more or less is taken.
        KEY_COIN_BALANCE.set(price);

        EXPECT_EQ(trainingPrice(TEAM, attribute), price);
        EXPECT_TRUE(train(TEAM, attribute));
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);
        // Comparing the whole record also proves that no other attribute moved.
        EXPECT_EQ(Attributes(Utils::getTeam(TEAM)), noviceWith(attribute, to));
    }
}

TEST_F(TrainingTest, SellsNothingAtOrBeyondTheMaximum)
{
    const std::pair<Attribute, int> cases[] = {
        {Attribute::TopSpeed, 48},       {Attribute::TopSpeed, 61},       {Attribute::AverageSpeed, 16},
        {Attribute::AverageSpeed, 17},   {Attribute::HorseSkill, 100},    {Attribute::JockeySkill, 127},
        {Attribute::HorseStrength, 100}, {Attribute::JockeyStamina, 255},
    };
    // With this many coins, a refusal can only come from the attribute's limit. The cases include
    // values beyond it, such as 61 where top speed ends at 48.
    KEY_COIN_BALANCE.set(PLENTY);
    for (const auto& [attribute, value] : cases)
    {
        SCOPED_TRACE(testing::Message() << rowOf(attribute).captionKey << " " << value);
        Utils::saveRaceHorse(TEAM, noviceWith(attribute, value));
        EXPECT_EQ(trainingPrice(TEAM, attribute), std::nullopt);
        EXPECT_FALSE(train(TEAM, attribute));
    }
    EXPECT_EQ(KEY_COIN_BALANCE.get(), PLENTY);
}

TEST_F(TrainingTest, ChangesNothingWhenTheBalanceFallsShort)
{
    Utils::saveRaceHorse(TEAM, NOVICE);
    // One hundredth below the price of 10 that a top speed of 30 costs.
    KEY_COIN_BALANCE.set(9.99);

    EXPECT_FALSE(train(TEAM, Attribute::TopSpeed));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 9.99);
    EXPECT_EQ(Attributes(Utils::getTeam(TEAM)), NOVICE);
}

TEST_F(TrainingTest, LeavesAMissingHalfMissing)
{
    KEY_COIN_BALANCE.set(PLENTY);
    // Team 1 gets only a horse and team 2 only a jockey. Training the absent half must fail
    // without creating one, while the other half can still be trained.
    Utils::saveRaceHorseNums(1, Utils::getRaceHorseNum(NOVICE), NO_NUMBER);
    Utils::saveRaceHorseNums(2, NO_NUMBER, Utils::getRaceJockeyNum(NOVICE));

    EXPECT_TRUE(train(1, Attribute::TopSpeed));
    EXPECT_FALSE(train(1, Attribute::JockeyStamina));
    EXPECT_FALSE(Utils::getTeamNumbers(1).hasJockey());

    EXPECT_TRUE(train(2, Attribute::JockeyStamina));
    EXPECT_FALSE(train(2, Attribute::TopSpeed));
    EXPECT_FALSE(Utils::getTeamNumbers(2).hasHorse());
}

TEST_F(CoolingTest, RunsDownFromRedToGreenAndGetsCheaper)
{
    // The price is a tenth of the seconds left, but at least 1: 180 seconds cost 18, and 5 seconds
    // cost 1 instead of 0.5. The clock drops fractions, so 1234.5 seconds read 20:34. With 0
    // seconds left the team still counts as cooling.
    const struct
    {
        double length;
        double elapsed;
        const char* clock;
        double percent;
        engine::Color colour;
        double price;
    } cases[] = {
        {3600, 0, "60:00", 100, {237, 38, 72}, 360},
        {240, 60, "03:00", 75, {237, 98, 72}, 18},
        {2469, 1234.5, "20:34", 50, {237, 188, 72}, 123.45},
        {100, 95, "00:05", 5, {68, 198, 72}, 1},
        {240, 240, "00:00", 0, {0, 198, 72}, 1},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.clock);
        Utils::saveCoolOff(TEAM, {NOW - expected.elapsed, expected.length});

        const std::optional<Cooling> cooling = coolingOf(TEAM, NOW);
        ASSERT_TRUE(cooling);
        EXPECT_EQ(cooling->clockText(), expected.clock);
        EXPECT_EQ(cooling->percent(), expected.percent);
        EXPECT_EQ(cooling->colour(), expected.colour);
        // Tenths have no exact binary form, so the price is compared with a small tolerance.
        EXPECT_NEAR(cooling->price(), expected.price, 1e-4);
    }
}

TEST_F(CoolingTest, IsOverForATeamThatNeverRacedOrWhoseRecordMakesNoSense)
{
    EXPECT_FALSE(coolingOf(TEAM, NOW));
    // In turn: one second past the end, no length, a future start without length, a negative
    // length, and both oddities together.
    for (const CoolOff stored : {CoolOff{NOW - 241, 240}, {NOW, 0}, {NOW + 9, 0}, {NOW, -5}, {NOW + 9, -5}})
    {
        Utils::saveCoolOff(TEAM, stored);
        EXPECT_FALSE(coolingOf(TEAM, NOW)) << stored.start - NOW << " " << stored.length;
    }
}

TEST_F(CoolingTest, AStartInTheFutureDoesNotComeBackWhenItsTimeArrives)
{
    Utils::saveCoolOff(TEAM, {NOW + 500, 240});

    EXPECT_FALSE(coolingOf(TEAM, NOW));
    // Asking for the cooling has rewritten the record: the start now lies 241 seconds back, one
    // more than the length. Left as it was, the record would be 100 seconds into its 240 at the
    // last check.
    EXPECT_EQ(Utils::getCoolOff(TEAM).start, NOW - 241);
    EXPECT_FALSE(coolingOf(TEAM, NOW + 600));
}

TEST_F(CoolingTest, IsBoughtOffOnlyWithEnoughCoins)
{
    Utils::saveCoolOff(TEAM, {NOW, 240});
    KEY_COIN_BALANCE.set(20);

    // The caller names the price. At 20.5 against a balance of 20 nothing happens, and the team
    // goes on cooling.
    EXPECT_FALSE(buyOffCooling(TEAM, 20.5));
    EXPECT_TRUE(coolingOf(TEAM, NOW));

    EXPECT_TRUE(buyOffCooling(TEAM, 19.5));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0.5);
    EXPECT_FALSE(coolingOf(TEAM, NOW));
}

TEST_F(TeamHalfTest, AnOfferStaysOwnedAfterTrainingUntilItsSlotGetsAnother)
{
    KEY_COIN_BALANCE.set(PLENTY);
    ASSERT_TRUE(JOCKEY_HALF.buy(4, 8));
    ASSERT_TRUE(train(8, Attribute::JockeySkill));

    // Training has changed the jockey since the purchase, yet offer 4 must still be recognised.
    // The horse half stays unowned throughout, even for the same offer number.
    for (int offer = 0; offer < OFFER_COUNT; ++offer)
    {
        EXPECT_EQ(JOCKEY_HALF.checkIfAlreadyPurchased(offer), offer == 4);
        EXPECT_FALSE(HORSE_HALF.checkIfAlreadyPurchased(offer));
    }

    // Offer 7 goes into the same slot 8, which makes offer 4 available again.
    ASSERT_TRUE(JOCKEY_HALF.buy(7, 8));
    EXPECT_FALSE(JOCKEY_HALF.checkIfAlreadyPurchased(4));
    EXPECT_TRUE(JOCKEY_HALF.checkIfAlreadyPurchased(7));
}

} // namespace
