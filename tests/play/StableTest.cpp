/*
 * Drives the stable, where teams are bought, trained and cooled off, along with the two markets
 * and the shop it leads to. Tests put teams, coins and cool-offs into the store, open the stable
 * through enterStable or visit, tap by caption, and then check texts, tints, bars, stored values
 * and recorded events. Teams are numbered from 1, while offers and stable pages count from 0.
 * Coins appear on screen with two zeros added, so 500 there stands for 5.
 */
#include "backend/SynchronisedClock.h"
#include "data/Teams.h"
#include "data/Text.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/system/Store.h"
#include "platform/ui/ProgressBar.h"
#include "shell/Routes.h"
#include "shell/Style.h"
#include "shell/Tags.h"
#include "stable/TeamHalf.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using namespace GameConstants;
using namespace testing;

namespace
{

constexpr const char* RACE_BUTTON = "btt_start_race@2x.png";
constexpr const char* BACK_BUTTON = "btt_back@2x.png";
constexpr const char* ARROW = "btt_arrow_next@2x.png";
constexpr Vec2 LEFT_ARROW{0.08, 0.5};
constexpr Vec2 RIGHT_ARROW{0.92, 0.5};

// Offer 0 is SUMMER with EMA, offer 6 SALLY with MIKE. Nothing is stored here: a test saves the
// pair itself.
Horse boughtPair(int offer)
{
    return Utils::getRaceHorse(MARKET_HORSE_OFFERS[offer].number, MARKET_JOCKEY_OFFERS[offer].number);
}

/// The nodes of one kind that are on screen, in drawing order.
template <typename Kind>
std::vector<const Kind*> onScreen()
{
    std::vector<const Kind*> found;
    for (const Appearance& appearance : director().look())
        if (const auto* node = dynamic_cast<const Kind*>(appearance.node))
            found.push_back(node);
    return found;
}

class StableTest : public PlayTest
{
protected:
    void enterStable(double coins)
    {
        KEY_COIN_BALANCE.set(coins);
        launchToHome();
        visit();
    }

    // Drops the events that opening caused, so a later takeEvents sees only what the test did.
    void visit()
    {
        open([] { Routes::stable(); });
        takeEvents();
    }

    // Dates the start back: 55 seconds ago with a length of 240 leaves 185. A negative secondsAgo
    // puts the start in the future.
    static void startCoolOff(int team, double secondsAgo, double length)
    {
        Utils::saveCoolOff(team, {Utils::getDiffSeconds() - secondsAgo, length});
    }

    /// Taps in the row of a caption, where its train button is.
    void tapTrain(const std::string& caption)
    {
        // The train buttons stand in one column, so whichever is found gives x, and the caption
        // gives y. At least one button must be on screen.
        tap({findImage("btt_train@2x.png").box.centre().x, findText(caption).box.centre().y});
    }

    /// Scrolls the market until the offer's card is in full view, and taps its buy button.
    void tapBuy(const std::string& name)
    {
        // Each drag moves the cards a little to the left, and the limit ends the search for a name
        // that is not on sale. The buy labels share one height, so whichever is found gives y.
        for (int drags = 0; drags < OFFER_COUNT && !(shows(name) && findText(name).box.right() < 0.85); ++drags)
        {
            drag({0.6, 0.5}, {0.5, 0.5});
            wait(1);
        }
        tap({findText(name).box.centre().x, findText(text("buy")).box.centre().y});
    }

    // Starts on the page of the slot to fill and ends back in the stable. The balance must cover
    // the price, as otherwise the dialog offers the shop in place of "acquire".
    void buy(const char* invitationKey, int marketTag, const std::string& name)
    {
        tapText(text(invitationKey));
        waitForTag(marketTag);
        tapBuy(name);
        tapText(text("acquire"));
        waitForTag(TAG_HORSE_RACE_HOME);
    }

    /// Waits for the guide's hand and taps under its fingertip.
    void followHand()
    {
        wait(3);
        tap(findImage("ico_tutorial_hand@2x.png").box.at(0.5, 1));
    }

    // RED marks a team that cannot race yet, WHITE one that can. BLACK means that no race button
    // was found, so it fails either expectation.
    static Color raceButtonTint()
    {
        for (const Appearance& appearance : director().look())
            if (const auto* sprite = dynamic_cast<const Sprite*>(appearance.node))
                if (sprite->getImage().ends_with(RACE_BUTTON))
                    return appearance.tint.color;
        return BLACK;
    }

