/*
 * Plays online betting through taps, on-screen texts and a clock that the tests move, and checks
 * stakes, notifications, payouts and countdowns. The fixture's helpers build on one another:
 * openBets goes through openStage, and secondsLeft reads the countdown of the bet screen it
 * reaches. A new event begins every 600 seconds and takes bets for the first 180, so many
 * expectations depend on how many seconds a test has let pass.
 */
#include "platform/system/Clock.h"
#include "tests/play/BettingPlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// Its window opens at the moment where the driver's clock starts.
constexpr std::int32_t FIRST_EVENT = 488880;

class OnlineBetting : public BettingPlayTest
{
protected:
    static int winnerOf(std::int32_t event) { return Utils::winningLane(Utils::getGlobalGame(event)); }

    void openStage()
    {
        open([] { Routes::gameMode(); });
        // The mode screen ignores the button until its first tick, so without this second the tap
        // would lead nowhere.
        wait(1);
        goByImage("ico_multy_mode@2x.png", TAG_STAGE_GLOBAL);
        wait(1);
    }

    void openBets()
    {
        openStage();
        goByText("PLAY", TAG_GAME_GLOBAL);
    }

    /// What the countdown shows, in seconds.
    int secondsLeft()
    {
        const std::string time = textBeside("Race starts in");
        // stoi stops at the colon, so "02:58" gives 2 * 60 + 58 = 178. The minutes need two
        // digits, since substr(3) has to start right after the colon.
        return std::stoi(time) * 60 + std::stoi(time.substr(3));
    }
};

TEST_F(OnlineBetting, TwoBetsAreTakenAndTheWinnerIsPaidThreefoldWhenTheWindowCloses)
{
    launchWith(100);
    openBets();
    wait(1);
    const int winner = winnerOf(FIRST_EVENT);
    tapImage(PLUS, winner);
    takeEvents();
    tap(betButtonOf(winner));
    // The one notification is due 421 seconds after the close: 600 - 180 = 420 to the next
    // opening, and one more.
    const long delay = secondsLeft() + 421;
    tap(betButtonOf((winner + 1) % LANE_COUNT));
    // This third bet is refused: 5 on the winner, raised by PLUS, and 1 beside it leave 100 - 6 =
    // 94.
    tap(betButtonOf((winner + 2) % LANE_COUNT));
    EXPECT_EQ(balance(), 94);
    EXPECT_EQ(std::ranges::count(texts(), "NO BET"), 3);
    EXPECT_THAT(takeEvents("scheduleLocalNotification"),
                ElementsAre(testing::Field(&Event::args, ElementsAre(Event::Argument(delay), testing::_, "Quindle",
                                                                     testing::_, testing::_, Event::Argument(540L)))));

    EXPECT_FALSE(showsImage(START));
    wait(secondsLeft() - 1);
    EXPECT_EQ(tag(), TAG_GAME_GLOBAL);
    waitForTag(TAG_GAME_RESULT1, 3);
    watchRace();
    // The stake of 5 returns 15, so 94 becomes 109. The gain of 10 reads "+ 1000" because coins
    // are shown with two zeros added.
    EXPECT_TRUE(shows("+ 1000") && shows("+ 12"));
    EXPECT_EQ(balance(), 109);

    goByImage(NEXT, TAG_GAME_RESULT2);
    goByText("REPLAY", TAG_GAME_GLOBAL);
    startAndWatchRace();
    EXPECT_EQ(balance(), 109);
    goByImage(NEXT, TAG_GAME_RESULT2);
    goByImage(HOME, TAG_GAME_MODE);
    wait(1);
    EXPECT_TRUE(showsPart("Betting opens in: 06:"));
}

TEST_F(OnlineBetting, ABetIsKeptOnLeavingAndCollectedOnlyAfterItsRace)
{
    launchWith(100);
    openBets();
    const int winner = winnerOf(FIRST_EVENT);
    tap(betButtonOf(winner));
    goBackTo(TAG_GAME_MODE);

    openStage();
    tapText("   Recent Bets");
    EXPECT_FALSE(shows("REPLAY"));
    openBets();
    EXPECT_TRUE(shows("BET PLACED"));
    takeEvents();
    tap(betButtonOf((winner + 1) % LANE_COUNT));
    EXPECT_THAT(takeEvents("scheduleLocalNotification"), IsEmpty());
    EXPECT_FALSE(shows("Bet"));

    // Moves the clock on by 300 seconds, past the window of 180, so the race can now be collected.
    reopen(300);
    launchToHome();
    openStage();
    tapText("   Recent Bets!");
    EXPECT_TRUE(shows("ONLINE PRO LEAGUE 488880 (!)"));
    goByText("REPLAY", TAG_GAME_GLOBAL);
    startAndWatchRace();
    // 100 - 1 - 1 + 3: both stakes were 1, and the winning one pays threefold.
    EXPECT_EQ(balance(), 101);
}

