#pragma once

#include "platform/render/Geometry.h"

#include <string>

inline constexpr auto DEFAULT_FRAME_SIZE = "1280x720";

/// Reads a size in pixels, such as "1280x720". Throws std::invalid_argument for anything else.
engine::Size parseFrameSize(const std::string& text);
