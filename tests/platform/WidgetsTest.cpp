/*
 * Works buttons, toggles, menus, scroll views and text fields through touches, wheel and keys, and
 * reads the outcome from the log, the offsets or the pixels. The callbacks made by noting() log a
 * button's name, so the log shows which button answered and in what order. ScrollingTest nests a
 * vertical list in a horizontal one, so that a touch has several possible takers. Points count
 * from the lower left corner.
 */
#include "platform/scene/ColorLayer.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class WidgetsTest : public StageTest
{
protected:
    static std::unique_ptr<Node> face() { return std::make_unique<ColorLayer>(); }

    Button::Callback noting(const std::string& name)
    {
        // The name is copied because the callback outlives the argument.
        return [this, name] { log.push_back(name); };
    }
};

TEST_F(WidgetsTest, OnlyTheForemostUsableButtonIsPressedAndOnlyByARelease)
{
    const Place place{.at = {50, 50}, .size = {20, 20}};
    scene.add<Button>(place, face(), noting("back"));
    Button& front = scene.add<Button>(place, face(), noting("front"));

    tap({50, 50});
    // Released at x 90, well outside the button, which ends at 60, so nothing is logged.
    drag({50, 50}, {90, 50});
    input.touchBegan({50, 50});
    front.setVisible(false);
    // The button pressed is hidden by now, and the one behind did not get the start of this touch,
    // so neither answers.
    input.touchEnded({50, 50});
    tap({50, 50});
    front.setVisible(true);
    front.setEnabled(false);
    tap({50, 50});
    EXPECT_THAT(log, ElementsAre("front", "back", "back"));
}

TEST_F(WidgetsTest, AButtonShowsTheFaceOfItsState)
{
    // Saves a small picture whose amount of red tells the faces apart, and names it after that
    // amount.
    const auto swatch = [&](std::uint8_t red) { return imageOf(Bitmap(2, 2, {0, 0, red, 255}), std::to_string(red)); };
    Button& button = scene.add<Button>({.size = {40, 40}}, swatch(10), swatch(20), nullptr);
    button.setDisabledFace(std::make_unique<Sprite>(swatch(30)));
    EXPECT_EQ(colorAt(15, 15).red, 10);
    input.touchBegan({5, 5});
    EXPECT_EQ(colorAt(15, 15).red, 20);
    button.setEnabled(false);
    EXPECT_EQ(colorAt(15, 15).red, 30);

    // The toggle starts switched on and lies over the disabled button. The first picture is for on
    // and the second for off, so one tap shows 50.
    scene.add<Toggle>({.size = {40, 40}}, swatch(40), swatch(50), true,
                      [&](bool on) { log.emplace_back(on ? "on" : "off"); });
    tap({5, 5});
    EXPECT_EQ(colorAt(15, 15).red, 50);
    EXPECT_THAT(log, ElementsAre("off"));
}

TEST_F(WidgetsTest, AMenuCentresItsItemsFivePointsApart)
{
    Menu& menu = scene.add<Menu>({.at = {100, 50}});
    const Node& icon = menu.append<ColorLayer>({.size = {10, 10}});
    const Node& caption = menu.append<Node>({.size = {25, 4}});
    // The widths and the gap add up to 10 + 5 + 25 = 40, so the row runs from 80 to 120 around x
    // 100. Each item is centred on y 50 by its own height.
    EXPECT_EQ(icon.getSceneBox(), (Rect{{80, 45}, {10, 10}}));
    EXPECT_EQ(caption.getSceneBox(), (Rect{{95, 48}, {25, 4}}));
}

/// A row of three cards of 100 x 80 in a view of 200; the first is a column of ten buttons, each 20 high.
class ScrollingTest : public WidgetsTest
{
protected:
    ScrollingTest()
    {
        // The members are set up before this body runs, so the column is already the first card
        // when the two others are appended.
        row.append({.size = {100, 80}});
        row.append({.size = {100, 80}});
        for (int i = 0; i < 10; ++i)
            column.append<Button>({.size = {100, 16}}, face(), noting(std::to_string(i)));
    }

    ScrollView& row = scene.add<ScrollView>({.at = {100, 50}}, ScrollView::Direction::Horizontal, Size{200, 80});
    // The 2 is left above and below each button: 16 + 2 + 2 = 20. Ten of them make 200, so a view
    // of 80 can scroll by 120 at most.
    ScrollView& column = row.append<ScrollView>({}, ScrollView::Direction::Vertical, Size{100, 80}, 2);
};

TEST_F(ScrollingTest, ADragOnAButtonScrollsTheListOfItsDirectionAndPressesNothing)
{
    // Both drags start on a button and stray a little sideways. The longer direction decides which
    // list takes them.
    drag({50, 20}, {52, 40});
    EXPECT_DOUBLE_EQ(column.getOffset(), 20);
    EXPECT_EQ(row.getOffset(), 0);

    drag({80, 50}, {50, 48});
    EXPECT_DOUBLE_EQ(row.getOffset(), 30);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScrollingTest, AClippedButtonIsNeitherSeenNorPressed)
{
    tap({50, 80});
    // The view reaches from y 10 to 90, so this point lies below it, although the column's content
    // goes on there.
    tap({50, 4});
    EXPECT_THAT(log, ElementsAre("0"));
    EXPECT_EQ(colorAt(50, 4), BLACK);
}

TEST_F(ScrollingTest, AFlickGlidesAndTheEndsHold)
{
    drag({50, 20}, {50, 50});
    wait(3);
    // The drag itself accounts for only 30; the rest is the glide after the release.
    EXPECT_GT(column.getOffset(), 50);
    input.wheel({50, 50}, -100);
    EXPECT_EQ(column.getOffset(), 120);
    input.wheel({50, 50}, 100);
    EXPECT_EQ(column.getOffset(), 0);
}

TEST_F(WidgetsTest, ATextFieldCountsAndErasesWholeCharacters)
{
    const TextField& field = scene.add<TextField>({}, FONT, 10, 4);
    // The line break, the stray FF byte and the unfinished C3 at the end are dropped, leaving
    // three characters in six bytes.
    input.typeText("a\n\xC3\xA9\xFF\xE2\x82\xAC\xC3");
    // The limit is four characters, not bytes, so only the b still fits.
    input.typeText("bcd");
    EXPECT_EQ(field.getText(), "aé€b");
    input.backspace();
    // Takes away all three bytes of the euro sign at once.
    input.backspace();
    EXPECT_EQ(field.getText(), "aé");
}

} // namespace