TEST_F(OnlineBetting, AStageLeftOpenOffersTheEventWhoseWindowIsOpen)
{
    launchWith(100);
    openStage();
    wait(200);
    EXPECT_TRUE(showsPart("Opens in 6:"));
    tapText("PLAY");
    EXPECT_EQ(tag(), TAG_STAGE_GLOBAL);

    wait(400);
    goByText("PLAY", TAG_GAME_GLOBAL);
    tap(betButtonOf(0));
    EXPECT_EQ(KEY_LAST_GLOBAL_BET_EVENT.get(), FIRST_EVENT + 1);
}

TEST_F(OnlineBetting, AClockBeforeTheFirstEventKeepsBettingClosedUntilItsWindow)
{
    // As a time reply from five minutes before the clock's reference instant, 15 September 2016, sets it.
    constexpr std::int64_t REFERENCE_INSTANT = 1473897600;
    // Puts the clock 300 seconds before instant zero. Event 1 opens at 600, so the countdown
    // starts near 900 seconds, and event 0 is not offered.
    reopen(REFERENCE_INSTANT - 300 - engine::utcSeconds());
    launchWith(100);
    open([] { Routes::gameMode(); });
    wait(1);
    EXPECT_TRUE(showsPart("Betting opens in: 1"));
    goByImage("ico_multy_mode@2x.png", TAG_STAGE_GLOBAL);
    wait(1);
    tapText("PLAY");
    ASSERT_EQ(tag(), TAG_STAGE_GLOBAL);

    const std::string prefix = "Opens in ";
    const auto shown = texts();
    const auto countdown =
        std::ranges::find_if(shown, [&](const std::string& text) { return text.starts_with(prefix); });
    ASSERT_NE(countdown, shown.end());
    const std::string time = countdown->substr(prefix.size());
    // The minutes here may have one digit or two, hence the search for the colon: "14:58" gives
    // 898.
    const int secondsToWindow = std::stoi(time) * 60 + std::stoi(time.substr(time.find(':') + 1));
    EXPECT_GT(secondsToWindow, 600);

    wait(secondsToWindow);
    goByText("PLAY", TAG_GAME_GLOBAL);
    wait(1);
    EXPECT_LE(secondsLeft(), 180);
    tap(betButtonOf(0));
    EXPECT_EQ(KEY_LAST_GLOBAL_BET_EVENT.get(), 1);
    EXPECT_EQ(balance(), 99);
}

TEST_F(OnlineBetting, NothingOpensBeforeTheFirstTickAndNoRaceRunsWithoutABet)
{
    launchWith(100);
    open([] { Routes::gameMode(); });
    tapImage("ico_multy_mode@2x.png");
    EXPECT_EQ(tag(), TAG_GAME_MODE);

    // The window is in its last second: one tick lets PLAY through, and the next closes the
    // betting.
    constexpr std::int64_t LAST_OPEN_SECOND = FIRST_EVENT * 600LL + 180;
    open([] { Routes::stageGlobal(FIRST_EVENT, LAST_OPEN_SECOND); });
    tapText("PLAY");
    EXPECT_EQ(tag(), TAG_STAGE_GLOBAL);
    wait(1);
    goByText("PLAY", TAG_GAME_GLOBAL);
    wait(1);
    EXPECT_TRUE(shows("Race starting") && showsPart("Betting has closed"));
    tap(betButtonOf(0));
    EXPECT_EQ(balance(), 100);
    goByText("OK", TAG_GAME_MODE);
}

TEST_F(OnlineBetting, TwoInstallationsSeeTheSameFieldAndWinner)
{
    const auto cardsAndWinner = [this]
    {
        launchWith(100);
        openBets();
        std::vector<std::string> seen;
        for (const auto& item : screen().texts)
            if (item.box.top() < 0.78)
                seen.push_back(item.name);
        tap(betButtonOf(0));
        waitForTag(TAG_GAME_RESULT1, 181);
        watchRace();
        goByImage(NEXT, TAG_GAME_RESULT2);
        seen.push_back(textBeside("1st"));
        return seen;
    };
    const std::vector<std::string> first = cardsAndWinner();
    ASSERT_GT(first.size(), 50);

    options.dataDirectory /= "other";
    options.seed = 99;
    // Sets the clock back to 60 seconds after the start, inside the same event's window: if 250
    // seconds have passed, it moves by -250 + 60 = -190.
    reopen(-(engine::utcSeconds() - options.utcStart) + 60);
    ASSERT_EQ(KEY_TOTAL_BETS_PLAYED.get(), 0);
    EXPECT_EQ(cardsAndWinner(), first);
}

} // namespace
