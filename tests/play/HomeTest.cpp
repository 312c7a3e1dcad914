/*
 * Plays through the home screen and the screens reached from it: offers, credits, shop, profile
 * and settings. Tests set the stored keys first and then arrive, because the home screen decides
 * on its offers when it is opened. What the player would notice is read from the screen, and what
 * reaches the system is read from the recorded events. Taking events also clears them, so each
 * check sees only what happened since the last one.
 */
#include "backend/SynchronisedClock.h"
#include "data/Coins.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "platform/system/Audio.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/support/ScriptedPlayTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace
{
constexpr double DAY = 86400;

class Home : public ScriptedPlayTest
{
protected:
    void SetUp() override
    {
        launchToHome();
        arrive();
    }

    void arrive()
    {
        // Drops the events of the launch or the previous visit, so that a test sees only those of
        // this arrival.
        takeEvents();
        open(Routes::home);
        wait(0.6);
    }

    /// Arrives on the same second of the clock that the last offers are dated from.
    void arriveAfter(double sinceDailyBonus, double sinceVideoOffer)
    {
        // Runs frames until the clock's value changes, so that nearly a whole second is left for
        // the steps below. Otherwise it could turn in between, and an offer dated 21600 seconds
        // ago would count as 21601.
        for (const double second = Utils::getDiffSeconds(); Utils::getDiffSeconds() == second;)
            runFrame();
        KEY_LAST_DAILY_BONUS_TIME.set(Utils::getDiffSeconds() - sinceDailyBonus);
        KEY_LAST_EARN_COINS_POPUP_TIME.set(Utils::getDiffSeconds() - sinceVideoOffer);
        arrive();
    }

    void enter(const char* buttonImage, int sceneTag)
    {
        tapImage(buttonImage);
        waitForTag(sceneTag, 1);
        wait(0.6);
    }
};

TEST_F(Home, MakesAtMostOneOfferAndOnlyWhenItIsDue)
{
    struct Case
    {
        double sinceDailyBonus;
        double sinceVideoOffer;
        int videos;
        double coins;
        std::string offer;
    };
    // Each limit is tried on both sides. The bonus needs more than a day. The video offer needs
    // more than 21600 seconds, fewer than 11 videos and fewer than 100 coins, and the last three
    // rows each miss just one of these.
    for (const Case& arrival : std::vector<Case>{{DAY + 1, DAY, 11, 0, "daily_bonus"},
                                                 {DAY, 21601, 10, 99, "earn_coins_popup_title"},
                                                 {DAY, 21600, 10, 99, ""},
                                                 {DAY, 21601, 11, 99, ""},
                                                 {DAY, 21601, 10, 100, ""}})
    {
        KEY_VIDEOS_WATCHED_TODAY.set(arrival.videos);
        KEY_COIN_BALANCE.set(arrival.coins);
        arriveAfter(arrival.sinceDailyBonus, arrival.sinceVideoOffer);
        for (const char* offer : {"daily_bonus", "earn_coins_popup_title"})
            EXPECT_EQ(shows(text(offer)), offer == arrival.offer) << offer << ' ' << arrival.coins;
        // The arrival that brings the daily bonus also starts the count of videos afresh.
        EXPECT_EQ(KEY_VIDEOS_WATCHED_TODAY.get(), arrival.offer == "daily_bonus" ? 0 : arrival.videos);
    }
}

TEST_F(Home, DailyBonusPaysAndCountsItsDayOnceAndRemindsRegularPlayersMoreOften)
{
    // From the tenth day on, the reminder repeats daily instead of every second day.
    for (const auto& [daysPlayed, repeatSeconds] : {std::pair{9, 172800L}, {10, 86400L}})
    {
        KEY_DAYS_PLAYED.set(daysPlayed);
        arriveAfter(DAY + 1, 0);
        const Event reminder{"scheduleLocalNotification",
                             {86400L, text("daily_bonus_notification"), text("daily_bonus"), "", repeatSeconds, 400L}};
        // The old reminders are cancelled first, so that repeated visits do not pile them up.
        EXPECT_THAT(takeEvents(), ElementsAre(Event{"unscheduleAllLocalNotifications"}, reminder,
                                              Event{"setScreenName", {"HomeScene"}}));

        // Put away with the back key, the bonus is offered again on the next visit, and the day is not counted twice.
        back();
        arrive();
        EXPECT_TRUE(shows(text("daily_bonus")));
        EXPECT_EQ(KEY_DAYS_PLAYED.get(), daysPlayed);
    }

    // The bonus dialog is open and holds back the shop button, or the claim below could not be
    // found.
    tapImage("btt_shop@2x.png");
    // The place is looked up once, so the second tap lands there even if the button has gone. It
    // must neither pay nor count again.
    const engine::Vec2 claim = findText(text("claim")).box.centre();
    tap(claim);
    tap(claim);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 10);
    // The loop left 10 days stored. It is the claim that adds one, not the visit.
    EXPECT_EQ(KEY_DAYS_PLAYED.get(), 11);
    const auto saves = backend.requestsFor("SaveUserData");
    ASSERT_THAT(saves, SizeIs(1));
    EXPECT_THAT(saves[0].field("jsondata"), HasSubstr(R"("NoOfDaysPlayed":11.0)"));
    arrive();
    EXPECT_FALSE(shows(text("daily_bonus")));
}

