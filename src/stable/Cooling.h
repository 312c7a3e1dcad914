#pragma once

/// A cool-off under way: the rest that a team takes after a race, as it stands at one moment. Times are seconds on
/// the synchronised clock, and teams are numbered from 1.

#include "platform/render/Color.h"

#include <optional>
#include <string>

struct Cooling
{
    double remaining;
    double length;

    /// From 100 at the start down to 0.
    [[nodiscard]] double percent() const { return remaining * 100 / length; }
    /// From red at the start to green.
    [[nodiscard]] engine::Color colour() const;
    /// Minutes and seconds, such as "02:20".
    [[nodiscard]] std::string clockText() const;
    /// What it costs to end it now. It is charged unrounded.
    [[nodiscard]] double price() const;
};

/// Nothing for a team that is rested. A stored cool-off that starts in the future is ended for good.
[[nodiscard]] std::optional<Cooling> coolingOf(int team, double now);

/// Charges the price and ends the team's cool-off, if the balance covers it.
[[nodiscard]] bool buyOffCooling(int team, double price);
