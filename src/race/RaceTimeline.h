#pragma once

/// Where the runners of a race are at any moment, from their leg times alone. Nothing depends on the frame rate, so a
/// replay is the same race. Moments are seconds since the race screen was shown.

#include "data/Horse.h"

#include <vector>

class RaceTimeline
{
public:
    static constexpr double BELL = 7.9;
    static constexpr double OFF = 8.5;
    /// When nobody runs under 15 s the crowd waits this long into the race before it cheers. Team races were tuned
    /// to cheer a little sooner than bets.
    static constexpr double BETTING_SLOW_FIELD_LEGS = 4.9;
    static constexpr double TEAM_SLOW_FIELD_LEGS = 4.69;

    /// Lanes without a horse don't run.
    explicit RaceTimeline(Runners runners, double slowFieldLegs = BETTING_SLOW_FIELD_LEGS);

    [[nodiscard]] const Horse& runner(int lane) const { return runners[lane]; }

    /// The lanes that run, from the winner to the last.
    [[nodiscard]] const std::vector<int>& getOrder() const { return order; }

    /// The share of the course that a lane has covered.
    [[nodiscard]] double progress(int lane, double moment) const;

    /// How far the camera has come on its way from the gate to the finish, from 0 to 1.
    [[nodiscard]] static double panShare(double moment);

    /// How many have finished: always the first ones of `getOrder`.
    [[nodiscard]] int finishedBy(double moment) const;

    /// Just after the leader has entered its last leg.
    [[nodiscard]] double cheerMoment() const;

private:
    Runners runners;
    double slowFieldLegs;
    std::vector<int> order;
};
