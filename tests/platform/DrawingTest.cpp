/*
 * Draws small scenes and checks the resulting pixels, along with the counters that show how much
 * work the drawing took. Test pictures are built as bitmaps, written out by imageOf() and loaded
 * again by name, so the whole way from file to screen is covered. Nodes sit centred on their
 * position unless an anchor is given. The image tests also check that pictures are decoded before
 * drawing and not during it.
 */
#include "platform/render/Images.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Label.h"
#include "platform/ui/ProgressBar.h"
#include "tests/platform/StageTest.h"

#include <cstring>
#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

constexpr Bitmap::Pixel WHITE_PIXEL{255, 255, 255, 255};

using DrawingTest = StageTest;

// Compares the rows as one block of memory without checking the sizes, so both bitmaps must have
// the same dimensions.
bool operator==(const Bitmap& a, const Bitmap& b)
{
    return std::memcmp(&a.at(0, 0), &b.at(0, 0), static_cast<std::size_t>(a.getPitch()) * a.getHeight()) == 0;
}

TEST_F(DrawingTest, TextIsAsSharpUnderAnyScaleAsAtItsOwnSize)
{
    const Bitmap blank = shot();
    Node& plain = scene.add<Label>({.at = {100.2, 50.2}}, "Quindle", FONT, 32);
    const Bitmap expected = shot();
    // Guards the comparisons below, which two empty pictures would pass as well.
    ASSERT_FALSE(expected == blank);
    plain.removeFromParent();

    for (const double scale : {32.0, 0.25})
    {
        Node& parent = scene.add({.at = {100.2, 50.2}});
        parent.setScale(scale);
        // The font size cancels the parent's scale: 32 / 32 gives 1 and 32 / 0.25 gives 128, both
        // shown at 32. The fractional position has to come out the same too.
        parent.add<Label>({}, "Quindle", FONT, 32 / scale);
        EXPECT_TRUE(shot() == expected) << scale;
        parent.removeFromParent();
    }
}

TEST_F(DrawingTest, ALabelIsRasterisedOnlyWhenItMustBe)
{
    Label& label = scene.add<Label>({.at = {-500, 50}}, "Go", FONT, 12);
    director.draw();
    // The label lies outside the picture, so drawing it must not cost a raster.
    EXPECT_EQ(label.getRasterCount(), 0);

    label.setPosition({50, 50});
    label.setScale(3);
    // Scaling, moving and fading all reuse one raster, and so does setting the same text again in
    // every frame.
    label.run(together(scaleTo(0.5, 1, Ease::BackOut), moveTo(1, {90, 20}), fadeTo(1, 100)));
    for (int frame = 0; frame < 70; ++frame)
    {
        wait(FRAME_SECONDS);
        label.setText("Go");
        director.draw();
    }
    EXPECT_EQ(label.getRasterCount(), 1);

    label.setText("Stop");
    director.draw();
    EXPECT_EQ(label.getRasterCount(), 2);
}

TEST_F(DrawingTest, TextWrapsBetweenWordsOrShrinksToFit)
{
    Font& font = director.getFont(FONT);
    // The small surplus keeps rounding from breaking a line that just fits. An empty line is kept,
    // and a word wider than the limit gets a line of its own instead of being cut.
    EXPECT_THAT(font.breakLines("one two three\n\nunbreakable-word end", font.widthOf("one two") + 0.1),
                ElementsAre("one two", "three", "", "unbreakable-word", "end"));

    Label label("a rather long caption", FONT, 10);
    label.setMaxWidth(30);
    EXPECT_NEAR(label.getSize().width, 30, 1e-9);
}

TEST_F(DrawingTest, ShrunkenImagesStaySmoothAndStretchedOnesHaveNoDarkFringe)
{
    Bitmap stripes(256, 256, {0, 0, 0, 255});
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; x += 8)
            stripes.at(x, y) = stripes.at(x + 1, y) = WHITE_PIXEL;
    Bitmap dot(3, 3, {});
    dot.at(1, 1) = WHITE_PIXEL;

    scene.add<Sprite>({.anchor = Anchor::BOTTOM_LEFT, .width = 21}, imageOf(stripes, "stripes.png"));
    scene.add<ColorLayer>({.at = {100, 50}, .size = {60, 60}});
    // The dot is one white pixel among transparent black ones. Stretched to 60, its middle third
    // begins at x = 90, so the columns from 80 to 99 cross the edge, where blending in the hidden
    // black would darken the white layer behind.
    scene.add<Sprite>({.at = {100, 50}, .width = 60}, imageOf(dot, "dot.png"));
    for (int x = 0; x < 20; ++x)
    {
        EXPECT_NEAR(colorAt(x, 10).red, 64, 3) << x;
        EXPECT_GE(colorAt(80 + x, 50).red, 250) << x;
    }
}