    // Gives 0 when the tab is not there, which matches neither the dim value 160 nor OPAQUE.
    static int tabOpacity(int team)
    {
        for (const Appearance& appearance : director().look())
            if (const auto* label = dynamic_cast<const Label*>(appearance.node);
                label && label->getText() == printed("TEAM %d", team))
                return appearance.tint.opacity;
        return 0;
    }

    static std::vector<double> barPercents()
    {
        std::vector<double> percents;
        for (const ProgressBar* bar : onScreen<ProgressBar>())
            percents.push_back(bar->getPercent());
        return percents;
    }

    // Two bars must match, as each of the two cards carries one. The tolerance of 2 leaves room
    // for values such as 59 / 60 = 98.3 percent against 98.
    static Matcher<std::vector<const ProgressBar*>> hasCoolOffBars(double percent, Color colour)
    {
        constexpr int BAR_OPACITY = 200;
        return Contains(AllOf(Property(&ProgressBar::getPercent, DoubleNear(percent, 2)),
                              Property(&ProgressBar::getColor, colour),
                              Property(&ProgressBar::getOpacity, BAR_OPACITY)))
            .Times(2);
    }

    // Takes all waiting events, so two sounds cannot be checked by two calls in a row.
    bool hasPlayed(const std::string& sound)
    {
        return Value(takeEvents(), Contains(Event{"playEffect", {"sounds/" + sound}}));
    }
};

TEST_F(StableTest, TheTutorialLeadsToAHorseAJockeyAndTheRaces)
{
    // Just enough for SUMMER and EMA together, so the balance ends at 0.
    enterStable(60);
    KEY_RACE_TUTORIAL_PENDING.set(true);
    visit();

    for (const std::string& elsewhere : {text("add_a_jockey"), std::string("TEAM 2")})
        tapText(elsewhere);
    tapImage("btt_shop@2x.png");
    EXPECT_THAT(takeEvents(), IsEmpty());

    // Tip 8 leads to the horse market, where 9 shows; 10 and 11 do the same for the jockey, and 12
    // then leads on to the races.
    for (const auto& [stableTip, market, name] :
         {std::tuple{8, TAG_HORSE_MARKET, "SUMMER"}, std::tuple{10, TAG_JOCKEY_MARKET, "EMA"}})
    {
        waitForText(TUTORIAL_TEXTS[stableTip]);
        followHand();
        waitForTag(market);
        waitForText(TUTORIAL_TEXTS[stableTip + 1]);
        tapBuy(name);
        tapText(text("acquire"));
        waitForTag(TAG_HORSE_RACE_HOME);
    }
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);

    waitForText(TUTORIAL_TEXTS[12]);
    takeEvents();
    tapTrain("HORSE SKILL");
    EXPECT_THAT(takeEvents(), IsEmpty());
    followHand();
    EXPECT_TRUE(hasPlayed("h_sound_1.mp3"));
    EXPECT_EQ(tag(), TAG_RACE_SELECT);
}

TEST_F(StableTest, ATeamThatLacksAHorseHasADimTabAndNoGuide)
{
    Utils::saveRaceHorseNums(1, NO_NUMBER, MARKET_JOCKEY_OFFERS[0].number);
    Utils::saveRaceHorse(2, boughtPair(1));
    enterStable(0);
    KEY_RACE_TUTORIAL_PENDING.set(true);
    visit();

    EXPECT_EQ(tabOpacity(1), 160);
    EXPECT_EQ(tabOpacity(2), OPAQUE);
    EXPECT_EQ(tabOpacity(8), 160);
    for (const int tip : {8, 10, 12})
        EXPECT_FALSE(shows(TUTORIAL_TEXTS[tip])) << tip;

    tapText("TEAM 2");
    EXPECT_TRUE(shows(MARKET_HORSE_NAMES[1])) << "nothing holds the tabs back";
}

