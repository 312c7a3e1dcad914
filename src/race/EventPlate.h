#pragma once

/// The ground of one betting level or league in a list of events: a plate with a heading in its top strip.

#include "platform/scene/Sprite.h"

class EventPlate : public engine::Sprite
{
public:
    /// Fractions of the screen: the plate's size, and how far above its middle the heading's line lies.
    static constexpr engine::Size SIZE{0.78, 0.245};
    static constexpr double HEADING_RISE = 0.097;

    explicit EventPlate(const std::string& heading);
};
