#pragma once

/// Colours as red, green and blue from 0 to 255. Opacity, also 0 to 255, is kept apart from them.

#include <cstdint>

namespace engine
{

inline constexpr int OPAQUE = 255;

struct Color
{
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Color, Color) = default;

    /// One colour seen through the other.
    friend constexpr Color operator*(Color a, Color b)
    {
        constexpr auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
    }
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};

/// What a drawing is multiplied by.
struct Tint
{
    Color color = WHITE;
    int opacity = OPAQUE;

    friend constexpr Tint operator*(Tint a, Tint b) { return {a.color * b.color, a.opacity * b.opacity / OPAQUE}; }
};

} // namespace engine
