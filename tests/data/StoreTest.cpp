/*
 * Checks the encoded store and the coins, experience and trophies built on it. A value is printed
 * as text, encoded as Base64 and kept under a text key; reading decodes the text and parses it as
 * whatever type is asked for. Damaged or out-of-range data therefore shows up only on reading,
 * where it falls back to a default or is held at a limit. Key names and printed forms must stay as
 * they are, or values saved earlier would no longer be found or read correctly.
 */
#include "platform/system/Store.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "data/Teams.h"
#include "data/UserDefaultEnc.h"
#include "tests/support/SystemTest.h"

#include <cmath>

namespace
{
class EncodedStore : public SystemTest
{
protected:
    UserDefaultEnc& store = *UserDefaultEnc::getInstance();
};

TEST_F(EncodedStore, KeepsTheBase64OfThePrintedValueAcrossLaunches)
{
    store.setBoolForKey("bool", true);
    store.setBoolForKey("false", false);
    store.setIntegerForKey("int", 12345);
    store.setLongForKey("long", -1);
    store.setDoubleForKey("double", 3);
    store.setDoubleForKey("tiny", 0.0000004);
    store.setFloatForKey("float", 3);
    store.setStringForKey("text", "é");
    relaunch();

    // Doubles and floats are printed with six decimals, so 0.0000004 is stored as 0.000000 and its
    // value is lost. As only text is kept, a value written as one type can be read as another:
    // 3.000000 reads as the whole number 3.
    for (const auto& [key, stored] : {std::pair{"bool", "MQ=="},
                                      {"false", "MA=="},
                                      {"int", "MTIzNDU="},
                                      {"long", "LTE="},
                                      {"double", "My4wMDAwMDA="},
                                      {"tiny", "MC4wMDAwMDA="},
                                      {"float", "My4wMDAwMDA="},
                                      {"text", "w6k="}})
        EXPECT_EQ(engine::store().get(key), stored) << key;
    EXPECT_EQ(store.getStringForKey("text", ""), "é");
    EXPECT_EQ(store.getLongForKey("double", 0), 3);
    EXPECT_EQ(store.getDoubleForKey("int", 0), 12345);
    EXPECT_EQ(store.getIntegerForKey("bool", 0), 1);
    EXPECT_FALSE(store.getBoolForKey("false", true));
    EXPECT_EQ(store.getDoubleForKey("tiny", 1), 0);

    store.setDoubleForKey("double", 1e20);
    EXPECT_EQ(store.getStringForKey("double", ""), "100000000000000000000.000000");
}

TEST_F(EncodedStore, DecodesUpToTheFirstStrangeCharacter)
{
    // Decoding stops at padding as well as at foreign bytes, so what follows the = is ignored. A
    // single character holds just six bits, too few for a byte, and yields no text; the integer
    // read below then returns its default.
    for (const auto& [stored, text] :
         {std::pair{"TWE=Zm9v", "Ma"}, {"YWJj\xC3YWJj", "abc"}, {"T", ""}, {"", "default"}})
    {
        engine::store().set("key", stored);
        EXPECT_EQ(store.getStringForKey("key", "default"), text) << stored;
    }
    engine::store().set("key", "T");
    EXPECT_EQ(store.getIntegerForKey("key", 7), 7);
}

TEST_F(EncodedStore, ReadsAnyTextAsANumberWithoutWrapping)
{
    struct Case
    {
        const char* text;
        std::int32_t whole;
        double real;
    };
    // Whole numbers stop at the first character that does not fit and are held at the 32-bit
    // limits: 4294967297 would otherwise wrap to 1. So 1e999 reads as 1, while as a double it is
    // not finite and gives the default 7. As a boolean all these texts are true, even "00" and
    // "false".
    for (const Case& given : {Case{" +12.5abc", 12, 12.5},
                              {"00", 0, 0},
                              {"false", 0, 0},
                              {"no", 0, 0},
                              {"4294967297", INT32_MAX, 4294967297.0},
                              {"-99999999999999999999", INT32_MIN, -1e20},
                              {"nan", 0, 7},
                              {"1e999", 1, 7}})
    {
        store.setStringForKey("key", given.text);
        EXPECT_EQ(store.getIntegerForKey("key", 7), given.whole) << given.text;
        EXPECT_EQ(store.getDoubleForKey("key", 7), given.real) << given.text;
        EXPECT_TRUE(store.getBoolForKey("key", false)) << given.text;
    }
}

TEST_F(EncodedStore, NumbersItsKeysWithoutSeparators)
{
    KEY_SOLO_LEVEL[17].set(3);
    Utils::saveCoolOff(1, {.start = 3, .length = 0});
    Utils::saveRaceHorseNums(7, 12345, -1);
    KEY_TEAM_RACES_RUN[1].add(1);

    // The number goes straight into the key text, here 17 in the middle. Not every key counts
    // alike: the cool-off of team 1 ends in 0, but its race count ends in 1.
    EXPECT_EQ(engine::store().get("alot___jgnub_vu_wqfJzHiaH1h17pref___wsl_oTyh64fg"), "Mw==");
    EXPECT_EQ(engine::store().get("pref___tm_resgdg_0"), "My4wMDAwMDA=");
    EXPECT_EQ(engine::store().get("pref___wrtse_432gcf#"), "MTIzNDU=");
    EXPECT_EQ(engine::store().get("pref___wragc_a87hjgd1"), "MQ==");
    // A stored length of 0 is kept as it is; only a length that was never stored reads as 3600.
    EXPECT_EQ(Utils::getCoolOff(1).length, 0);
    EXPECT_EQ(Utils::getCoolOff(2).length, 3600);
}

TEST_F(EncodedStore, ReadsAnIndexOutOfRangeAsItsDefault)
{
    // Setting does not check the value, so the range has to be enforced on every read. Lane 5, for
    // example, is one past the last lane.
    for (const auto& [key, stored] : {std::pair{KEY_STABLE_PAGE, 8},
                                      {KEY_STABLE_PAGE, -1},
                                      {KEY_SOLO_LEVEL[1], 7},
                                      {KEY_TEAM_RACE_LEAGUE[1], 8},
                                      {KEY_TEAM_RACE_TEAM[1], 0},
                                      {KEY_TEAM_RACE_LANE[1], 5},
                                      {KEY_HORSE_SLOT_1, -2}})
    {
        key.set(stored);
        EXPECT_EQ(key.get(), key.fallback) << key.name.text();
    }
}

using Coins = SystemTest;

TEST_F(Coins, AreSpentOnlyWhenCoveredAndNeverGoBelowZero)
{
    Utils::incrementCoinBal(5);
    EXPECT_FALSE(Utils::spendCoins(5.5));
    EXPECT_TRUE(Utils::checkCanDecrementCoinBal(5));
    EXPECT_TRUE(Utils::spendCoins(2));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 3);

