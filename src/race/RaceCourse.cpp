/*
 * Places the tiles, the gate and the horses once in screen fractions on a node wider than the
 * screen; panning then shifts the whole node, while the horses move within it. A lane needs
 * `addRunner` before it can be moved, stopped or announced, but `sendOff` passes over empty lanes.
 * A winner is stopped before it is announced, since stopping ends all its actions, the blink
 * included.
 */
#include "race/RaceCourse.h"

#include "race/Lanes.h"
#include "shell/Animations.h"
#include "shell/Layout.h"

#include <cmath>

using namespace engine;

namespace
{

constexpr int TAG_FIRST_RUNNER = 101;

/// In screen widths.
constexpr double TILE_WIDTH = 0.2;
constexpr double START_X = 0.1;
constexpr double FINISH_X = 2.95;
// After the full pan the finish, at 2.95, stands at 0.85 of the screen.
constexpr double PAN_LENGTH = 2.1;

/// In screen heights.
constexpr double BAND_Y = 0.425;
constexpr double BAND_HEIGHT = 0.382;
constexpr double RUNNER_SIZE = 0.2 * BAND_HEIGHT;

// Tiles are hung by their right edge, so they cover -0.2 to 3.2, beyond the 3.1 that the full pan
// brings into view.
constexpr int TILE_COUNT = 17;
// Spans 0 to 0.2, with the start at 0.1 in its middle; tile 15 spans 2.8 to 3 and holds the
// finish.
constexpr int START_TILE = 1;
constexpr int FINISH_TILE = 15;

constexpr int GALLOP_FRAME_COUNT = 13;
constexpr double GALLOP_FRAME_SECONDS = 1.0 / 24;

Vec2 pointOn(int lane, double progress)
{
    return Layout::screen().at(std::lerp(START_X, FINISH_X, progress),
                               BAND_Y + laneRise(lane, BAND_HEIGHT, 0.0695 * BAND_HEIGHT));
}

std::string tileImage(TRACK_TYPE surface, int tile)
{
    const bool hasLine = tile == START_TILE || tile == FINISH_TILE;
    return printed("RaceResult/dirt_race_track_tile_%s%d@2x.png", surface == TRACK_DIRT ? "dirt" : "turf",
                   hasLine ? 1 : 2);
}

} // namespace

RaceCourse::RaceCourse(TRACK_TYPE surface) : gallopFrames(Utils::getAnimationFrames("1%04d.png", GALLOP_FRAME_COUNT, 0))
{
    const Rect& area = Layout::screen();
    for (int tile = 0; tile < TILE_COUNT; ++tile)
        add<Sprite>({.anchor = Anchor::RIGHT,
                     .at = area.at(tile * TILE_WIDTH, 0.5),
                     .size = area.part(TILE_WIDTH, 1),
                     .tag = tile},
                    tileImage(surface, tile));

    const Vec2 gate = area.at(START_X, BAND_Y) - Vec2{RUNNER_SIZE * area.height() / 2, 0};
    // Above every horse, as the last lane has z 5 and this has 6.
    add<Sprite>({.at = gate, .height = BAND_HEIGHT * area.height(), .z = LANE_COUNT + 1},
                "RaceResult/race_start_point@2x.png");
}

void RaceCourse::addRunner(int lane)
{
    // Horses are taller than the distance between lanes and overlap, so a lane further down the
    // screen is drawn over the one above it.
    auto& horse = add<Sprite>({.at = pointOn(lane, 0),
                               .height = RUNNER_SIZE * Layout::screen().height(),
                               .z = lane + 1,
                               .tag = TAG_FIRST_RUNNER + lane},
                              gallopFrames.front());
    // Behind the jockey: above him it would sit on the horse in the next lane.
    horse.add<Sprite>({.at = horse.at(0.2, 0.84), .size = horse.getSize() * 0.27}, laneMarker(lane));
    // The winner's blink fades the horse; cascading takes the marker on it along.
    horse.setCascading(true);
    horses[lane] = &horse;
}

void RaceCourse::sendOff()
{
    // Each begins at another point of the stride, or the field would gallop in step.
    constexpr int FRAMES_APART = 5;
    // A copy is turned, because the first of `gallopFrames` is still needed as the standing
    // picture.
    std::vector<std::string> stride = gallopFrames;
    for (Sprite* horse : horses)
    {
        if (horse)
            horse->run(forever(animate(stride, GALLOP_FRAME_SECONDS)));
        // Turned for empty lanes too, so the starting frame depends on the lane alone: 0, 5, 10, 2
        // and 7 of the 13.
        std::rotate(stride.begin(), stride.begin() + FRAMES_APART, stride.end());
    }
}

void RaceCourse::moveRunner(int lane, double progress)
{
    horses[lane]->setPosition(pointOn(lane, progress));
}

void RaceCourse::pan(double share)
{
    // The course slides left, so the view seems to travel right.
    setPosition({-share * PAN_LENGTH * Layout::screen().width(), 0});
}

void RaceCourse::stopRunner(int lane)
{
    horses[lane]->stopActions();
    horses[lane]->setImage(gallopFrames.front());
}

void RaceCourse::announceWinner(int lane)
{
    horses[lane]->run(winnerBlink());
}
