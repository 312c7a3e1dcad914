#pragma once

#include <chrono>

/// Holds a loop to a frame rate by sleeping. Where vsync already does that, it finds nothing left to sleep.
class FramePacer
{
public:
    explicit FramePacer(double intervalSeconds) : interval(intervalSeconds) {}

    /// Sleeps until the next frame is due, and gives the seconds since the previous one.
    double waitForFrame();

    /// Forgets the time since the previous frame.
    void restart();

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<Clock, Seconds>;

    Seconds interval;
    Moment previous = Clock::now();
    Moment due = previous;
};
