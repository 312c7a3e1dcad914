#pragma once

/// The timetable of the online races. The synchronised clock is cut into cycles, each with one numbered event: betting
/// opens as the cycle begins and the race is due when it closes. Every device works the same timetable out by itself.

#include <algorithm>
#include <cstdint>

namespace OnlineSchedule
{

/// Seconds from one event to the next, and from the opening of betting to the race.
inline constexpr int interval = 600;
inline constexpr int gameTime = 180;
/// Events are numbered from 1. A clock before its window, such as one set from a time reply earlier than the clock's
/// reference instant, finds every window closed.
inline constexpr std::int32_t firstEvent = 1;

/// The event whose race is the next to be run.
[[nodiscard]] constexpr std::int32_t nextEvent(std::int64_t clock)
{
    return static_cast<std::int32_t>((clock - gameTime) / interval + 1);
}

/// The event that this cycle belongs to: the one to bet on while the window is open.
[[nodiscard]] constexpr std::int32_t eventOfCycle(std::int64_t clock)
{
    return static_cast<std::int32_t>(clock / interval);
}

/// Until this cycle's race; negative once it is overdue.
[[nodiscard]] constexpr int secondsToStart(std::int64_t clock)
{
    return gameTime - static_cast<int>(clock % interval);
}

/// The second in which the race is due still belongs to the window.
[[nodiscard]] constexpr bool isWindowOpen(std::int64_t clock)
{
    return eventOfCycle(clock) >= firstEvent && secondsToStart(clock) >= 0;
}

[[nodiscard]] constexpr int secondsToNextWindow(std::int64_t clock)
{
    constexpr std::int64_t firstWindow = std::int64_t{firstEvent} * interval;
    if (clock < firstWindow)
        return static_cast<int>(std::min<std::int64_t>(firstWindow - clock, INT32_MAX));
    return interval - static_cast<int>(clock % interval);
}

/// From a moment `secondsLeft` before a race to one second into the next event's window.
[[nodiscard]] constexpr int reminderDelay(int secondsLeft)
{
    return secondsLeft + interval - gameTime + 1;
}

} // namespace OnlineSchedule
