/*
 * Checks that timers keep exact time and that callbacks may change the subscriptions while they
 * are being called. The scheduler is ticked by hand, whereas the clock tests advance the virtual
 * clock of SystemTest.
 */
#include "platform/system/Scheduler.h"

#include "platform/system/Clock.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(Scheduler, ATimerNeverDriftsWhateverTheFrameLength)
{
    // At 7 frames a minute a frame lasts 8.57 seconds, so one tick has to make several calls.
    for (const int framesPerMinute : {3600, 3541, 8640, 7})
    {
        Scheduler timers;
        int calls = 0;
        const Subscription timer = timers.every(2, [&] { ++calls; });
        for (int frame = 1; frame <= 60 * framesPerMinute; ++frame)
        {
            timers.tick(60.0 / framesPerMinute);
            // A minute holds 30 periods of two seconds. At 7 frames a minute the first frame gives
            // 30 / 7, rounded down to 4 calls.
            ASSERT_EQ(calls, frame * 30 / framesPerMinute) << "frame " << frame << " at " << framesPerMinute;
        }
    }
}

TEST(Scheduler, CallbacksMayCancelAndAddSubscriptions)
{
    Subscription first;
    Subscription second;
    Subscription added;
    Scheduler timers; // Goes before the subscriptions do.
    std::vector<std::string> calls;
    first = timers.every(1,
                         [&, name = std::string("a name too long for a small string")]
                         {
                             first.cancel();
                             second.cancel();
                             added = timers.everyFrame([&](float) { calls.emplace_back("added"); });
                             calls.push_back(name.substr(0, 6));
                         });
    second = timers.everyFrame([&](float) { calls.emplace_back("second"); });

    // Three periods are due, but the first call cancels the timer. The second subscription is
    // cancelled before its turn, and the one added meanwhile waits for the next tick.
    timers.tick(3);
    EXPECT_THAT(calls, ElementsAre("a name"));
    timers.tick(3);
    EXPECT_THAT(calls, ElementsAre("a name", "added"));
}

using VirtualClock = SystemTest;

TEST_F(VirtualClock, SixtyFramesAreExactlyASecond)
{
    for (int second = 1; second <= 600; ++second)
    {
        runFor(1);
        // The comparison is exact, so summing rounded frame lengths would not pass.
        ASSERT_EQ(monotonicSeconds(), second);
        ASSERT_EQ(utcSeconds(), START_UTC + second);
    }
}
