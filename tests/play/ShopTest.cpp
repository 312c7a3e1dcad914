#include "data/Keys.h"
#include "data/Text.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/support/PlayTest.h"

#include <algorithm>
#include <functional>

namespace
{
constexpr const char* SHOP_BUTTON = "btt_shop@2x.png";
constexpr const char* BACK_BUTTON = "btt_back@2x.png";
/// The shop's background, which laid over a host is dimmed into a veil.
constexpr const char* VEIL = "bg_game_play@2x.jpg";

struct Host
{
    const char* name;
    std::function<void()> route;
};

/// The screens that lay the shop over themselves.
const std::vector<Host> HOSTS{{"bet screen", [] { Routes::gameSolo(1, false, 0); }},
                              {"stable", [] { Routes::stable(); }}};

class ShopVisit : public PlayTest
{
protected:
    void SetUp() override { launchToHome(); }

    void openOver(const Host& host)
    {
        open(host.route);
        tapImage(SHOP_BUTTON);
        ASSERT_TRUE(isShopShowing()) << host.name;
    }

    bool isShopShowing() { return shows(text("shop_earn_coins")); }
    bool isProfileShowing() { return shows(text("user_profile")); }
    bool saysNoReward() { return shows(text("no_ads_popup_fail_message")); }

    /// From the shop in front.
    void skipAVideo()
    {
        tapText(text("watch_video_ad") + " 1");
        endVideo(false);
    }

    /// Whether the dialog shows, and its OK puts it away and leaves the shop in front.
    bool saysNoRewardUntilOk()
    {
        if (!saysNoReward())
            return false;
        tapText(text("ok"));
        return !saysNoReward() && isShopShowing();
    }

    /// Where the foremost of these images comes in drawing order.
    std::size_t drawnAt(const std::string& image)
    {
        const ScreenContents contents = screen();
        const auto& images = contents.images;
        const auto foremost =
            std::find_if(images.rbegin(), images.rend(), [&](const auto& item) { return item.name.ends_with(image); });
        EXPECT_NE(foremost, images.rend()) << image;
        return static_cast<std::size_t>(std::distance(foremost, images.rend()));
    }
};

TEST_F(ShopVisit, NothingOfTheHostAnswersUntilTheShopCloses)
{
    for (const Host& host : HOSTS)
    {
        openOver(host);
        EXPECT_LT(drawnAt("ico_money@2x.png"), drawnAt(VEIL)) << host.name << ": the status bar is not veiled";
        tapText(KEY_USER_NAME.get());
        EXPECT_FALSE(isProfileShowing()) << host.name;

        tapImage(BACK_BUTTON);
        ASSERT_FALSE(isShopShowing()) << host.name;
        tapText(KEY_USER_NAME.get());
        EXPECT_TRUE(isProfileShowing()) << host.name;
        tapImage("ico_user_profile_close@2x.png");
    }
}

TEST_F(ShopVisit, TheHostsDialogsStillComeInFront)
{
    openOver(HOSTS.front());
    wait(31);
    ASSERT_TRUE(showsPart("Betting has closed"));
    tapText(text("ok"));
    waitForTag(TAG_STAGE_SOLO, 1);
}

TEST_F(ShopVisit, ASkippedVideoSaysSoWhereverTheShopIs)
{
    const std::int32_t videos = KEY_VIDEOS_WATCHED_TODAY.get();
    open([] { Routes::shop(TAG_HOME, 0); });
    skipAVideo();
    EXPECT_TRUE(saysNoRewardUntilOk()) << "on its own";
    for (const Host& host : HOSTS)
    {
        openOver(host);
        skipAVideo();
        EXPECT_TRUE(saysNoRewardUntilOk()) << host.name;

        // No video can have been started from a closed shop: its dialog must not wait there for the next visit.
        tapImage(BACK_BUTTON);
        endVideo(false);
        tapImage(SHOP_BUTTON);
        EXPECT_FALSE(saysNoReward()) << host.name;
    }
    EXPECT_EQ(KEY_VIDEOS_WATCHED_TODAY.get(), videos + 3);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);
}
} // namespace
