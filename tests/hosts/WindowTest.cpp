/*
 * Plays one session from outside: xdotool moves the pointer and presses keys on the test's own X
 * server, while the texts on the screen tell the test where to click and when to go on. The test
 * runs frames only inside runUntil(), so input sent by click() or send() takes effect during the
 * next wait. That is why a wait stands between an action and the check of its result.
 */
#include "app/GameApplication.h"
#include "data/Keys.h"
#include "hosts/desktop/DesktopGame.h"
#include "hosts/drive/ScreenContents.h"
#include "platform/render/Renderer.h"
#include "shell/DeviceServices.h"
#include "shell/Tags.h"
#include "tests/hosts/VirtualDisplay.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::director;

namespace
{
/// The game in a real window, on real time, with a real pointer and keyboard.
class RealWindow : public testing::Test
{
protected:
    // SDL takes these settings from the environment, so they must be set before the game is
    // created.
    RealWindow()
    {
        // The graphics drivers are left out: under a sanitizer their memory would count as leaked.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        // Without this, SDL may still put the software picture into the window through an
        // accelerated driver.
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        game.emplace(*GameApplication::getInstance(), DesktopOptions{.dataDirectory = data.path(), .size = {640, 360}});
    }

    void runUntil(const std::string& what, const std::function<bool()>& isDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // The condition is tested before the first frame, so a wait that is already satisfied runs
        // none. A scene change in progress prolongs the wait, so the caller finds the new scene in
        // place.
        for (; !isDone() || director().isChangingScene(); game->runFrame())
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("Waited in vain for " + what);
    }

    static std::optional<engine::Rect> boxOf(const std::string& text)
    {
        // When a text occurs more than once, the last entry wins.
        std::optional<engine::Rect> foremost;
        for (const auto& item : ScreenContents::look().texts)
            if (item.name == text)
                foremost = item.box;
        return foremost;
    }

    void waitFor(const std::string& text)
    {
        runUntil(text, [&] { return boxOf(text).has_value(); });
    }

    /// `picture` is the part of the window that shows the game.
    void click(const std::string& text, const engine::Rect& picture = {{}, {640, 360}})
    {
        waitFor(text);
        const engine::Vec2 fraction = boxOf(text)->centre();
        // Boxes are in fractions of the picture with y growing upwards, while window pixels grow
        // downwards. A centre of (0.5, 0.25) in the 640x360 picture becomes pixel (320, 270).
        const engine::Vec2 pixel = picture.at(fraction.x, 1 - fraction.y);
        // "%1" is the window that the search in control() found, so the position counts from its
        // corner.
        VirtualDisplay::control({"mousemove", "--window", "%1", std::to_string(std::lround(pixel.x)),
                                 std::to_string(std::lround(pixel.y))});
        // No window is named here, so the click goes to whatever lies under the pointer, like that
        // of a real mouse.
        send({"click", "1"});
    }

    static void send(std::vector<std::string> words)
    {
        // A failed assertion returns from this function only; the test goes on.
        words.insert(words.begin(), "xdotool");
        ASSERT_EQ(ChildProcess(words).finish().status, 0);
    }

    // The order matters: the display is up before the game opens its window, and outlives both the
    // game and its data directory.
    VirtualDisplay display;
    TemporaryDirectory data;
    std::optional<DesktopGame> game;
};
} // namespace

TEST_F(RealWindow, TakesANewPlayerHomeAndOutAgain)
{
    KEY_BET_TUTORIAL_PENDING.set(false);
    KEY_RACE_TUTORIAL_PENDING.set(false);
    // No window manager runs on this server to hand out the keyboard focus, so the window must be
    // given it before keys are sent.
    VirtualDisplay::control({"windowfocus", "--sync"});
    waitFor("SAVE");
    // The name grows as A, Ad, Adx, Ad, Ada, which tries both a capital and a deletion.
    send({"key", "A", "d", "x", "BackSpace", "a"});
    click("SAVE");
    click("CLAIM");
    runUntil("the join bonus", [] { return KEY_COIN_BALANCE.get() > 0; });
    EXPECT_EQ(director().getRunningScene()->getTag(), TAG_HOME);
    EXPECT_EQ(KEY_USER_NAME.get(), "Ada");

    VirtualDisplay::control({"windowunmap"});
    runUntil("the background", [] { return director().isPaused(); });
    // A window loses the focus when it is unmapped, so mapping it again is not enough for the keys
    // that follow.
    VirtualDisplay::control({"windowmap", "--sync", "windowfocus", "--sync"});
    runUntil("the foreground", [] { return !director().isPaused(); });

    DeviceServices::showVideoAd();
    send({"key", "Escape"});
    runUntil("the video to close", [] { return !boxOf("Skip"); });
    EXPECT_FALSE(boxOf("CANCEL")) << "Escape reached the screen behind the video";
    click("OK");
    runUntil("the dialog to close", [] { return !boxOf("OK"); });

    // A square window shows the picture between two bars.
    VirtualDisplay::control({"windowmove", "0", "0", "windowsize", "--sync", "800", "800"});
    // xdotool waits for the X server only; the game takes up the new size in a later frame.
    runUntil("the new size", [] { return director().getRenderer().getOutputSize().height == 800; });
    send({"key", "Escape"});
    // The picture keeps its 16:9 shape: 800 wide makes it 450 high, which leaves (800 - 450) / 2 =
    // 175 above and below.
    click("EXIT", {{0, 175}, {800, 450}});
    runUntil("the end", [this] { return game->hasEnded(); });
}