TEST_F(Home, VideoOfferComesBackUnlessItWasAnswered)
{
    arriveAfter(0, DAY);
    // The back key is not an answer, so the next arrival makes the offer again and there is
    // something to cancel.
    back();
    arrive();
    tapText(text("cancel"));
    EXPECT_THAT(takeEvents("showVideoAd"), IsEmpty());
    arrive();
    EXPECT_FALSE(shows(text("earn_coins_popup_title")));

    arriveAfter(0, DAY);
    tapText(text("earn_coins_popup_button"));
    EXPECT_THAT(takeEvents("showVideoAd"), SizeIs(1));
    // The video counts towards the day's limit as soon as it is asked for.
    EXPECT_EQ(KEY_VIDEOS_WATCHED_TODAY.get(), 1);
    arrive();
    EXPECT_FALSE(shows(text("earn_coins_popup_title")));
}

TEST_F(Home, BackKeyAsksBeforeQuitting)
{
    back();
    tapText(text("cancel"));
    EXPECT_FALSE(hasQuit());
    back();
    tapText(text("exit"));
    EXPECT_TRUE(hasQuit());
}

TEST_F(Home, ModeChoiceLetsOnlyTheTaughtModeThrough)
{
    struct Case
    {
        bool teachesBetting;
        bool teachesRacing;
        const char* poster;
        bool responds;
    };
    constexpr const char* RACE = "race_mode_selectio@2x.png";
    constexpr const char* BET = "bet_mode_selectio@2x.png";
    // While both lessons are pending only betting responds. Once it is done only racing does, and
    // after that both do.
    for (const Case& choice : {Case{true, true, RACE, false},
                               {true, true, BET, true},
                               {false, true, RACE, true},
                               {false, true, BET, false},
                               {false, false, RACE, true},
                               {false, false, BET, true}})
    {
        KEY_BET_TUTORIAL_PENDING.set(choice.teachesBetting);
        KEY_RACE_TUTORIAL_PENDING.set(choice.teachesRacing);
        open(Routes::gameSelect);
        tapImage(choice.poster);
        // This compares pointers, not letters. It works because the cases use the same constants,
        // so a poster written out as a new literal would not match.
        const int destination = choice.poster == RACE ? TAG_HORSE_RACE_HOME : TAG_GAME_MODE;
        EXPECT_EQ(tag(), choice.responds ? destination : TAG_GAME_SELECT) << choice.poster << choice.teachesBetting;
    }
}

