/*
 * Checks which events local notifications cause: 59.9 seconds are cut to 59, both forms of
 * scheduling send nothing once the setting is off, and a cancellation still goes through.
 */
#include "shell/DeviceServices.h"

#include "data/Keys.h"
#include "tests/support/PlayTest.h"

using Notifications = PlayTest;

TEST_F(Notifications, AreScheduledInWholeSecondsOnlyWhileSwitchedOnButCancelledEvenWhenOff)
{
    // Earlier events are dropped, because the list below has to match exactly.
    takeEvents();
    DeviceServices::scheduleLocalNotification(59.9f, "Ready", "Quindle", NOTIFY_TEAM_READY);
    KEY_NOTIFICATIONS_ON.set(false);
    DeviceServices::scheduleLocalNotification(10, "Skipped", "Quindle", NOTIFY_DAILY_BONUS);
    DeviceServices::scheduleLocalNotification(10, "Skipped", "Quindle", "extra", 60, NOTIFY_DAILY_BONUS);
    DeviceServices::unscheduleLocalNotification(NOTIFY_GLOBAL_BET_READY);

    EXPECT_THAT(takeEvents(),
                testing::ElementsAre(Event{"scheduleLocalNotification", {59, "Ready", "Quindle", "", 0, 500}},
                                     Event{"unscheduleLocalNotification", {540}}));
}
