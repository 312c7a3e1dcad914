#pragma once

/// The whole game under the driver, but drawing into a real window and decoding ahead as `quindle` does.

#include "bench/support/BenchWindow.h"
#include "tests/support/TestGame.h"

class WindowedGame : private BenchWindow, public TestGame
{
public:
    /// Returns when the images are decoded and uploaded, as they are by the time the loading screen has gone.
    void launchInWindow();

    /// Bets on every lane of a new offline race and starts it.
    void startRace();
};
