#pragma once

/// One race of a recent list: its league and title, four figures, a strip that tells how it ended and a button to
/// watch it again. A race that has not been collected yet is marked, and its button pulses.

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "race/League.h"

#include <array>

struct RecentRace
{
    struct Figure
    {
        std::string caption;
        std::string value;
        engine::Color colour = engine::WHITE;
        /// Follows the value; empty for none.
        std::string icon{};
    };

    League league;
    /// The mark of a pending race is added to it.
    std::string title;
    bool isPending;
    bool isWon;
    std::array<Figure, 4> figures;
    /// Runs after the click.
    engine::Button::Callback replay;
};

/// Yellow while a race is pending, and then green or red.
[[nodiscard]] engine::Color stateColour(bool isPending, bool isWon);

/// For a button that leads to a pending race.
[[nodiscard]] engine::ActionPtr pendingPulse();

class RecentEntry : public engine::Node
{
public:
    RecentEntry(const RecentRace& race, engine::Size extent);

private:
    void addReplayButton(const RecentRace& race);
    void addFigure(const RecentRace::Figure& figure, double x);
};
