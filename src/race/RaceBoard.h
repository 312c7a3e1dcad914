#pragma once

/// The strip above the track that keeps the whole race in view: for each lane the runner's name, a marker that travels
/// the course and, at the finish, its position.

#include "data/Horse.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

class RaceBoard : public engine::Sprite
{
public:
    RaceBoard();

    void addRunner(int lane, const std::string& name);

    /// A remark in gold near the start of a lane.
    void addNote(int lane, const std::string& note);

    /// `progress` runs from 0 to 1.
    void moveRunner(int lane, double progress);
    void showPosition(int lane, int position);

    /// Names the winner at this fraction of the width, and sets its lane blinking.
    void announceWinner(int lane, const std::string& name, double x);

private:
    struct Lane
    {
        Node* marker = nullptr;
        std::vector<Node*> blinkers;
    };

    [[nodiscard]] engine::Vec2 pointOn(int lane, double x) const;
    engine::Label& addText(const engine::Place& place, const std::string& words);

    std::array<Lane, LANE_COUNT> lanes;
};
