#pragma once

/// What training costs and what it does. Speeds and skills go up one step at a time, ever dearer; strength and
/// stamina, which races wear down, are restored in full for a flat price. Teams are numbered from 1.

#include "race/AttributeRows.h"

/// The price of the team's next training, from what its slot holds now. There is none for an attribute at its
/// maximum, one that can't be trained, or one of a horse or jockey that the team lacks.
[[nodiscard]] std::optional<double> trainingPrice(int team, Attribute attribute);

/// Charges that price and stores the improvement, if there is a price and the balance covers it.
[[nodiscard]] bool train(int team, Attribute attribute);

[[nodiscard]] constexpr bool isSpeed(Attribute attribute)
{
    return attribute == Attribute::TopSpeed || attribute == Attribute::AverageSpeed;
}
