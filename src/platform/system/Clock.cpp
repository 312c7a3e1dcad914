#include "platform/system/Clock.h"

#include <cmath>
#include <ctime>

namespace engine
{
namespace
{
/// Sixty frames of 1/60 s must make a whole second, whichever way their sum is rounded.
constexpr double VIRTUAL_TICKS_PER_SECOND = 60e3;
} // namespace

Clock::Clock(std::optional<std::int64_t> virtualUtcStart) : virtualUtcStart(virtualUtcStart) {}

double Clock::monotonicSeconds() const
{
    if (virtualUtcStart)
        return virtualSeconds;

    // Unlike the steady clock, this one keeps counting while the device sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::int64_t Clock::utcSeconds() const
{
    return virtualUtcStart ? *virtualUtcStart + static_cast<std::int64_t>(virtualSeconds) : std::time(nullptr);
}

void Clock::advance(double seconds)
{
    virtualSeconds = std::round((virtualSeconds + seconds) * VIRTUAL_TICKS_PER_SECOND) / VIRTUAL_TICKS_PER_SECOND;
}
} // namespace engine