    // Amounts that are not finite are ignored. NaN needs its own check, since every ordering
    // comparison with it is false and a plain test for too few coins would let it through.
    Utils::incrementCoinBal(INFINITY);
    Utils::decrementCoinBal(NAN);
    EXPECT_FALSE(Utils::spendCoins(NAN));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 3);

    Utils::decrementCoinBal(5);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);
}

TEST_F(Coins, AreShownInHundreds)
{
    // The argument multiplies the balance, the product is rounded and two zeros are appended: 12 x
    // 0.4 = 4.8 becomes 5 and then "500". An empty balance thus shows as "000", but a negative
    // product as "0".
    EXPECT_EQ(Utils::getCoinBalString(1), "000");
    KEY_COIN_BALANCE.set(12);
    EXPECT_EQ(Utils::getCoinBalString(1), "1200");
    EXPECT_EQ(Utils::getCoinBalString(0.4F), "500");
    EXPECT_EQ(Utils::getCoinBalString(-1), "0");
    EXPECT_EQ(Utils::getRaceWinCoinsString(7), "500000");
    EXPECT_EQ(Utils::getRaceWinCoinsString(8), "500");
}

using Standing = SystemTest;

TEST_F(Standing, ExperienceStopsAtTheLimit)
{
    KEY_EXPERIENCE.set(398);
    Utils::addExperience(12);
    EXPECT_EQ(KEY_EXPERIENCE.get(), 410);
    Utils::addExperience(INT32_MAX);
    EXPECT_EQ(KEY_EXPERIENCE.get(), INT32_MAX);
}

TEST_F(Standing, TheTierIsTheHighestThresholdReached)
{
    // Reaching a threshold exactly is enough: 800 is already tier 1 and 4000 tier 3, while 799 and
    // 3999 stay one tier below.
    for (const auto& [trophies, tier] : {std::pair{-1, 0}, {799, 0}, {800, 1}, {3999, 2}, {4000, 3}, {INT32_MAX, 3}})
        EXPECT_EQ(Utils::getTrophyTier(trophies), tier) << trophies;
}
} // namespace
