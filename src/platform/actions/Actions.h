#pragma once

/// The things a node can do over time, to be combined and handed to `Node::run`. Durations are seconds.
///
///     hand.run(sequence(delay(1.5), together(fadeIn(1), moveTo(1, button)), call([this] { pulse(); })));
///
/// A sequence gives the time that one step leaves over to the next, so timelines and timers don't drift.

#include "platform/render/Geometry.h"
#include "platform/scene/Action.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

enum class Ease
{
    Linear,
    /// Draws back a little before it sets off.
    BackIn,
    /// Overshoots a little before it settles.
    BackOut
};

[[nodiscard]] ActionPtr moveTo(double seconds, Vec2 position);

/// Along the cubic Bezier curve from where the node is.
[[nodiscard]] ActionPtr bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);

[[nodiscard]] ActionPtr scaleTo(double seconds, Vec2 scale, Ease ease = Ease::Linear);
[[nodiscard]] ActionPtr scaleTo(double seconds, double scale, Ease ease = Ease::Linear);

[[nodiscard]] ActionPtr fadeTo(double seconds, int opacity);
[[nodiscard]] ActionPtr fadeIn(double seconds);
[[nodiscard]] ActionPtr fadeOut(double seconds);

/// Shows these pictures in turn, once. For sprites only.
[[nodiscard]] ActionPtr animate(std::vector<std::string> frames, double secondsPerFrame);

[[nodiscard]] ActionPtr delay(double seconds);
[[nodiscard]] ActionPtr call(std::function<void()> callback);
[[nodiscard]] ActionPtr removeSelf();

[[nodiscard]] ActionPtr sequence(std::vector<ActionPtr> steps);

/// Runs all at once, until the longest is complete.
[[nodiscard]] ActionPtr together(std::vector<ActionPtr> parts);

[[nodiscard]] ActionPtr repeat(int times, ActionPtr action);
[[nodiscard]] ActionPtr forever(ActionPtr action);

/// Timers. Like every action they end with their node, or with `Node::stop`.
[[nodiscard]] ActionPtr after(double seconds, std::function<void()> callback);
[[nodiscard]] ActionPtr every(double seconds, std::function<void()> callback);
[[nodiscard]] ActionPtr everyFrame(std::function<void(double seconds)> callback);

template <typename... Rest>
[[nodiscard]] std::vector<ActionPtr> listOf(ActionPtr first, Rest... rest)
{
    std::vector<ActionPtr> actions;
    actions.push_back(std::move(first));
    (actions.push_back(std::move(rest)), ...);
    return actions;
}

template <typename... Rest>
[[nodiscard]] ActionPtr sequence(ActionPtr first, Rest... rest)
{
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <typename... Rest>
[[nodiscard]] ActionPtr together(ActionPtr first, Rest... rest)
{
    return together(listOf(std::move(first), std::move(rest)...));
}

} // namespace engine
