#pragma once

/// How one scene gives way to the next.

namespace engine
{

struct Transition
{
    enum class Kind
    {
        /// Down to black and up again.
        Fade,
        CrossFade
    };

    [[nodiscard]] static constexpr Transition none() { return {}; }
    [[nodiscard]] static constexpr Transition fade(double seconds) { return {Kind::Fade, seconds}; }
    [[nodiscard]] static constexpr Transition crossFade(double seconds) { return {Kind::CrossFade, seconds}; }

    Kind kind = Kind::Fade;
    double seconds = 0;
};

} // namespace engine
