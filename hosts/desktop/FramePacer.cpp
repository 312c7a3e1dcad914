#include "hosts/desktop/FramePacer.h"

#include <algorithm>
#include <thread>

namespace
{
/// After a stall the game goes on from where it was rather than leaping ahead.
constexpr double LONGEST_FRAME_SECONDS = 0.25;
} // namespace

double FramePacer::waitForFrame()
{
    std::this_thread::sleep_until(due);
    const Moment now = Clock::now();
    const Seconds elapsed = now - previous;
    previous = now;
    // Counting from when this frame was due makes up for oversleeping; a frame missed altogether is let go.
    due = std::max(due + interval, now);
    return std::min(elapsed.count(), LONGEST_FRAME_SECONDS);
}

void FramePacer::restart()
{
    previous = due = Clock::now();
}
