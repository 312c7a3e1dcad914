#pragma once

/// The time left before a race, in the heading of a race card. It shows no time until its first tick.

#include "platform/scene/Label.h"

class StartCountdown : public engine::Node
{
public:
    StartCountdown();

    /// Takes a second off and shows the rest. If none was left it says that the race is starting and answers true.
    bool tick(int& secondsLeft);

    /// For a screen whose seconds are counted elsewhere.
    void show(int secondsLeft, bool isOver);

private:
    engine::Label& addLabel(double x, int labelTag, const std::string& words);

    engine::Label& caption;
    engine::Label& time;
};
