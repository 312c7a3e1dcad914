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

} // namespace