TEST_F(StableTest, AllEightSlotsCanBeFilled)
{
    enterStable(30'000);
    for (int page = 0; page < TEAM_COUNT; ++page)
    {
        tapText(printed("TEAM %d", page + 1));
        buy("add_a_jockey", TAG_JOCKEY_MARKET, MARKET_JOCKEY_NAMES[page]);
        EXPECT_EQ(raceButtonTint(), Colours::RED);
        buy("add_a_horse", TAG_HORSE_MARKET, MARKET_HORSE_NAMES[page]);
        EXPECT_EQ(raceButtonTint(), WHITE);

        EXPECT_THAT(texts(), IsSupersetOf({MARKET_HORSE_NAMES[page], MARKET_JOCKEY_NAMES[page]}));
        // The offer is counted from 0 and the slot from 1, so the first page reports "Jockey 0 for
        // slot 1".
        EXPECT_THAT(
            takeEvents("sendEvent"),
            ElementsAre(Event{"sendEvent", {"Buy Jockey", printed("Jockey %d for slot %d", page, page + 1), "", 0}},
                        Event{"sendEvent", {"Buy Horse", printed("Horse %d for slot %d", page, page + 1), "", 0}}));
    }

    relaunch();
    EXPECT_EQ(Utils::numOfHorseJockeyPairs(), TEAM_COUNT);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 30'000 - 19'410 - 9'900);
}

TEST_F(StableTest, PagesTurnByTabArrowAndSwipeButNotUnderADialog)
{
    for (int team = 1; team <= TEAM_COUNT; ++team)
        Utils::saveRaceHorse(team, boughtPair(team - 1));
    // Page 3 is team 4, whose horse is OBI. The moves then reach pages 4 and 5, page 7 by its tab,
    // and page 6 by the left arrow.
    KEY_STABLE_PAGE.set(3);
    enterStable(0);
    EXPECT_TRUE(shows("OBI"));

    tap(RIGHT_ARROW);
    EXPECT_TRUE(shows("QUBAR"));
    drag({0.6, 0.6}, {0.3, 0.6});
    EXPECT_TRUE(shows("CELERITY")) << "a swipe across the attribute list";
    tapText("TEAM 8");
    EXPECT_LT(findImage(ARROW).box.right(), 0.5);
    tap(LEFT_ARROW);
    EXPECT_TRUE(shows("SALLY"));

    tapTrain("TOP SPEED");
    tapText("TEAM 1");
    tap(LEFT_ARROW);
    drag({0.2, 0.3}, {0.4, 0.3});
    EXPECT_TRUE(shows("SALLY"));

    back();
    waitForTag(TAG_GAME_SELECT);
    visit();
    // Leaving by back forgets the page, so the next visit starts at team 1.
    EXPECT_TRUE(shows("SUMMER"));
}

TEST_F(StableTest, EveryAttributeTrainsAtItsPriceUpToMax)
{
    Horse pair = boughtPair(0);
    // The values sit just under their limits: 46 takes two trainings to 48, 15 one to 16, and the
    // skills one from 99 to 100.
    pair.topSpeed = 46;
    pair.averageSpeed = 15;
    pair.horseSkill = pair.jockeySkill = 99;
    pair.horseStrength = pair.jockeyStrength = pair.jockeyStamina = 73;
    Utils::saveRaceHorse(1, pair);
    // The sum of all eight prices, so the balance ends at 0 and shows as "000".
    enterStable(404'440);

    const std::pair<const char*, int> trainings[] = {
        {"TOP SPEED", 100'000}, {"TOP SPEED", 200'000},   {"AVG. SPEED", 100'000}, {"HORSE STRENGTH", 5},
        {"HORSE SKILL", 2950},  {"JOCKEY'S SKILL", 1475}, {"JOCKEY STRENGTH", 5},  {"JOCKEY STAMINA", 5},
    };
    for (const auto& [caption, price] : trainings)
    {
        SCOPED_TRACE(caption);
        const double before = KEY_COIN_BALANCE.get();
        // A marker that any new save request overwrites.
        KEY_REQ_SAVE_USER_DATA.set("unsent");
        EXPECT_TRUE(shows(printed("TRAIN: %d00 COINS", price)));

        tapTrain(caption);
        EXPECT_TRUE(showsPart(printed("for\n%d00 coins?", price)));
        tapText(text("train_team_button"));
        wait(1);

        EXPECT_EQ(KEY_COIN_BALANCE.get(), before - price);
        EXPECT_TRUE(hasPlayed("upgrade.mp3"));
        EXPECT_NE(KEY_REQ_SAVE_USER_DATA.get(), "unsent");
    }
    EXPECT_THAT(texts(), Contains("MAX").Times(7));
    EXPECT_THAT(texts(), IsSupersetOf({"48 Mph", "16 Mph", "000"}));
    EXPECT_FALSE(showsImage("btt_train@2x.png"));
}

TEST_F(StableTest, ATrainedRowLooksAsItWillOnTheNextVisit)
{
    Horse pair = boughtPair(0);
    pair.horseSkill = 60;
    Utils::saveRaceHorse(1, pair);
    enterStable(2000);

    tapTrain("HORSE SKILL");
    tapText(text("train_team_button"));
    wait(2);
    const std::vector<std::string> trainedTexts = texts();
    const std::vector<double> trainedBars = barPercents();
    EXPECT_THAT(trainedTexts, Contains("61%"));
    EXPECT_THAT(trainedBars, Contains(DoubleEq(61)));

    visit();
    EXPECT_EQ(texts(), trainedTexts);
    EXPECT_EQ(barPercents(), trainedBars);
}

TEST_F(StableTest, TrainingStartsFromAPairThatWasMergedInMeanwhile)
{
    Utils::saveRaceHorse(1, boughtPair(0));
    enterStable(1000);
    Horse better = boughtPair(6);
    // Replaces the stored pair behind the open page. The dialog must then price SALLY's top speed,
    // 500 coins, and the training must raise it from 36 to 37 Mph, leaving the other attributes as
    // they were saved.
    Utils::saveRaceHorse(1, better);

    tapTrain("TOP SPEED");
    EXPECT_TRUE(showsPart("for\n50000 coins?"));
    tapText(text("train_team_button"));

    ++better.topSpeed;
    EXPECT_EQ(Attributes(Utils::getTeam(1)), Attributes(better));
    EXPECT_THAT(texts(), IsSupersetOf({"SALLY", "MIKE", "37 Mph"}));
}

// After the plain cancel, each part lowers the balance to 9 between the dialog and its OK, so the
// price has to be checked again at the OK.
TEST_F(StableTest, NothingIsSoldOnCancelOrWhenTheBalanceFallsBeforeTheOk)
{
    const Horse pair = boughtPair(0);
    Utils::saveRaceHorse(1, pair);
    enterStable(100);
    startCoolOff(1, 0, 240);

    tapTrain("TOP SPEED");
    tapText(text("cancel"));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 100);

    tapTrain("TOP SPEED");
    KEY_COIN_BALANCE.set(9);
    tapText(text("train_team_button"));
    EXPECT_TRUE(shows(text("do_you_want_to_get_more")));
    tapText(text("cancel"));
    EXPECT_EQ(Attributes(Utils::getTeam(1)), Attributes(pair));

    KEY_COIN_BALANCE.set(100);
    tapImage(RACE_BUTTON);
    KEY_COIN_BALANCE.set(9);
    tapText("COOL-OFF");
    EXPECT_TRUE(showsPart("Cooling-Off"));
    EXPECT_EQ(Utils::getCoolOff(1).length, 240);

    KEY_COIN_BALANCE.set(120);
    open([] { Routes::horseMarket(2); });
    tapBuy("DANTON");
    KEY_COIN_BALANCE.set(9);
    tapText(text("acquire"));
    EXPECT_EQ(tag(), TAG_HORSE_MARKET);
    EXPECT_FALSE(Utils::getTeamNumbers(2).hasHorse());
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 9);
}

TEST_F(StableTest, TheFormShowsOnlyTheRacesRun)
{
    Horse pair = boughtPair(1);
    pair.recentForm = {RACE_WON, RACE_LOST, RACE_WON, RACE_WON, RACE_LOST};
    Utils::saveRaceHorse(1, pair);
    launchToHome();

    // Results beyond the races run are blanks: 3 races show the first three of the five stored,
    // and 7 races show all five.
    for (const auto& [racesRun, form] : {std::pair{0, ":  _ - _ - _ - _ - _"}, std::pair{3, ":  W - L - W - _ - _"},
                                         std::pair{7, ":  W - L - W - W - L"}})
    {
        KEY_TEAM_RACES_RUN[1].set(racesRun);
        visit();
        drag({0.5, 0.5}, {0.5, 0.7});
        EXPECT_THAT(texts(), IsSupersetOf({std::string(form), text("track_type_turf")}));
    }
}

TEST_F(StableTest, ACoolOffCountsDownFromRedToGreen)
{
    Utils::saveRaceHorse(1, boughtPair(0));
    enterStable(100);
    startCoolOff(1, 0, 60);

    waitForText("Ready in 00:59");
    // 59 of 60 seconds are left, 98.3 percent; further down, 3 of 60 make 5.
    EXPECT_THAT(onScreen<ProgressBar>(), hasCoolOffBars(98, {237, 38, 72}));
    EXPECT_EQ(raceButtonTint(), Colours::RED);

    waitForText("Ready in 00:03", 60);
    EXPECT_THAT(onScreen<ProgressBar>(), hasCoolOffBars(5, {68, 198, 72}));

    tapImage(RACE_BUTTON);
    EXPECT_TRUE(shows("Cool-Off team for 100 coins?"));
    // The cool-off runs out under the open dialog, so its OK has nothing left to sell.
    waitForText(text("team_ready_for_race"), 5);
    tapText("COOL-OFF");
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 100) << "paid for a cool-off that was over";
    EXPECT_EQ(raceButtonTint(), WHITE);
}