TEST_F(Home, CreditsGiftWaitsUntilItIsClaimedAndPaysOnce)
{
    enter("btt_credits@2x.png", TAG_CREDITS);
    tapImage("btt_menu_settings@2x.png");
    EXPECT_TRUE(showsImage("close.png")) << "a dialog does not hold back the status bar";
    // Leaves without claiming, so nothing is paid and the gift must be there again on the next
    // visit.
    back();
    waitForTag(TAG_HOME, 1);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);

    enter("btt_credits@2x.png", TAG_CREDITS);
    tapText(text("claim"));
    EXPECT_FALSE(shows("Music"));
    // The gift has gone by now, so the list can be dragged until the lines further down come into
    // view.
    drag({0.5, 0.2}, {0.5, 0.6});
    EXPECT_TRUE(shows("Music"));

    open(Routes::credits);
    wait(0.6);
    EXPECT_FALSE(shows(text("claim")));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 10);
}

TEST_F(Home, ShopAlternatesVideoNetworksUpToTheDailyLimit)
{
    // Two below the limit of 11, so that the taps that follow use up the day.
    KEY_VIDEOS_WATCHED_TODAY.set(9);
    enter("btt_shop@2x.png", TAG_SHOP);
    tapText("Watch video 1");
    tapText("Watch video 1");
    EXPECT_THAT(takeEvents(),
                IsSupersetOf({Event{"preLoadVideoAd"}, Event{"showVideoAd"}, Event{"ShowVideoVungle", {true}}}));
    // Asking for a video pays nothing by itself.
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);

    tapText("Watch video 2");
    waitForTag(TAG_HOME, 1);
    enter("btt_shop@2x.png", TAG_SHOP);
    // The button now says that there are no videos. A tap on it must neither leave the shop nor
    // start one.
    tapText(text("no_video_ad"));
    EXPECT_EQ(tag(), TAG_SHOP);
    // Covers everything since the events were last taken, so the second video did not go through
    // this call either.
    EXPECT_THAT(takeEvents("showVideoAd"), IsEmpty());
    EXPECT_EQ(KEY_VIDEOS_WATCHED_TODAY.get(), 11);
}

TEST_F(Home, ShopPaysForSharingOnce)
{
    enter("btt_shop@2x.png", TAG_SHOP);
    tapText(text("share_game"));
    // Amounts are shown a hundredfold: the 20 coins checked below appear as 2000.
    waitForText("2000", 1);
    // The button can still be tapped while the shop is about to close, but must not share or pay a
    // second time.
    tapText(text("share_game"));
    waitForTag(TAG_HOME, 1);
    EXPECT_THAT(takeEvents("goToSharePage"), SizeIs(1));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 20);

    enter("btt_shop@2x.png", TAG_SHOP);
    EXPECT_FALSE(shows(text("share_game")));
}

TEST_F(Home, ShopGoesBackByItsOpener)
{
    // Most openers get the player back themselves. The global stage and the race selection lead
    // one screen further back instead.
    for (const auto& [opener, destination] : {std::pair{TAG_HOME, TAG_HOME},
                                              {TAG_STAGE_SOLO, TAG_STAGE_SOLO},
                                              {TAG_STAGE_GLOBAL, TAG_GAME_MODE},
                                              {TAG_RACE_SELECT, TAG_HORSE_RACE_HOME},
                                              {TAG_HORSE_MARKET, TAG_HORSE_MARKET},
                                              {TAG_JOCKEY_MARKET, TAG_JOCKEY_MARKET}})
    {
        // The copy gives the route its own value, independent of the loop.
        open([from = opener] { Routes::shop(from, 3); });
        back();
        EXPECT_EQ(tag(), destination) << opener;
    }
}

