#pragma once

/// The movements that several screens share.

#include "platform/actions/Actions.h"

namespace Utils
{
/// A dialog's entrance: it springs up from half of `size` below, and ends at its parent's origin.
[[nodiscard]] engine::ActionPtr getPopupSeq(engine::Size size);

/// Draws the eye for ever: down to this scale and opacity and back, once a second.
[[nodiscard]] engine::ActionPtr getPulse(double scale = 0.9, int opacity = 200);

/// The sprite frames that a printf pattern names for the numbers from `start` up to, but without, `end`.
[[nodiscard]] std::vector<std::string> getAnimationFrames(const std::string& pattern, int end, int start);
} // namespace Utils