TEST_F(StableTest, TheTeamPageAndTheMarketsAreWideFromAWindowOf1340By1000)
{
    Utils::saveRaceHorse(1, boughtPair(0));
    constexpr double ROW_HEIGHT = 0.2 * 0.24153;
    // 1340 / 1000 = 1.34 counts as wide, and one pixel less as narrow. Narrow rows are 0.9 times
    // as high, about 0.0435 instead of 0.0483.
    for (const auto& [frame, isWide] : {std::pair{Size{1340, 1000}, true}, {Size{1339, 1000}, false}})
    {
        SCOPED_TRACE(frame.width);
        options.frameSize = frame;
        reopen();
        enterStable(0);
        EXPECT_NEAR(findImage("btt_train@2x.png").box.height(), (isWide ? 1 : 0.9) * ROW_HEIGHT, 1e-6);
        open([] { Routes::horseMarket(1); });
        EXPECT_NEAR(findImage("h&j_shop_item_card@2x.png").box.height(), isWide ? 0.54 : 0.56, 1e-6);
    }
}

TEST_F(StableTest, ACoolOffIsBoughtOffForItsOwnTeamOnly)
{
    for (const int team : {1, 2})
        Utils::saveRaceHorse(team, boughtPair(team));
    enterStable(20);
    for (const int team : {1, 2})
        startCoolOff(team, 55, 240);
    tapText("TEAM 2");

    waitForText("Ready in 03:03");
    tapText("Ready in 03:03");
    EXPECT_TRUE(shows("Cool-Off team for 1800 coins?"));
    tapText("COOL-OFF");

    // The price is a tenth of the seconds left: 183 cost 18.3, shown as 1800, and 20 - 18.3 = 1.7.
    EXPECT_NEAR(KEY_COIN_BALANCE.get(), 1.7, 1e-4);
    EXPECT_THAT(texts(), Contains(text("team_ready_for_race")).Times(2));
    EXPECT_EQ(raceButtonTint(), WHITE);
    tapText("TEAM 1");
    EXPECT_TRUE(showsPart("Ready in"));
}

