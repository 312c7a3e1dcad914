/*
 * Checks the desktop's replacements for phone services, the video advertisement and the
 * notification, over a running game. The fixture launches the game to its home screen, and each
 * test calls the phone directly, lets time pass, and looks at the screen and the coin balance.
 */
#include "hosts/desktop/DesktopPhone.h"

#include "data/Keys.h"
#include "hosts/desktop/VideoPlaceholder.h"
#include "shell/Tags.h"
#include "tests/support/PlayTest.h"

namespace
{
/// The desktop's stand-ins, drawn over a game that the driver runs.
class DesktopStandIns : public PlayTest
{
protected:
    DesktopStandIns() { launchToHome(); }

    DesktopPhone phone{options.dataDirectory};
};
} // namespace

TEST_F(DesktopStandIns, AVideoCoversTheGameAndPaysOnceAtItsEnd)
{
    const double coins = KEY_COIN_BALANCE.get();
    phone.showChartboostVideo();
    // A second request while a video is showing must not lead to a second payment. The tap
    // afterwards lands on the covered play button and has to be swallowed.
    phone.showVungleVideo(true);
    tapImage("btt_play@2x.png");
    wait(VideoPlaceholder::SECONDS - 0.5);
    EXPECT_EQ(tag(), TAG_HOME);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), coins);

    // Long enough for two videos in a row, so a queued second one would have paid by now.
    wait(2 * VideoPlaceholder::SECONDS);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), coins + 5);
    EXPECT_FALSE(shows("Skip"));
    EXPECT_FALSE(phone.closeVideo());
}

TEST_F(DesktopStandIns, AVideoClosedEarlyPaysNothing)
{
    const double coins = KEY_COIN_BALANCE.get();
    phone.showChartboostVideo();
    // The two ways to close early, the button and closeVideo, are tried on one video each.
    tapText("Skip");
    phone.showVungleVideo(true);
    wait(1);
    EXPECT_TRUE(phone.closeVideo());

    wait(2 * VideoPlaceholder::SECONDS);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), coins);
    EXPECT_FALSE(shows("Skip"));
}

TEST_F(DesktopStandIns, NotificationsShowWhenDueUnlessReplacedOrCancelled)
{
    phone.scheduleNotification({.delaySeconds = 1, .message = "cancelled", .id = 1});
    // The cancelled notification has the id 1, so the 3 is not simply the id to cancel. The one
    // scheduled later with id 3 is unaffected.
    phone.cancelNotification(3);
    phone.scheduleNotification({.delaySeconds = 1, .message = "replaced", .id = 2});
    phone.scheduleNotification({.delaySeconds = 10, .message = "once", .id = 2});
    phone.scheduleNotification({.delaySeconds = 10, .message = "again", .repeatSeconds = 20, .id = 3});

    std::vector<std::pair<int, std::string>> shown;
    for (int second = 2; second <= 44; second += 5)
    {
        // The waits add up to the loop's second: 2, 7, 12 and so on. Both remaining messages are
        // due at 10, but they appear one after the other, at 12 and 17. The repeat due at 30 is
        // seen at 32.
        wait(second == 2 ? 2 : 5);
        for (const char* message : {"cancelled", "replaced", "once", "again"})
            if (shows(message))
                shown.emplace_back(second, message);
    }
    using testing::Pair;
    EXPECT_THAT(shown, testing::ElementsAre(Pair(12, "once"), Pair(17, "again"), Pair(32, "again")));
}
