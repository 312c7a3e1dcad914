#pragma once

/// What tells the five lanes apart on the race screens.

#include "data/GameConstants.h"
#include "data/Text.h"
#include "platform/actions/Actions.h"
#include "platform/render/Color.h"

inline constexpr std::array<engine::Color, LANE_COUNT> LANE_COLOURS{
    {{243, 225, 19}, {242, 20, 219}, {19, 141, 240}, {19, 243, 84}, {255, 1, 1}}};

/// The lane's number on a disc of its colour.
[[nodiscard]] inline std::string laneMarker(int lane)
{
    return printed("RaceResult/race_status_mark%d@2x.png", lane + 1);
}

/// How far above the middle lane this one lies, when five of `thickness` are spread evenly over `height`.
[[nodiscard]] constexpr double laneRise(int lane, double height, double thickness)
{
    constexpr int MIDDLE_LANE = LANE_COUNT / 2;
    const double gap = (height - LANE_COUNT * thickness) / (LANE_COUNT + 1);
    return (MIDDLE_LANE - lane) * (thickness + gap);
}

/// For all that belongs to the winner's lane.
[[nodiscard]] inline engine::ActionPtr winnerBlink()
{
    return engine::forever(engine::sequence(engine::fadeOut(0.5), engine::fadeIn(0.35)));
}
