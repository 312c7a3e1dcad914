/*
 * Feeds time replies to the game clock and reads it back as seconds since 15 September 2016. A
 * usable reply anchors the clock, which then runs on with the time that the test lets pass.
 */
#include "backend/SynchronisedClock.h"
#include "data/Keys.h"
#include "data/Strings.h"
#include "data/Text.h"
#include "tests/support/SystemTest.h"

#include <cstdlib>
#include <ctime>

namespace
{
using SynchronisedClock = SystemTest;

std::string timeReply(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0)
{
    return printed(R"({"year":%d,"month":%d,"day":%d,"hours":%d,"minutes":%d,"seconds":%d})", year, month, day, hours,
                   minutes, seconds);
}

TEST_F(SynchronisedClock, CountsShiftedDatesAlikeInEveryTimeZone)
{
    // This zone's offset changed between the shifted dates.
    setenv("TZ", "Europe/Amsterdam", 1);
    // The C library takes up the changed TZ here.
    tzset();
    // The shift moves the leap days: 2018 counts as a leap year and 2020 does not. So 1 March 2018
    // is day 533 instead of 532, and 29 February 2020 falls together with 1 March.
    for (const auto& [reply, seconds] : {std::pair{timeReply(2016, 9, 15), 0},
                                         {timeReply(2016, 9, 14, 23, 59, 59), -1},
                                         {timeReply(2018, 3, 1), 46051200},
                                         {timeReply(2020, 2, 29), 109123200},
                                         {timeReply(2020, 3, 1), 109123200},
                                         {timeReply(2036, 9, 15), 631152000}})
    {
        EXPECT_TRUE(Utils::anchorClock(reply));
        EXPECT_EQ(Utils::getDiffSeconds(), seconds) << reply;
    }
    unsetenv("TZ");
}

TEST_F(SynchronisedClock, RunsOnInWholeSeconds)
{
    runFor(3.25);
    Utils::anchorClock(timeReply(2016, 9, 16));
    // From 3.25 to 3.75 no whole second is completed, so the clock still shows exactly one day.
    runFor(0.5);
    EXPECT_EQ(Utils::getDiffSeconds(), 86400);
    runFor(10);
    EXPECT_EQ(Utils::getDiffSeconds(), 86410);
}

TEST_F(SynchronisedClock, TakesOnlySixUsableIntegers)
{
    std::string escaped = timeReply(2018, 3, 1, 5, 7, 9);
    Utils::replaceAll(escaped, "\"", "\\\"");
    EXPECT_EQ(Utils::getTimeString(escaped), "2018:3:1:5:7:9");

    // Lets the steady clock leave 0, so that a refused reply that was stored after all would show
    // below.
    runFor(2);
    // 29 February 2018 is refused although 2018 counts as a leap year after the shift, so dates
    // are checked against the real calendar.
    for (const std::string& reply :
         {std::string(), std::string(R"({"month":3})"),
          std::string(R"({"year":"2018","month":3,"day":1,"hours":0,"minutes":0,"seconds":0})"), timeReply(2018, 13, 1),
          timeReply(2018, 2, 29), timeReply(2018, 3, 1, 24), timeReply(INT32_MIN, 3, 1)})
        EXPECT_FALSE(Utils::anchorClock(reply)) << reply;
    EXPECT_EQ(KEY_STEADY_SECONDS_AT_SYNC.get(), 0);
    EXPECT_EQ(KEY_SERVER_SECONDS_AT_SYNC.get(), 0);
}
} // namespace