TEST_F(Home, ProfileShowsTheStoredStandingAndCutsTheNameBetweenCharacters)
{
    // Seven characters in 13 bytes. After the single-byte a, a cut at any even number of bytes
    // would split an é.
    KEY_USER_NAME.set("aéééééé");
    KEY_EXPERIENCE.set(835);
    KEY_TROPHIES.set(2400);
    KEY_TOTAL_BETS_WON.set(17);
    KEY_TOTAL_RACES_WON.set(23);
    KEY_BEST_BET_PRIZE.set(5);
    arrive();

    tapText("aéééééé");
    // The name is cut to six characters. The experience of 835 appears as 2 and 35, and the best
    // bet of 5 coins as 500.
    EXPECT_THAT(texts(), IsSupersetOf({"aééééé", "2", "35", "2400", "17", "23", "500", "0", "TAG: 1001"}));
    EXPECT_TRUE(showsImage("trophy_gold@2x.png"));
    tapImage("ico_user_profile_close@2x.png");
    EXPECT_FALSE(shows(text("user_profile")));
}

TEST_F(Home, ProfileKeepsHugeStoredFiguresToTheirPlaces)
{
    const std::string id(60, '8');
    KEY_USER_ID.set(id);
    KEY_BEST_BET_PRIZE.set(1e300);
    KEY_BEST_RACE_PRIZE.set(1e30);
    // The shapes range from 4:3 to 20:9, since the room for the figures depends on the frame.
    for (const engine::Size frame : {engine::Size{480, 320}, {1024, 768}, {1280, 720}, {2400, 1080}})
    {
        SCOPED_TRACE(frame.width);
        options.frameSize = frame;
        // The new frame size takes effect only with a launch, and the stored figures outlast it.
        relaunch();
        arrive();
        tapText("Tester");

        const engine::Rect panel = findImage("bg_user_profile@2x.png").box;
        // Cutting a box down to the panel leaves it unchanged only if it lies wholly inside.
        const auto isInside = [&](const engine::Rect& box) { return panel.intersection(box) == box; };
        for (const auto& [caption, figure] :
             {std::pair{"user_profile_highest_bet_prize_winning", Utils::coinsText(1e300)},
              {"user_profile_highest_race_prize_winning", Utils::coinsText(1e30)}})
        {
            SCOPED_TRACE(caption);
            const engine::Rect value = findText(figure).box;
            // The caption has to end before its figure begins, so the two never overlap.
            EXPECT_LE(findText(text(caption)).box.right(), value.left());
            EXPECT_TRUE(isInside(value));
        }
        EXPECT_TRUE(isInside(findText("TAG: " + id).box));
    }
}

TEST_F(Home, SettingsSwitchesActAtOnceAndOutlastTheLaunch)
{
    const Event click{"playEffect", {"sounds/btt_click.mp3"}};
    tapImage("btt_settings@2x.png");
    // A switch that has been tapped no longer shows this picture, so index 0 means the next one
    // still on at each tap.
    tapImage("settings_on@2x.png", 0);
    EXPECT_EQ(engine::audio().currentMusic(), "");
    takeEvents();
    tapImage("settings_on@2x.png", 0);
    tapImage("settings_on@2x.png", 0);
    // Two taps but only one click: the first of them turns the sounds off, so the second is silent
    // and just cancels the reminders.
    EXPECT_THAT(takeEvents(), ElementsAre(click, Event{"unscheduleAllLocalNotifications"}));

    relaunch();
    waitForTag(TAG_HOME);
    wait(0.6);
    EXPECT_THAT(takeEvents("playMusic"), IsEmpty());
    tapImage("btt_settings@2x.png");
    EXPECT_FALSE(showsImage("settings_on@2x.png"));
    // The first switch is the music again, which starts at once without another launch.
    tapImage("settings_off@2x.png", 0);
    EXPECT_EQ(engine::audio().currentMusic(), "sounds/game_bg.mp3");
}

TEST_F(Home, SettingsKeepTouchesOnlyFromWhatTheirPanelHides)
{
    open(Routes::gameSelect);
    wait(0.6);
    tapImage("btt_menu_settings@2x.png");
    // The poster lies under the open panel, so the tap must not choose a mode.
    tapImage("race_mode_selectio@2x.png");
    EXPECT_EQ(tag(), TAG_GAME_SELECT);
    // The back button lies outside the panel and keeps working while the settings are open.
    tapImage("btt_back@2x.png");
    EXPECT_EQ(tag(), TAG_HOME);
}
} // namespace
