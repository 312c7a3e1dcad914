/*
 * Merges the profile of one account into another and checks what each key holds afterwards. The
 * fixture plays both accounts in the same key store: first the remote one, whose profile is kept
 * as text, then the local one over it. Each test may alter that text before it is wrapped in a
 * server reply and merged.
 */
#include "backend/AccountMerge.h"

#include "backend/Player.h"
#include "data/Keys.h"
#include "data/Strings.h"
#include "data/Teams.h"
#include "tests/support/SystemTest.h"

using namespace GameConstants;

namespace
{
constexpr TeamNumbers WEAK{MARKET_HORSE_OFFERS[0].number, MARKET_JOCKEY_OFFERS[0].number};
// The same horse with bit 7 of its packed number set. In slot 2 it meets a plain WEAK and loses,
// so that bit does not make a pair count as better.
constexpr TeamNumbers WEAK_IN_FORM{WEAK.horse | 1 << 7, WEAK.jockey};
constexpr TeamNumbers STRONG{MARKET_HORSE_OFFERS[7].number, MARKET_JOCKEY_OFFERS[7].number};

class AccountMerge : public SystemTest
{
protected:
    AccountMerge()
    {
        play("remote", 500, 20, {STRONG, WEAK_IN_FORM, WEAK, WEAK, {}});
        KEY_EXPERIENCE.set(2500);
        KEY_TOTAL_BETS_PLAYED.set(INT32_MAX);
        // The profile has to be taken here, because the next play overwrites the same keys with
        // the local account.
        remote = Player().getThisPlayerJSON();

        play("local", 300, 30, {WEAK, WEAK, STRONG, {}, WEAK});
        KEY_EXPERIENCE.set(1000);
    }

    // The counters get successive values so that a mix-up between two of them would show: from 20
    // they are 20, 21, 22, 23 and 24. Slots beyond the given teams are left untouched.
    static void play(const std::string& user, double coins, int count, const std::vector<TeamNumbers>& teams)
    {
        KEY_USER_ID.set(user);
        KEY_USER_NAME.set(user);
        KEY_COIN_BALANCE.set(coins);
        KEY_TROPHIES.set(count);
        KEY_NET_BETTING_WORTH.set(count + 0.25);
        KEY_TOTAL_BACKEND_MESSAGES.set(count + 1);
        for (const IntKey& key :
             {KEY_TOTAL_BETS_PLAYED, KEY_TOTAL_BETS_WON, KEY_TOTAL_RACES_PLAYED, KEY_TOTAL_RACES_WON, KEY_DAYS_PLAYED})
            key.set(count++);
        int team = 0;
        for (const TeamNumbers& numbers : teams)
            Utils::saveRaceHorseNums(++team, numbers.horse, numbers.jockey);
    }

    bool mergeWith(std::string_view search = "", std::string_view replacement = "") const
    {
        std::string profile = remote;
        Utils::replaceAll(profile, search, replacement);
        return Utils::saveLinkedJSONData(R"({"status":true,"jsondata":)" + profile + "}");
    }

    std::string remote;
};

TEST_F(AccountMerge, KeepsTheIdentityTakesTheBestAndAddsTheCounters)
{
    EXPECT_TRUE(mergeWith());

    EXPECT_EQ(KEY_USER_ID.get(), "local");
    EXPECT_EQ(KEY_USER_NAME.get(), "local");
    EXPECT_EQ(KEY_COUNTRY_CODE.getOr(""), "US");
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 500);
    EXPECT_EQ(KEY_NET_BETTING_WORTH.get(), 50.5);
    EXPECT_EQ(KEY_TOTAL_BACKEND_MESSAGES.get(), 52);
    // Trophies take the higher of 20 and 30, while experience adds up, 2500 + 1000. Bets won are
    // 21 + 31 = 52, and each later counter is 2 more. Bets played would pass the 32-bit limit by
    // 30 and stop at it instead.
    for (const auto& [key, merged] : {std::pair{KEY_TROPHIES, 30},
                                      {KEY_EXPERIENCE, 3500},
                                      {KEY_TOTAL_BETS_PLAYED, INT32_MAX},
                                      {KEY_TOTAL_BETS_WON, 52},
                                      {KEY_TOTAL_RACES_PLAYED, 54},
                                      {KEY_TOTAL_RACES_WON, 56},
                                      {KEY_DAYS_PLAYED, 58}})
        EXPECT_EQ(key.get(), merged) << key.name.text();

    int team = 0;
    // Slot by slot, the better pair stays, a filled slot beats an empty one, and a slot that is
    // empty on both sides remains empty.
    for (const TeamNumbers& kept : {STRONG, WEAK, STRONG, WEAK, WEAK, TeamNumbers{}})
        EXPECT_EQ(Utils::getTeamNumbers(++team), kept);
    for (const BoolKey& pending :
         {KEY_BET_TUTORIAL_PENDING, KEY_RACE_TUTORIAL_PENDING, KEY_TUTORIAL_GIFT_PENDING, KEY_CREDITS_GIFT_PENDING})
        EXPECT_FALSE(pending.get());
}

TEST_F(AccountMerge, ReadsAnOlderProfileSentAsAString)
{
    // Without the remote 24 days the merged count is the local 34 alone, so the absent counter
    // adds nothing.
    Utils::replaceAll(remote, R"("NoOfDaysPlayed":24.0,)", "");
    // The inner quotes are escaped before the outer ones go on, or the outer ones would be escaped
    // as well.
    Utils::replaceAll(remote, "\"", "\\\"");
    remote = '"' + remote + '"';

    EXPECT_TRUE(mergeWith());
    EXPECT_EQ(KEY_EXPERIENCE.get(), 3500);
    EXPECT_EQ(KEY_DAYS_PLAYED.get(), 34);
}

TEST_F(AccountMerge, TakesNothingFromItsOwnOrAFaultyProfile)
{
    const std::string before = Player().getThisPlayerJSON();
    // The first row gives the profile the local id. The others lack a field, have the wrong type
    // or leave the range: 2147483648 is one above the largest 32-bit integer, and 33554432 is 2 to
    // the power of 25.
    for (const auto& [search, replacement] : {std::pair{R"("remote")", R"("local")"},
                                              {"UserID", "Other"},
                                              {"TotalRacesWon", "Other"},
                                              {R"("Trophy":20)", R"("Trophy":20.5)"},
                                              {":500.0", R"(:"500")"},
                                              {":500.0", ":1e300"},
                                              {"2500.0", "-1"},
                                              {"2500.0", "2147483648"},
                                              {R"("HorseNumber8":-1.0)", R"("HorseNumber8":-2)"},
                                              {R"("JockeyNumber8":-1.0)", R"("JockeyNumber8":33554432)"}})
    {
        // True here does not mean that anything was merged, so the profile has to be compared as
        // well.
        EXPECT_TRUE(mergeWith(search, replacement));
        // Stops at the first change, since later rows would be compared against a state that is
        // already spoilt.
        ASSERT_EQ(Player().getThisPlayerJSON(), before) << replacement;
    }
    EXPECT_FALSE(Utils::saveLinkedJSONData(R"({"status":true})"));
    EXPECT_TRUE(Utils::saveLinkedJSONData(R"({"jsondata":null})"));
    EXPECT_TRUE(KEY_BET_TUTORIAL_PENDING.get());
}
} // namespace
