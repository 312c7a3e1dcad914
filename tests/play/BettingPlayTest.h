#pragma once

#include "data/BetRecords.h"
#include "data/FinishingOrder.h"
#include "data/Keys.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/support/PlayTest.h"

/// The moves of a player on the betting screens.
class BettingPlayTest : public PlayTest
{
protected:
    static constexpr const char* START = "btt_start_race@2x.png";
    static constexpr const char* NEXT = "btt_next@2x.png";
    static constexpr const char* HOME = "btt_home@2x.png";
    static constexpr const char* PLUS = "ico_add_money@2x.png";

    /// A screen long enough to show all five cards without scrolling.
    BettingPlayTest() { options.frameSize = {2400, 1080}; }

    static double balance() { return KEY_COIN_BALANCE.get(); }

    void launchWith(double coins)
    {
        KEY_COIN_BALANCE.set(coins);
        launchToHome();
    }

    /// Where the bet button of a lane is, or was.
    engine::Vec2 betButtonOf(int lane) { return {findText("Lane " + std::to_string(lane + 1)).box.centre().x, 0.228}; }

    void goByImage(const std::string& image, int sceneTag)
    {
        tapImage(image);
        waitForTag(sceneTag, 1);
    }

    void goByText(const std::string& text, int sceneTag, int index = -1)
    {
        tapText(text, index);
        waitForTag(sceneTag, 1);
    }

    void goBackTo(int sceneTag)
    {
        back();
        waitForTag(sceneTag, 1);
    }

    /// From the start of a race until its outcome shows.
    void watchRace()
    {
        ASSERT_EQ(tag(), TAG_GAME_RESULT1);
        wait(15);
        waitUntil([this] { return showsImage(NEXT); }, 8);
    }

    void startAndWatchRace()
    {
        goByImage(START, TAG_GAME_RESULT1);
        watchRace();
    }

    /// The first text to the right of this one and on its line.
    std::string textBeside(const std::string& text)
    {
        const engine::Rect box = findText(text).box;
        ScreenContents::Item nearest{.name = "", .box = {{1, 0}, {}}, .shownBox = {}};
        for (const auto& item : screen().texts)
            if (std::abs(item.box.centre().y - box.centre().y) < 0.005 && item.box.left() > box.right() &&
                item.box.left() < nearest.box.left())
                nearest = item;
        return nearest.name;
    }
};
