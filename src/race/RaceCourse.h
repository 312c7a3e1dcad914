#pragma once

/// The track of a race with its gate and its horses, three screens long. It slides past as the field runs.

#include "data/Horse.h"
#include "platform/scene/Sprite.h"

class RaceCourse : public engine::Node
{
public:
    explicit RaceCourse(TRACK_TYPE surface);

    void addRunner(int lane);

    /// Sets every horse galloping.
    void sendOff();

    /// Both shares run from 0 to 1.
    void moveRunner(int lane, double progress);
    void pan(double share);

    void stopRunner(int lane);
    void announceWinner(int lane);

private:
    std::vector<std::string> gallopFrames;
    std::array<engine::Sprite*, LANE_COUNT> horses{};
};