TEST_F(DrawingTest, TilesLeaveNoSeamAndBarsFillFromTheLeft)
{
    const std::string white = imageOf(Bitmap(100, 4, WHITE_PIXEL), "white.png");
    // The tiles meet at fractions of a pixel and end at 9 * 7.3 - 0.6 + 7.3 = 72.4, so columns 0
    // to 71 must be fully covered.
    for (int i = 0; i < 10; ++i)
        scene.add<Sprite>({.anchor = Anchor::BOTTOM_LEFT, .at = {i * 7.3 - 0.6, 0}, .size = {7.3, 5}}, white);
    for (int x = 0; x < 72; ++x)
        EXPECT_EQ(colorAt(x, 2), WHITE) << x;

    scene.add<ProgressBar>({.at = {100, 50}, .size = {200, 10}}, white, 25);
    // The bar reaches from 0 to 200, and 25 percent of it ends at column 50.
    EXPECT_EQ(colorAt(49, 50), WHITE);
    EXPECT_EQ(colorAt(50, 50), BLACK);
}

TEST_F(DrawingTest, SheetFramesAreCutOutAnimatedAndDecodedAhead)
{
    // Pixels are in the order blue, green, red, alpha, so the left one is red and the right one
    // blue.
    Bitmap sheet(2, 1, {0, 0, 255, 255});
    sheet.at(1, 0) = {255, 0, 0, 255};
    imageOf(sheet, "sheet.png");
    std::ofstream(directory.path() / "sheet.plist") << R"(<plist><dict><key>frames</key><dict>
        <key>red</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>
        <key>blue</key><dict><key>frame</key><string>{{1,0},{1,1}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)";
    director.getImages().loadSheet(directory.path() / "sheet.plist");
    director.getImages().finishPreloading();

    // The 1 is the time for one frame, not for the whole animation: 0.9 s still shows red and 1.1
    // s shows blue.
    scene.add<Sprite>({.width = 20}, "red").run(animate({"red", "blue"}, 1));
    wait(0.9);
    // Column 9 lies at the edge of the stretched frame, where its blue neighbour in the sheet
    // would show if it bled in.
    EXPECT_EQ(colorAt(9, 1), (Color{255, 0, 0}));
    wait(0.2);
    EXPECT_EQ(colorAt(0, 1), (Color{0, 0, 255}));
    EXPECT_THAT(director.getImages().getDecodedLate(), IsEmpty());
}

TEST_F(DrawingTest, ALargePictureIsKeptSmallUntilTheWindowGrows)
{
    Images& images = director.getImages();
    const Picture& panel = images.get(imageOf(Bitmap(800, 400, WHITE_PIXEL), "panel.png"));
    images.fitDetail(200, 1600);
    images.preload(panel.name);
    const auto keptWidthAt = [&](double windowWidth)
    {
        // The second round lets keepUp() take over what was decoded in the first.
        for (int frame = 0; frame < 2; ++frame)
        {
            images.keepUp(director.getRenderer().getSdlRenderer(), windowWidth);
            images.finishPreloading();
        }
        return images.textureFor(panel, {800, 400})->getSize().width;
    };
    // 800 * 200 / 1600 = 100. A window of 1000 would need 500 by the same rule, and there the full
    // 800 is kept.
    EXPECT_EQ(keptWidthAt(200), 100);
    EXPECT_EQ(keptWidthAt(1000), 800);
    EXPECT_THAT(images.getDecodedLate(), IsEmpty());
}

TEST_F(DrawingTest, MissingAndDamagedResourcesAreReportedAndDrawNothing)
{
    const std::string damaged = imageOf(Bitmap(50, 50, WHITE_PIXEL), "damaged.png");
    // Forty bytes keep the PNG signature and header but no complete pixel data, so the damage
    // shows only on decoding.
    std::filesystem::resize_file(damaged, 40);
    scene.add<Sprite>({.width = 20}, damaged);
    scene.add<Sprite>({.width = 20}, "nowhere.png");
    scene.add<Label>({}, "Text", "nowhere.ttf", 30);
    director.getImages().loadSheet("nowhere.plist");

    EXPECT_EQ(colorAt(1, 1), BLACK);
    // The names come sorted, not in the order in which they were asked for.
    EXPECT_THAT(files().missing(), ElementsAre(damaged, "nowhere.plist", "nowhere.png", "nowhere.ttf"));
}

} // namespace
