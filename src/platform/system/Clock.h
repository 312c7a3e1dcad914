#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace engine
{
/// The device's two clocks. They are either the real ones, or virtual ones that move only when told to.
/// Any thread may read them.
class Clock
{
public:
    /// With a start (seconds since 1970, UTC) the clock is virtual.
    explicit Clock(std::optional<std::int64_t> virtualUtcStart);

    double monotonicSeconds() const;
    std::int64_t utcSeconds() const;

    /// Moves a virtual clock on. A real one takes no notice.
    void advance(double seconds);

private:
    std::optional<std::int64_t> virtualUtcStart;
    std::atomic<double> virtualSeconds = 0;
};

/// Seconds since some fixed moment; never jumps when the device's date is changed.
double monotonicSeconds();

/// The device's date and time, in seconds since 1970, UTC.
std::int64_t utcSeconds();
} // namespace engine