TEST_F(StableTest, TheCountdownLeavesTheDatabaseAloneAndRedrawsOnceASecond)
{
    enterStable(0);
    for (int team = 1; team <= TEAM_COUNT; ++team)
    {
        Utils::saveRaceHorse(team, boughtPair(team - 1));
        startCoolOff(team, 0, 600);
    }
    visit();
    const auto rasters = []
    {
        director().draw();
        int count = 0;
        for (const Label* label : onScreen<Label>())
            count += label->getRasterCount();
        return count;
    };
    waitForText("Ready in 09:58");
    const int rastersBefore = rasters();
    const std::uint64_t queriesBefore = store().queryCount();

    // Ten steps of 0.25 seconds make 2.5 and cross two full seconds. Drawing after each step would
    // also expose a label that is rastered anew on every frame.
    for (int step = 0; step < 10; ++step)
    {
        wait(0.25);
        rasters();
    }
    EXPECT_EQ(rasters() - rastersBefore, 2 * 2) << "two cards, two seconds";
    EXPECT_EQ(store().queryCount(), queriesBefore);
}

TEST_F(StableTest, TheRaceButtonSendsAnIncompleteTeamToTheRightMarket)
{
    Utils::saveRaceHorseNums(2, NO_NUMBER, MARKET_JOCKEY_OFFERS[0].number);
    Utils::saveRaceHorseNums(3, MARKET_HORSE_OFFERS[0].number, NO_NUMBER);
    // A cool-off of length 0 is on record, which must not make the button of this incomplete team
    // look ready.
    Utils::saveCoolOff(3, {1, 0});
    enterStable(0);

    // Team 3 lacks a jockey, team 2 a horse and team 1 both; an empty team is sent to the horse
    // market first.
    for (const auto& [team, messageKey, market] : {std::tuple{3, "shop_acquire_jockey_step", TAG_JOCKEY_MARKET},
                                                   std::tuple{2, "shop_acquire_horse_step", TAG_HORSE_MARKET},
                                                   std::tuple{1, "shop_acquire_team_step", TAG_HORSE_MARKET}})
    {
        tapText(printed("TEAM %d", team));
        EXPECT_EQ(raceButtonTint(), Colours::RED) << "whether or not it has cooled off before";
        tapImage(RACE_BUTTON);
        EXPECT_TRUE(shows(text(messageKey)));
        tapText(text("acquire"));
        EXPECT_EQ(tag(), market);
        EXPECT_EQ(KEY_STABLE_PAGE.get(), team - 1);

        waitForTag(market);
        back();
        waitForTag(TAG_HORSE_RACE_HOME);
    }
}

