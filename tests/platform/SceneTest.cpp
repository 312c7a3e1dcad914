/*
 * Drives a scene graph that draws into memory and checks where nodes lie, in what order they are
 * drawn, and when they enter, act and leave. Time moves only through wait(), which steps the
 * director frame by frame, while tap() feeds the input and colorAt() draws a fresh frame before it
 * reads a pixel. Callbacks and Witness nodes write to the fixture's log, and the order of its
 * lines is what the tests compare. A fade takes one frame more than its length, so the timed tests
 * add FRAME_SECONDS.
 */
#include "platform/scene/ColorLayer.h"
#include "platform/ui/Button.h"
#include "tests/platform/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};

/// Writes down what happens to it.
class Witness : public Node
{
public:
    Witness(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}

private:
    void onEnter() override { log.push_back(name + " enters"); }
    void onExit() override { log.push_back(name + " leaves"); }
    void onBackKey() override { log.push_back(name + " back"); }

    // Refers to the fixture's list, which is declared before the director and so outlives the
    // nodes that the director holds.
    std::vector<std::string>& log;
    std::string name;
};

using SceneTest = StageTest;

TEST(ViewTest, TheDesignAreaCoversTheFrameAndIsCroppedEvenly)
{
    // The larger of the two ratios sets the scale, so the frame is filled and the rest is cropped.
    // For 1280 x 720 it is 1280 / 480 = 2.67, which leaves 720 / 2.67 = 270 of the 320 points in
    // height and cuts 25 at either end.
    for (const auto& [frame, visible] :
         {std::pair{Size{1280, 720}, Rect{{0, 25}, {480, 270}}}, std::pair{Size{640, 640}, Rect{{80, 0}, {320, 320}}}})
    {
        View view(frame);
        view.setDesignResolution({480, 320});
        EXPECT_EQ(view.getVisibleArea(), visible);
    }
}

TEST_F(SceneTest, AChildLiesInItsParentsUnscaledSpace)
{
    Node& parent = scene.add<ColorLayer>({.at = {100, 50}, .size = {40, 20}});
    parent.setScale({2, 3});
    const Node& child = parent.add<ColorLayer>({.anchor = Anchor::LEFT, .at = parent.at(0.5, 0.5), .size = {10, 4}});

    // The child's left edge lies at the parent's centre, scene x 100. Its height of 4 becomes 12
    // under the scale of 3, so it reaches from 44 to 56 around y 50.
    const Rect expected{{100, 44}, {20, 12}};
    EXPECT_EQ(child.getSceneBox(), expected);
    EXPECT_EQ(director.look().back().box, expected);
}

