/*
 * Checks timed actions by running them on nodes of a test stage, moving the clock in chosen steps
 * and reading the nodes' state. The expected values follow from the action lengths alone, so they
 * must not depend on how time is cut into frames.
 */
#include "tests/platform/StageTest.h"

using namespace engine;

namespace
{

using ActionsTest = StageTest;

TEST_F(ActionsTest, ATimelineEndsAtTheSameTimeAtAnyFrameRate)
{
    for (const double frame : {1.0 / 144, 1.0 / 60, 0.4})
    {
        Node& node = scene.add({});
        // The last move starts at 0.31 + 0.5 + 3 * 0.13 = 1.2 s. After 2 s it has run 0.8 of its
        // 1.6 s, so y is half of 16. A step of 0.4 s crosses several actions, and losing the
        // remainder at a boundary would shift the result.
        node.run(sequence(delay(0.31), together(moveTo(0.5, {10, 0}), fadeOut(0.2)), repeat(3, delay(0.13)),
                          moveTo(1.6, {10, 16})));
        for (long frames = std::lround(2 / frame); frames > 0; --frames)
            director.step(frame);
        EXPECT_NEAR(node.getPosition().y, 8, 1e-6) << frame;
        EXPECT_EQ(node.getOpacity(), 0);
    }
}

TEST_F(ActionsTest, ATimerDoesNotDriftAndCanStopItself)
{
    int ticks = 0;
    ActionId timer = 0;
    // The callback captures timer by reference, because the id is known only once run() has
    // returned.
    timer = scene.run(every(1,
                            [&]
                            {
                                if (++ticks == 602)
                                    scene.stop(timer);
                            }));
    wait(600 - FRAME_SECONDS);
    EXPECT_EQ(ticks, 599);
    wait(FRAME_SECONDS);
    EXPECT_EQ(ticks, 600);
    // One long step makes up for all missed ticks. It would reach 610, but the stop at 602 takes
    // effect in the middle of it.
    director.step(10);
    EXPECT_EQ(ticks, 602);
}

TEST_F(ActionsTest, ActionsOfNoLengthTakeAFrameAndNeverHang)
{
    Node& later = scene.add({});
    scene.run(call([&] { later.run(moveTo(0, {5, 5})); }));
    // If a delay of zero took no frame, this would loop forever within a single step.
    scene.run(forever(delay(0)));
    wait(FRAME_SECONDS);
    EXPECT_EQ(later.getPosition(), Vec2{});
    wait(FRAME_SECONDS);
    EXPECT_EQ(later.getPosition(), (Vec2{5, 5}));
}

TEST_F(ActionsTest, CurvesLeaveTheStraightWayAndEndExactly)
{
    Node& overshooting = scene.add({});
    Node& drawingBack = scene.add({});
    Node& flying = scene.add({});
    overshooting.run(scaleTo(0.7, 2, Ease::BackOut));
    drawingBack.run(scaleTo(1, 2, Ease::BackIn));
    flying.run(bezierTo(1, {0, 80}, {80, 80}, {80, 0}));

    wait(0.5);
    EXPECT_GT(overshooting.getScale().x, 2);
    EXPECT_LT(drawingBack.getScale().x, 1);
    // Halfway, the two control points weigh 3/8 each, so y is 80 * 6/8 = 60.
    EXPECT_NEAR(flying.getPosition().y, 60, 1e-6);
    wait(0.5);
    EXPECT_EQ(overshooting.getScale(), (Vec2{2, 2}));
    EXPECT_EQ(flying.getPosition(), (Vec2{80, 0}));
}

} // namespace