TEST_F(StableTest, ADearPurchaseLeadsToTheShopAndBackToTheSameSlot)
{
    // Page 4 is slot 5, which the purchase must still fill after the detour through the shop.
    KEY_STABLE_PAGE.set(4);
    enterStable(39);
    tapText(text("add_a_horse"));
    waitForTag(TAG_HORSE_MARKET);

    tapBuy("SUMMER");
    EXPECT_TRUE(shows(text("do_you_want_more_coins", "horse")));
    tapText(text("shop"));
    waitForTag(TAG_SHOP);
    EXPECT_THAT(takeEvents(), Contains(Event{"sendEvent", {"Shop button clicked", "HorseMarket", "", 0}}));
    tapText(text("watch_video_ad") + " 1");
    endVideo(true);
    back();
    waitForTag(TAG_HORSE_MARKET);

    tapBuy("SUMMER");
    tapText(text("acquire"));
    waitForTag(TAG_HORSE_RACE_HOME);
    EXPECT_EQ(Utils::getTeamNumbers(5), (TeamNumbers{MARKET_HORSE_OFFERS[0].number, NO_NUMBER}));

    tapTrain("TOP SPEED");
    tapText(text("shop"));
    // From the stable the shop is laid over the page, so closing it uncovers SUMMER again.
    EXPECT_TRUE(shows(text("shop_earn_coins")));
    tapImage(BACK_BUTTON);
    EXPECT_FALSE(shows(text("shop_earn_coins")));
    EXPECT_TRUE(shows("SUMMER"));
}

TEST_F(StableTest, TheMarketSellsNothingTwiceNorUnderADialog)
{
    Utils::saveRaceHorse(7, boughtPair(1));
    enterStable(1000);
    open([] { Routes::jockeyMarket(1); });
    takeEvents();

    // Team 7 already holds HARRY, offer 1, so his buy button must not respond.
    tapBuy("HARRY");
    EXPECT_THAT(takeEvents(), IsEmpty());

    tapBuy("NICK");
    // This tap falls under NICK's dialog, so "acquire" still buys NICK, offer 3, for 300.
    tapBuy("EMA");
    tapText(text("acquire"));
    EXPECT_EQ(JOCKEY_HALF.offerHeldBy(1), 3);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 700);
}

TEST_F(StableTest, SurvivesNonsenseInTheStore)
{
    Horse pair = boughtPair(0);
    pair.topSpeed = 61;
    pair.averageSpeed = 17;
    pair.horseSkill = 3;
    pair.jockeySkill = 127;
    pair.jockeyStamina = 255;
    Utils::saveRaceHorse(1, pair);
    launchToHome();

    // The pages are one past the last, negative and huge, and all must fall back to team 1. Two
    // cool-offs start 500 seconds in the future and two have length 0, where a share of the length
    // would mean dividing by zero; all must count as over.
    for (const auto& [page, secondsAgo, length] :
         {std::tuple{8, -500.0, 240.0}, std::tuple{-1, 0.0, 0.0}, std::tuple{INT32_MAX, -500.0, 0.0}})
    {
        KEY_STABLE_PAGE.set(page);
        startCoolOff(1, secondsAgo, length);
        visit();
        EXPECT_THAT(texts(), IsSupersetOf({"SUMMER", "61 Mph", "TRAIN: 000 COINS", "Ready to race"}));
        // Six of the seven rows are at their limit; horse skill, at 3, is the one still on offer,
        // at price 0.
        EXPECT_THAT(texts(), Contains("MAX").Times(6));
        EXPECT_THAT(barPercents(), Each(AllOf(Ge(0), Le(100))));
        EXPECT_EQ(raceButtonTint(), WHITE);
    }
}

} // namespace
