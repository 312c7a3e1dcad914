#pragma once

/// A race as the player watches it, over the whole screen: the countdown, the sounds, the course and the board. It
/// begins when it comes on stage and reports the arrivals in the one finishing order, at any frame rate.

#include "race/League.h"
#include "race/RaceBoard.h"
#include "race/RaceCourse.h"
#include "race/RaceTimeline.h"

#include <functional>

class RaceView : public engine::Node
{
public:
    struct Setup
    {
        League league;
        TRACK_TYPE surface;
        /// Where the board names the winner, as a fraction of its width.
        double winnerX = 0.5;
        double slowFieldLegs = RaceTimeline::BETTING_SLOW_FIELD_LEGS;
        std::function<void(int lane)> onArrival{};
        /// Once, after the last arrival, when the league title has made way for a status bar.
        std::function<void()> onFinish;
    };

    /// Lanes without a horse don't run. A race without any is over at the off.
    RaceView(const Runners& runners, Setup setup);

    [[nodiscard]] RaceBoard& getBoard() const { return board; }

protected:
    void onEnter() override;

private:
    void addHeader();
    void showCountDown();
    void advance(double seconds);
    void RaceFinishedByAHorse(int lane);
    void finish();

    Setup setup;
    RaceTimeline timeline;
    RaceCourse& course;
    RaceBoard& board;
    Node* header = nullptr;
    double moment = 0;
    int finishedCount = 0;
};
