/*
 * Drives single widgets on an almost empty screen and checks what a player would see, hear and be
 * able to tap. Each test opens a fresh stage, acts by taps, drags and the back key, then reads the
 * texts, images and events that result. Events pile up until they are taken, so a count of sound
 * effects covers everything since the last take. Animations move only as frames are run, which
 * makes the waits part of what is checked.
 */
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "shell/Screen.h"
#include "shell/screens/Shop.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/PageSlider.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/TrackInfo.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace
{
/// A screen with nothing but a status bar, which notes the dialogs that are confirmed on it.
class Stage : public Screen
{
public:
    Stage() : Screen(TAG_GAME_SOLO) {}

    using Screen::showTutorial;
    // Notes whether the screen can be clicked at the very moment of the call, which shows if the
    // popup had closed by then.
    void onPopupConfirmed(POPUP_ID id) override { confirmed.emplace_back(id, isClickable()); }

    std::vector<std::pair<POPUP_ID, bool>> confirmed;

protected:
    void build() override { addStatusBar(); }
};

class Widgets : public PlayTest
{
protected:
    Stage& openStage()
    {
        // The events of the opening are thrown away, so that a test counts only those it causes
        // itself.
        open([] { showScene(makeScene<Stage>()); });
        takeEvents();
        return static_cast<Stage&>(*Screen::running());
    }

    /// The values that one of the status bar's texts goes through in a second.
    std::vector<std::string> countOf(std::size_t index)
    {
        // Only changes are added, so a text that stands still for the whole second gives a single
        // value. The text is read before each frame, so a change made by the sixtieth frame shows
        // up in the next call.
        std::vector<std::string> values{texts().at(index)};
        for (int frame = 0; frame < 60; ++frame, runFrame())
            if (texts().at(index) != values.back())
                values.push_back(texts().at(index));
        return values;
    }
};

TEST_F(Widgets, StatusBarCountsUpToWhatIsStored)
{
    Stage& stage = openStage();
    KEY_EXPERIENCE.set(999);
    KEY_TROPHIES.set(INT32_MAX);
    KEY_COIN_BALANCE.set(7);

    // 999 points read as 2 in the first text and 199 in the second. The count goes up in quarters
    // with the fraction cut off: 49.75 shows as 49 and 99.5 as 99.
    Utils::updateExperienceDelayed(stage);
    EXPECT_THAT(countOf(1), ElementsAre("0", "49", "99", "149", "199"));
    EXPECT_EQ(texts().front(), "2");
    Utils::updateTrophyDelayed(stage);
    EXPECT_THAT(countOf(2), ElementsAre("0", "536870911", "1073741823", "1610612735", "2147483647"));
    Utils::updateCoinBalanceDelayed(stage, 1);
    // The delay of 1 uses up this first second, so the count can be seen only in the next one. A
    // stored 7 is shown as 700.
    EXPECT_THAT(countOf(3), ElementsAre("000"));
    EXPECT_THAT(countOf(3), ElementsAre("000", "300", "400", "600", "700"));
}

TEST_F(Widgets, CoinBlastEndsInTheNewBalanceAndLeavesNoCoinBehind)
{
    Stage& stage = openStage();
    const std::size_t imagesBefore = screen().images.size();
    KEY_COIN_BALANCE.set(5);
    Utils::runCoinBlastAnim(stage);
    wait(0.3);
    EXPECT_THAT(screen().images, SizeIs(imagesBefore + 48));
    EXPECT_THAT(takeEvents("playEffect"), SizeIs(2));
    // The old balance still shows 2.3 seconds into the blast. By 3.4 seconds the new one has
    // replaced it and the 48 added images are gone.
    wait(2);
    EXPECT_TRUE(shows("000"));
    wait(1.1);
    EXPECT_TRUE(shows("500"));
    EXPECT_THAT(screen().images, SizeIs(imagesBefore));
}

TEST_F(Widgets, PopupClosesBeforeItTellsItsOwnerTheIdItHasThen)
{
    Stage& stage = openStage();
    Popup& popup = stage.addPopup(POPUP_ACQUIRE_HORSE);
    wait(0.6);
    popup.show("A horse?");
    EXPECT_FALSE(stage.isClickable(/*passesTutorial=*/true));
    tapText(text("cancel"));
    popup.show();
    back();
    EXPECT_TRUE(stage.isClickable());
    EXPECT_THAT(stage.confirmed, IsEmpty());

    // The id changes after the popup was made, so the popup has to read it when it is confirmed
    // and not keep the one it was created with.
    popup.id = POPUP_ACQUIRE_JOCKEY;
    popup.show("A jockey?");
    EXPECT_TRUE(shows("A jockey?"));
    tapText(text("acquire"));
    EXPECT_THAT(stage.confirmed, ElementsAre(std::pair{POPUP_ACQUIRE_JOCKEY, true}));
}

TEST_F(Widgets, PagesChangeByTabArrowAndSwipeWhileTheGateIsOpen)
{
    Stage& stage = openStage();
    bool isOpen = true;
    auto& pages = stage.add<PageSlider>(
        {}, stage, PageSlider::Setup{.tabs = {{"A", 0.2}, {"B", 0.4}, {"C", 0.6}}, .gate = [&] { return isOpen; }});
    pages.page(1).add<Label>({.at = Layout::screen().centre()}, "second page", Fonts::BOLD, 10);
    const auto pageAfterDrag = [&](Vec2 travel)
    {
        drag({0.5, 0.3}, Vec2{0.5, 0.3} + travel);
        return pages.getCurrentPage();
    };

    // Three drags that must not turn the page: one to the right on the first page, one that is too
    // short, and one that goes 0.1 across but 0.6 along the other axis.
    EXPECT_EQ(pageAfterDrag({0.3, 0}), 0);
    EXPECT_EQ(pageAfterDrag({-0.049, 0}), 0);
    EXPECT_EQ(pageAfterDrag({-0.1, 0.6}), 0);
    EXPECT_EQ(pageAfterDrag({-0.4, 0}), 1);
    EXPECT_TRUE(shows("second page"));

    tapText("C");
    EXPECT_FALSE(shows("second page"));
    EXPECT_EQ(pageAfterDrag({-0.4, 0}), 2);
    EXPECT_LT(findImage("btt_arrow_next@2x.png").box.right(), 0.5);
    EXPECT_NEAR(findImage(Art::GOLD_GLOW).box.centre().x, 0.6, 1e-6);
    tapImage("btt_arrow_next@2x.png");
    EXPECT_EQ(pages.getCurrentPage(), 1);
    // The two effects belong to the taps on the tab and the arrow, so the swipe that turned a page
    // before them made no sound.
    EXPECT_THAT(takeEvents("playEffect"), SizeIs(2));

    // Page 1 lies in the middle, so the tab and the swipe to the right would both lead to page 0
    // if the gate did not hold them.
    isOpen = false;
    tapText("A");
    tapImage("btt_arrow_next@2x.png");
    EXPECT_EQ(pageAfterDrag({0.3, 0}), 1);
    EXPECT_THAT(takeEvents("playEffect"), IsEmpty());
}

TEST_F(Widgets, ShopOverlayCoversItsHostAndCountsUpTheHostsCoins)
{
    Stage& stage = openStage();
    int presses = 0;
    stage.add<Button>({.at = Layout::screen().at(0.95, 0.5), .width = 20, .z = 5}, Art::CLOSE_BUTTON,
                      [&] { ++presses; });
    stage.addOverlay(Shop::CLOSED_Z, Shop::getNode(stage.getTag())).open();

    // The host's button wears the same picture, so this tap would press it if the shop let touches
    // through. The same tap counts once the shop is closed.
    tapImage(Art::CLOSE_BUTTON);
    tapText(text("share_game"));
    tapImage(Art::BACK_BUTTON);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(shows(text("shop")));
    // The shop is gone by now, so the sum has to appear in the host's own status bar.
    waitForText("2000", 1);
    tapImage(Art::CLOSE_BUTTON);
    EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, CaptionButtonKeepsItsCaptionOnItsOwnDisabledPicture)
{
    constexpr auto NORMAL = "BetLobby/btt_bet@2x.png";
    constexpr auto DISABLED = "BetLobby/btt_place_bet@2x.png";
    int presses = 0;
    auto& button = openStage().add<CaptionButton>({.at = Layout::screen().centre(), .size = {60, 20}, .z = 5}, NORMAL,
                                                  "BetLobby/btt_bet_on@2x.png", "Bet", 8, [&] { ++presses; });
    button.setDisabledImage(DISABLED);
    button.setCaption("Placed");
    button.setEnabled(false);
    EXPECT_TRUE(showsImage(DISABLED));
    EXPECT_FALSE(showsImage(NORMAL));
    tapText("Placed");
    EXPECT_EQ(presses, 0);

    button.setEnabled(true);
    EXPECT_FALSE(showsImage(DISABLED));
    tapText("Placed");
    EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, TrackInfoDescribesItsTrackAndHearsTheBackKeyOnlyWhileShown)
{
    TrackInfo& info = openStage().addOverlay(6, TrackInfo::getNode({TRACK_DIRT, LANDSCAPE_UP_HILL, DISTANCE_LONG}));
    wait(0.6);
    back();
    EXPECT_THAT(takeEvents(), IsEmpty());

    info.show();
    EXPECT_TRUE(showsImage("thumb_dirt_track@2x.png"));
    // The status bar adds texts of its own, so only the presence of these three is asked for.
    EXPECT_THAT(texts(), IsSupersetOf({":     Dirt", ":     Uphill", ":     Long"}));
    back();
    EXPECT_FALSE(info.isVisible());
}

TEST_F(Widgets, GuideKeepsEveryTipInItsBoxOnEveryShapeOfScreen)
{
    for (const Size frame : {Size{480, 320}, {1024, 768}, {1280, 720}, {2400, 1080}})
    {
        options.frameSize = frame;
        relaunch();
        Stage& stage = openStage();
        for (const char* tip : GameConstants::TUTORIAL_TEXTS)
        {
            stage.showTutorial("Tutorial/character_design_hi.png", tip);
            wait(2.6);
            const Rect words = findText(tip).box;
            // The overlap is as tall as the words only if no line sticks out above or below the
            // box. The width is not compared.
            EXPECT_NEAR(words.intersection(findImage(Art::TIP_BOX).box).height(), words.height(), 1e-9) << tip;
        }
    }
}
} // namespace
