/*
 * Launches the whole game and checks what start-up sets and how a video reward is paid. The tests
 * change options or stored keys, launch or relaunch, and then look at the screen, the keys and the
 * events that were noted.
 */
#include "app/AppActivity.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "platform/scene/Director.h"
#include "platform/system/Store.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/support/PlayTest.h"

using StartUp = PlayTest;
using VideoReward = PlayTest;

TEST_F(StartUp, TheContentScaleFollowsTheFrameHeightAlone)
{
    // The heights sit on either side of the limits 320 and 768. The first frame is 2000 wide and
    // still gets scale 1, which shows that the width plays no part.
    const std::vector<std::pair<engine::Size, double>> cases{
        {{2000, 320}, 1}, {{480, 321}, 1024.0 / 480}, {{1024, 768}, 1024.0 / 480}, {{1024, 769}, 2048.0 / 480}};
    for (const auto& [frame, scale] : cases)
    {
        options.frameSize = frame;
        relaunch();
        EXPECT_DOUBLE_EQ(engine::director().getView().getContentScale(), scale) << frame.height;
    }
}

TEST_F(StartUp, ALaunchArmsTheFirstConnectButARestartDoesNot)
{
    // The launch has armed the flag, so it is cleared by hand; otherwise the restart could not be
    // seen to leave it alone.
    launchToHome();
    KEY_MULTIPLAYER_FIRST_CONNECT.set(false);
    AppActivity::exitGameLayer(false);
    waitForTag(TAG_HOME);
    EXPECT_FALSE(KEY_MULTIPLAYER_FIRST_CONNECT.get());

    relaunch();
    EXPECT_EQ(tag(), TAG_SPLASH);
    EXPECT_TRUE(KEY_MULTIPLAYER_FIRST_CONNECT.get());
}

TEST_F(StartUp, AnInstallationKeepsItsHash)
{
    launch();
    const std::string hash = engine::store().get(KEY_SYSTEM_HASH);
    EXPECT_THAT(hash, testing::MatchesRegex("[0-9a-f]{32}"));

    // With another seed a newly drawn hash would differ, so an equal one must come from the store.
    options.seed = 2;
    relaunch();
    EXPECT_EQ(engine::store().get(KEY_SYSTEM_HASH), hash);
}

TEST_F(VideoReward, IsStoredAtOnceAndThenCelebrated)
{
    KEY_COIN_BALANCE.set(12);
    launchToHome();
    takeEvents();
    endVideo(true);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 17);

    // The balance was already 12 + 5 = 17 before this wait, and it is shown as 1700. The last
    // check proves that the celebration does not pay a second time.
    waitForText("1700");
    EXPECT_THAT(takeEvents(), testing::Contains(Event{"playEffect", {"sounds/coin.mp3"}}));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 17);
}

TEST_F(VideoReward, ASkippedVideoOnlyShowsTheScreensDialog)
{
    launchToHome();
    endVideo(false);
    EXPECT_TRUE(shows(text("no_ads_popup_fail_message")));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);
}

TEST_F(VideoReward, IsPaidQuietlyWhereNoScreenCanShowIt)
{
    // In turn: a logo still to be built, the logo itself, and a bare scene that is none of the
    // game's screens.
    const std::vector<std::function<void()>> places{
        [] { Routes::logo(); }, // Asked for, and not yet built.
        [this] { open([] { Routes::logo(); }); },
        [this] { open([] { showScene(std::make_unique<engine::Scene>()); }); },
    };
    launch();
    for (const auto& goThere : places)
    {
        // The reset makes each place start from 0, so 5 at the end means that the skipped video
        // paid nothing and the watched one paid once.
        KEY_COIN_BALANCE.set(0);
        goThere();
        takeEvents();
        endVideo(false);
        endVideo(true);
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 5);
        EXPECT_THAT(takeEvents(), testing::IsEmpty());
    }
}
