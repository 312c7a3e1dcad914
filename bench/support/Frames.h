#pragma once

/// Timing frames of the living director, alone or beside a bare SDL loop.

#include <benchmark/benchmark.h>

#include <functional>

/// How long `work` takes.
double millisecondsOf(const std::function<void()>& work);

/// Steps a sixtieth of a second, draws, and waits until the picture is really there.
void runAndDrawFrame();

/// Takes turns between a frame of the game and a bare SDL loop that draws the same quads, and reports the
/// milliseconds of both and their ratio. `beforeFrame` is not timed; it may keep the scene going.
void compareWithBareLoop(
    benchmark::State& state, const std::function<void()>& beforeFrame = [] {});

/// A way of doing something, which answers how long it took.
struct Contender
{
    std::string counter;
    std::function<double()> measure;
};

/// Lets the two take turns, and reports the best time of each and their ratio.
void compareBestTimes(benchmark::State& state, const Contender& subject, const Contender& baseline);
