#pragma once

/// One league on the race selection: what it costs, what can be won and lost, and the button that enters it. A league
/// that the player's trophies or coins don't allow says what is missing.

#include "data/GameConstants.h"
#include "platform/ui/Button.h"
#include "platform/ui/Menu.h"

class LeagueCard : public engine::Node
{
public:
    enum class Lock
    {
        None,
        Trophies,
        Coins
    };

    static constexpr int PER_PAGE = 2;
    static constexpr int LOCKED_OPACITY = 160;

    /// It lays itself out in screen coordinates: an even level above, an odd one below.
    LeagueCard(int level, engine::Button::Callback onPlay);

    [[nodiscard]] Lock getLock() const { return lock; }

private:
    static constexpr double TEXT_SIZE = 8.5;

    void addOutcomes();
    void addOutcome(engine::Vec2 at, const std::string& caption, const std::string& value, engine::Color colour,
                    const char* icon);
    void addEntry(engine::Button::Callback onPlay);
    engine::Menu& addLine(const engine::Place& place, const std::string& words, engine::Color colour,
                          double fontSize = TEXT_SIZE);

    /// `y` is a fraction of the screen's height above the card's middle.
    [[nodiscard]] engine::Vec2 pointAt(double x, double y) const;

    const GameConstants::LeagueLevel& terms;
    int trophiesNeeded;
    double middle;
    Lock lock = Lock::None;
};
