/*
 * Turns the time service's JSON reply into seconds since a reference instant and lets them run on
 * by the monotonic clock. `anchorClock` stores two readings that belong together, the server's and
 * the steady clock's; `getDiffSeconds` adds the steady time passed since then to the server's.
 */
#include "backend/SynchronisedClock.h"

#include "backend/Json.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "platform/system/Clock.h"

#include <chrono>
#include <cmath>

namespace
{
struct DateTime
{
    int year;
    int month;
    int day;
    int hours;
    int minutes;
    int seconds;
};

constexpr DateTime REFERENCE_INSTANT{2016, 9, 15, 0, 0, 0};
/// Dates are counted 90 years early, which moves the leap days. Other devices do so too, and a clock that didn't would
/// at times be a day apart from theirs and show another online race.
constexpr int YEARS_EARLY = 90;

std::chrono::year_month_day calendarDay(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

std::optional<DateTime> readTime(std::string_view reply)
{
    const rapidjson::Document document = Json::parseReply(reply);
    bool isUsable = true;
    const auto number = [&](const char* name, int lowest, int highest)
    {
        const rapidjson::Value& value = Json::member(document, name);
        // Once a field has failed, the flag stays false and the later ones can't set it again.
        // `IsInt` has to come before `GetInt`, which asserts on any other type.
        isUsable = isUsable && value.IsInt() && value.GetInt() >= lowest && value.GetInt() <= highest;
        return isUsable ? value.GetInt() : lowest;
    };

    const DateTime time{number("year", 1970, 9999), number("month", 1, 12),   number("day", 1, 31),
                        number("hours", 0, 23),     number("minutes", 0, 59), number("seconds", 0, 60)};
    // The ranges alone would let 31 April through.
    if (!isUsable || !calendarDay(time.year, time.month, time.day).ok())
        return std::nullopt;
    return time;
}

std::chrono::sys_seconds shiftedInstant(const DateTime& time)
{
    // A 29 February that the earlier year lacks converts as 1 March.
    const std::chrono::sys_days day = calendarDay(time.year - YEARS_EARLY, time.month, time.day);
    // 2018 counts as 1928, a leap year, so two days pass here from 28 February to 1 March 2018.
    return day + std::chrono::hours(time.hours) + std::chrono::minutes(time.minutes) +
           std::chrono::seconds(time.seconds);
}

double steadySeconds()
{
    return std::trunc(engine::monotonicSeconds());
}
} // namespace

namespace Utils
{
double getDiffSeconds()
{
    // Anchored at steady 100 with server 5000, the clock reads 5030 at steady 130.
    return (steadySeconds() - KEY_STEADY_SECONDS_AT_SYNC.get()) + KEY_SERVER_SECONDS_AT_SYNC.get();
}

bool anchorClock(std::string_view timeReply)
{
    const std::optional<DateTime> time = readTime(timeReply);
    if (!time)
        return false;

    // Both ends are shifted alike, so 16 September 2016 at 00:00:05 gives 86405.
    const std::chrono::duration<double> elapsed = shiftedInstant(*time) - shiftedInstant(REFERENCE_INSTANT);
    KEY_STEADY_SECONDS_AT_SYNC.set(steadySeconds());
    KEY_SERVER_SECONDS_AT_SYNC.set(elapsed.count());
    return true;
}

std::string getTimeString(std::string_view timeReply)
{
    const std::optional<DateTime> time = readTime(timeReply);
    if (!time)
        return {};
    return printed("%d:%d:%d:%d:%d:%d", time->year, time->month, time->day, time->hours, time->minutes, time->seconds);
}
} // namespace Utils
