#pragma once

#include "platform/system/System.h"
#include "tests/support/TemporaryDirectory.h"

#include <functional>

/// A silent, seeded System on virtual time and a temporary data directory, with the game's resources on its search
/// path. For tests, benchmarks and fuzzers of code that has no nodes.
class TestSystem
{
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr std::int64_t START_UTC = 1767225600; ///< 2026-01-01 00:00:00

    TestSystem();

    /// Quits and starts again on the same directory, with `options` as they are now.
    void relaunch();

    /// Runs one frame, after giving the network exchanges under way time to finish.
    void runFrame();
    void runFor(double seconds);
    /// Runs frames until `isDone`; false if `limitSeconds` of virtual time pass first.
    bool runUntil(const std::function<bool()>& isDone, double limitSeconds = 10);

    TemporaryDirectory directory;
    engine::SystemOptions options;

private:
    std::optional<engine::System> system;
};
