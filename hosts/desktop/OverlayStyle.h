#pragma once

#include "platform/render/Color.h"

/// The look of what the desktop draws over the game.
namespace OverlayStyle
{
inline constexpr auto HEADING_FONT = "fonts/OpenSans-Bold.ttf";
inline constexpr auto TEXT_FONT = "fonts/Roboto-Regular.ttf";
inline constexpr auto ICON = "icon.png";

inline constexpr engine::Color INK{13, 18, 24};
inline constexpr engine::Color NAVY{42, 53, 75};
inline constexpr engine::Color MIST{190, 200, 220};
inline constexpr engine::Color GOLD{250, 191, 37};
} // namespace OverlayStyle