TEST_F(SceneTest, DrawsByGlobalZThenZThenOrderOfAdding)
{
    const auto square = [](Node& parent, int tag, int z) -> Node& {
        return parent.add<ColorLayer>({.at = {5, 5}, .size = {10, 10}, .z = z, .tag = tag});
    };
    square(scene, 5, 2);
    Node& parent = square(scene, 2, 1);
    square(scene, 4, 1);
    square(parent, 3, 9);
    square(parent, 1, -1);
    square(parent, 6, 0).setGlobalZ(1);
    square(parent, 99, 0).setVisible(false);

    std::vector<int> order;
    for (const Appearance& appearance : director.look())
        order.push_back(appearance.node->getTag());
    // A z counts among siblings only: 3 has z 9 but still comes before 4, its parent's sibling. A
    // negative z puts 1 beneath its own parent, the global z lifts 6 above the whole scene, and
    // the hidden 99 is not listed.
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(SceneTest, OpacityReachesChildrenOnlyWhenItCascades)
{
    Node& parent = scene.add({.opacity = 51});
    parent.add<ColorLayer>({.size = {20, 20}, .color = RED});
    EXPECT_EQ(colorAt(1, 1), RED);
    parent.setCascading(true);
    // Full red at an opacity of 51 out of 255 over black leaves 51.
    EXPECT_NEAR(colorAt(1, 1).red, 51, 1);
}

TEST_F(SceneTest, NodesEnterOnceAndLeaveBeforeTheNextSceneEnters)
{
    auto built = std::make_unique<Witness>(log, "parent");
    built->add<Witness>({}, log, "child");
    EXPECT_THAT(log, IsEmpty());

    scene.adopt({}, std::move(built));
    // The new scene is the running one at once, so a node can be added to it here, but that node
    // enters only when the old scene has left.
    show(Transition::fade(0.2)).add<Witness>({}, log, "next");
    wait(1);
    EXPECT_THAT(log, ElementsAre("parent enters", "child enters", "child leaves", "parent leaves", "next enters"));
}

TEST_F(SceneTest, TheBackKeyReachesEveryNodeFrontToBack)
{
    // The dialog is hidden, yet it still hears the back key, and before its parent does.
    scene.add<Witness>({}, log, "screen").add<Witness>({.hidden = true}, log, "dialog");
    log.clear();
    input.backKey();
    EXPECT_THAT(log, ElementsAre("dialog back", "screen back"));
}

TEST_F(SceneTest, NothingActsFromTheMomentASceneIsReplacedUntilTheFadeEnds)
{
    int presses = 0;
    const auto addButton = [&](Node& parent, const Button::Callback& action) {
        parent.add<Button>({.size = {400, 400}}, std::make_unique<ColorLayer>(), action);
    };
    addButton(scene,
              [&]
              {
                  ++presses;
                  Scene& next = show(Transition::fade(0.2));
                  next.setTag(7);
                  addButton(next, [&] { presses += 100; });
              });
    // Due at once, but the tap replaces the scene before any frame is stepped, so it must never
    // fire.
    scene.run(after(0, [&] { log.emplace_back("old timer"); }));

    tap({10, 10});
    EXPECT_EQ(director.getRunningScene()->getTag(), 7);
    // Twelve frames are the 0.2 seconds of the fade. The big button of the next scene lies under
    // each of these taps and must not answer yet.
    for (int frame = 0; frame < 12; ++frame)
    {
        tap({10, 10});
        wait(FRAME_SECONDS);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(log, IsEmpty());

    wait(FRAME_SECONDS);
    tap({10, 10});
    EXPECT_EQ(presses, 101);
}

TEST_F(SceneTest, AFadePassesThroughBlackAndACrossFadeThroughBoth)
{
    scene.add<ColorLayer>({.size = {20, 20}, .color = RED});
    show(Transition::fade(0.2)).add<ColorLayer>({.size = {20, 20}, .color = BLUE});
    // Halfway through, the old scene has faded out and the new one has not begun to show.
    wait(FRAME_SECONDS + 0.1);
    EXPECT_EQ(colorAt(1, 1), BLACK);
    wait(0.1);
    EXPECT_EQ(colorAt(1, 1), BLUE);

    show(Transition::crossFade(1)).add<ColorLayer>({.size = {20, 20}, .color = RED});
    wait(FRAME_SECONDS + 0.5);
    EXPECT_NEAR(colorAt(1, 1).red, 128, 3);
    EXPECT_NEAR(colorAt(1, 1).blue, 128, 3);
}

TEST_F(SceneTest, CallbacksMayRemoveAnyNodeAndLateOnesAreDropped)
{
    Node& first = scene.add({});
    Node& second = scene.add({});
    const auto reply = second.whileOnStage([&](const char* text) { log.emplace_back(text); });
    reply("early reply");
    first.run(sequence(call(
                           [&]
                           {
                               second.removeFromParent();
                               first.removeFromParent();
                               // Adding to a node that has just removed itself works only if it
                               // stays alive until its callback returns.
                               first.add({});
                           }),
                       call([&] { log.emplace_back("first goes on"); })));
    // The first node acts first and removes this one in the same frame, so this call is dropped.
    second.run(call([&] { log.emplace_back("second runs"); }));

    wait(FRAME_SECONDS);
    reply("reply after removal");
    wait(FRAME_SECONDS);
    reply("reply after destruction");
    EXPECT_THAT(log, ElementsAre("early reply"));
}

TEST_F(SceneTest, NoTimePassesOffStageOrInTheBackground)
{
    auto node = std::make_unique<Node>();
    node->run(moveTo(1, {60, 0}));
    // An action started off stage waits. After adoption only half of its second passes before the
    // pause, which leaves x at 30 of 60.
    wait(5);
    const Node& mover = scene.adopt({}, std::move(node));
    wait(0.5);
    director.pause();
    wait(5);
    EXPECT_NEAR(mover.getPosition().x, 30, 1e-9);
}

} // namespace
