/*
 * Plays a new player's first two days through Tour and checks the books afterwards. The callback
 * notes the balance at each stop and looks over the texts on screen; the ledger then adds up the
 * expected changes and compares them stop by stop. The remaining tours run after these checks, so
 * what they spend or win does not enter the sums.
 */
#include "backend/FacebookData.h"
#include "data/BetRecords.h"
#include "data/Keys.h"
#include "data/LanguageManager.h"
#include "data/Teams.h"
#include "data/Text.h"
#include "tests/support/PlayTest.h"
#include "tests/support/Tour.h"

#include <map>
#include <regex>

using namespace GameConstants;

namespace
{

using PlayThrough = PlayTest;

TEST_F(PlayThrough, EveryCoinOfTheFirstTwoDaysIsAccountedFor)
{
    std::map<std::string, double> balanceAt;
    Tour tour(*this,
              [&](const std::string& stop)
              {
                  balanceAt[stop] = KEY_COIN_BALANCE.get();
                  // A text whose arguments don't suit its format is shown as it stands.
                  static const std::regex unfilled("%[-+ #0-9.]*[hl]*[a-zA-Z]");
                  // A bare "61%" passes, but "50% off" would match, since a space is a valid flag
                  // and "% o" a whole conversion.
                  for (const std::string& shown : texts())
                      EXPECT_FALSE(std::regex_search(shown, unfilled)) << stop << ": " << shown;
                  if (stop == "leaderboard")
                  {
                      EXPECT_THAT(texts(), testing::Contains("Ada Whitmore").Times(2)) << "on the board and the bar";
                  }
              });
    tour.firstDay();
    tour.nextDay();

    const double teamPrice = MARKET_HORSE_OFFERS[0].price + MARKET_JOCKEY_OFFERS[0].price;
    const bool wonOnline = KEY_GLOBAL_WON[KEY_LAST_GLOBAL_BET_EVENT.get()].get();
    // Each entry is the change since the entry before, so their order matters: after JOIN_BONUS,
    // -1 and 2 leave JOIN_BONUS + 1. Both race outcomes are read from the store, as either race
    // may be won or lost.
    const std::vector<std::pair<const char*, double>> ledger{
        {"join-bonus", 0},
        {"guide-home", JOIN_BONUS},
        {"guide-start", -1},
        {"guide-bet-results", 2},
        {"guide-team-ready", -teamPrice},
        {"race-selection", TUTORIAL_COMPLETION_BONUS},
        {"lobby-gathered", -LEAGUE_LEVELS[0].entryFee},
        {"team-race-results", KEY_TEAM_RACE_WON[1].get() ? LEAGUE_LEVELS[0].coinPrize : 0},
        {"online-bets", -5},
        {"online-results", wonOnline ? 15 : 0},
        {"daily-bonus", 0},
        {"home-next-day", DAILY_BONUS},
    };
    double expected = 0;
    // at() throws for a stop that the tour did not reach.
    for (const auto& [stop, change] : ledger)
        EXPECT_EQ(balanceAt.at(stop), expected += change) << stop;

    EXPECT_TRUE(shows(printed("%.0f00", expected)));
    EXPECT_EQ(KEY_TOTAL_BETS_PLAYED.get(), 2);
    EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), 1);
    EXPECT_EQ(KEY_EXPERIENCE.get(), 2 + 10 + 12);
    EXPECT_EQ(KEY_DAYS_PLAYED.get(), 2);
    EXPECT_EQ(Utils::numOfHorseJockeyPairs(), 1);
    EXPECT_TRUE(Utils::isLoggedIn());

    tour.sideRoads();
    tour.extremes();
    tour.failures();
    EXPECT_THAT(LanguageManager::getInstance()->missingKeys(), testing::IsEmpty());
}

} // namespace
