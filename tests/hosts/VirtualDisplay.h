#pragma once

#include "tests/support/ChildProcess.h"

/// An X server of the test's own. While it lives, the test and the programs it starts open their windows there.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool on the game's window, which is the default target of its commands, once there is one.
    static void control(const std::vector<std::string>& commands);

private:
    ChildProcess server;
};
