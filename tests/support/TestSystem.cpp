/*
 * Drives a System on virtual time, where every wait comes down to runUntil, which counts frames
 * and lets runFrame settle the network before each one.
 */
#include "tests/support/TestSystem.h"

#include "platform/system/Files.h"
#include "platform/system/NetworkActivity.h"

#include <cmath>

namespace
{
constexpr std::chrono::seconds NETWORK_PATIENCE{5};
} // namespace

TestSystem::TestSystem()
    : options{
          .dataDirectory = directory.path(), .settings = {}, .seed = 1, .virtualUtcStart = START_UTC, .isSilent = true}
{
    relaunch();
}

void TestSystem::relaunch()
{
    system.emplace(options);
    engine::files().setSearchPath("iPhone");
}

void TestSystem::runFrame()
{
    engine::networkActivity().settle(NETWORK_PATIENCE);
    system->beginFrame(FRAME_SECONDS);
    system->endFrame();
}

void TestSystem::runFor(double seconds)
{
    runUntil([] { return false; }, seconds);
}

bool TestSystem::runUntil(const std::function<bool()>& isDone, double limitSeconds)
{
    // Ten seconds make 600 frames; isDone is asked before each, so a condition already met costs
    // none.
    for (long frames = std::lround(limitSeconds / FRAME_SECONDS); frames > 0 && !isDone(); --frames)
        runFrame();
    return isDone();
}
