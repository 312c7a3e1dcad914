/*
 * Places everything by lane and by fraction of the width through `pointOn`. `addRunner` comes
 * first for a lane: it stores the marker that `moveRunner` shifts and starts the list of nodes
 * that blink if the lane wins. Notes join that list later, and `announceWinner` sets all of it
 * blinking.
 */
#include "race/RaceBoard.h"

#include "data/TeamRaceRecords.h"
#include "race/Lanes.h"
#include "shell/Layout.h"
#include "shell/Style.h"

#include <cmath>

using namespace engine;

namespace
{

constexpr int TAG_FIRST_MARKER = 201;
constexpr int TAG_FIRST_NOTE = 1001;
constexpr int TAG_FIRST_NAME = 2001;

/// Fractions of the board's width, and the marker's of its height.
constexpr double START_X = 0.1;
// Leaves room on the right for the position, which is written from 0.955 on.
constexpr double FINISH_X = 0.94;
constexpr double MARKER_SIZE = 0.16;

Color letteringOf(int lane)
{
    return Colours::paler(LANE_COLOURS[lane], 0.42);
}

} // namespace

RaceBoard::RaceBoard() : Sprite("RaceResult/race_status_bg@2x.png")
{
    Node::setSize(Layout::screen().part(1, 0.16));
}

void RaceBoard::addRunner(int lane, const std::string& name)
{
    auto& marker = add<Sprite>({.at = pointOn(lane, START_X),
                                .height = MARKER_SIZE * getSize().height,
                                .z = 1,
                                .tag = TAG_FIRST_MARKER + lane},
                               laneMarker(lane));
    Label& label = addText(
        {.anchor = Anchor::LEFT, .at = pointOn(lane, 0.005), .tag = TAG_FIRST_NAME + lane, .color = letteringOf(lane)},
        name);
    // The name starts at the left edge and is held to end 1 short of the marker at the start, so
    // the marker has to be there first.
    label.setMaxWidth(marker.getBox().left() - label.getPosition().x - 1);
    // Replaces the lane's whole entry: a note added before its runner would drop out of the
    // blinking.
    lanes[lane] = {&marker, {&marker, &label}};
}

void RaceBoard::addNote(int lane, const std::string& note)
{
    lanes[lane].blinkers.push_back(
        &addText({.at = pointOn(lane, 0.25), .tag = TAG_FIRST_NOTE + lane, .color = Colours::GOLD}, note));
}

void RaceBoard::moveRunner(int lane, double progress)
{
    // Halfway round the course the marker is at 0.52 of the width. The lane must have a runner, or
    // there is no marker to move.
    lanes[lane].marker->setPosition(pointOn(lane, std::lerp(START_X, FINISH_X, progress)));
}

void RaceBoard::showPosition(int lane, int position)
{
    addText({.anchor = Anchor::LEFT, .at = pointOn(lane, 0.955)}, Utils::positionText(position));
}

void RaceBoard::announceWinner(int lane, const std::string& name, double x)
{
    addText({.at = pointOn(lane, x), .color = letteringOf(lane)}, text("winner") + ": " + name).run(winnerBlink());
    for (Node* part : lanes[lane].blinkers)
        part->run(winnerBlink());
}

Vec2 RaceBoard::pointOn(int lane, double x) const
{
    // On a height of 1 the gap is (1 - 5 * 0.16) / 6, about 0.033, so lanes lie 0.193 apart, from
    // 0.887 for lane 0 down to 0.113 for lane 4.
    return at(x, 0.5 + laneRise(lane, 1, MARKER_SIZE));
}

Label& RaceBoard::addText(const Place& place, const std::string& words)
{
    return add<Label>(place, words, Fonts::BOLD, Layout::fit(7.2));
}
