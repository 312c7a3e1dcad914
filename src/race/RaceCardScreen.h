#pragma once

/// A screen that presents a race before it is run: the track, the league, a strip of five runner cards and perhaps a
/// countdown. The bet screens and the team-race lobby are built on it.

#include "race/League.h"
#include "race/RunnerCard.h"
#include "race/StartCountdown.h"
#include "shell/Screen.h"

class RaceCardScreen : public Screen
{
protected:
    struct Heading
    {
        League league;
        Track track;
    };

    using Cards = std::array<RunnerCard*, LANE_COUNT>;
    using Screen::Screen;

    /// Everything but the runners. The back button is at z 5 and all that tells of the race at z 3 or below.
    ScreenFrame::Parts addRaceFrame(const Heading& heading, engine::Button::Callback onBack,
                                    engine::Button::Callback onShop = {});

    /// In place of the cards shown before, if any.
    Cards showRunners(const Runners& runners, RunnerCard::Style style = {});

    /// `x` is a fraction of the screen's width.
    engine::Button& addStartButton(double x, engine::Button::Callback action);
    StartCountdown& addCountdown();

    /// Whether a press on the track's line opens its details.
    [[nodiscard]] virtual bool acceptTrackPress() const { return acceptPress(); }

private:
    void addTrackLine(const Track& track);

    Node* strip = nullptr;
};
