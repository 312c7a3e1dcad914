/*
 * Makes the actions that change one node over a duration, each a Tween with its own plan. `start`
 * runs the plan, which notes the node's present state and returns a change; `advance` then calls
 * that change with the progress, ending on exactly 1. `call` and `removeSelf` are tweens of no
 * duration, whose change runs once per start, and `delay` is one whose change does nothing.
 */
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"

#include <cmath>

namespace engine
{
namespace
{

/// Sets a node to how it should be at a progress from 0 to 1.
using Change = std::function<void(double progress)>;

/// A change spread over a duration. `plan` is asked for it at each start, and so can note where the node is.
class Tween : public Action
{
public:
    Tween(double duration, std::function<Change(Node&)> plan) : duration(duration), plan(std::move(plan)) {}

    void start(Node& node) override
    {
        elapsed = 0;
        change = plan(node);
    }

    std::optional<double> advance(Node& /*node*/, double seconds) override
    {
        elapsed += seconds;
        // Added frame times may fall a rounding error short of the duration, which would cost one
        // more frame.
        const bool isComplete = elapsed + TIME_TOLERANCE >= duration;
        // A tween of no duration is complete at its first advance, so the division by 0 is not
        // reached.
        change(isComplete ? 1 : elapsed / duration);
        // With a duration of 1 and 1.25 elapsed, 0.25 goes on to the next step. The tolerance can
        // make the difference slightly negative, hence the lower limit.
        return isComplete ? std::optional(std::max(0.0, elapsed - duration)) : std::nullopt;
    }

private:
    double duration;
    // Must outlive `change`, which may hold references to what the plan captured, as in `animate`
    // and `call`.
    std::function<Change(Node&)> plan;
    Change change;
    double elapsed = 0;
};

ActionPtr tween(double seconds, std::function<Change(Node&)> plan)
{
    return std::make_unique<Tween>(std::max(0.0, seconds), std::move(plan));
}

double backIn(double t)
{
    constexpr double OVERSHOOT = 1.70158;
    // Gives 0 at 0 and 1 at 1, but dips below 0 on the way: 0.5 gives about -0.088.
    return t * t * (t + OVERSHOOT * (t - 1));
}

double eased(double t, Ease ease)
{
    if (ease == Ease::Linear)
        return t;
    // BackOut is the same curve turned about its middle, so 0.5 gives about 1.088.
    return ease == Ease::BackIn ? backIn(t) : 1 - backIn(1 - t);
}

Vec2 mix(Vec2 from, Vec2 to, double t)
{
    // std::lerp also goes past its ends, which lets an eased progress outside 0 to 1 overshoot.
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

} // namespace

ActionPtr moveTo(double seconds, Vec2 position)
{
    // `from` is read when the tween starts, not when it is made, so in a sequence the move sets
    // off from where the step before ended.
    return tween(
        seconds, [=](Node& node)
        { return [=, &node, from = node.getPosition()](double t) { node.setPosition(mix(from, position, t)); }; });
}

ActionPtr bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end)
{
    const auto curve = [=](Vec2 from, double t)
    {
        const Vec2 middle = mix(firstControl, secondControl, t);
        // Mixing neighbours reduces the four points to three, then two, then the one on the curve.
        // `middle` serves both pairs of the second round.
        return mix(mix(mix(from, firstControl, t), middle, t), mix(middle, mix(secondControl, end, t), t), t);
    };
    return tween(seconds, [=](Node& node)
                 { return [=, &node, from = node.getPosition()](double t) { node.setPosition(curve(from, t)); }; });
}

ActionPtr scaleTo(double seconds, Vec2 scale, Ease ease)
{
    return tween(seconds,
                 [=](Node& node)
                 {
                     return [=, &node, from = node.getScale()](double t)
                     { node.setScaleOnWayTo(mix(from, scale, eased(t, ease)), scale); };
                 });
}

ActionPtr scaleTo(double seconds, double scale, Ease ease)
{
    return scaleTo(seconds, {scale, scale}, ease);
}

ActionPtr fadeTo(double seconds, int opacity)
{
    return tween(seconds,
                 [=](Node& node)
                 {
                     // Rounded to the nearest whole opacity: halfway from 255 to 0 is 127.5, which
                     // gives 128.
                     return [=, &node, from = node.getOpacity()](double t)
                     { node.setOpacity(static_cast<int>(std::lround(from + (opacity - from) * t))); };
                 });
}

ActionPtr fadeIn(double seconds)
{
    return fadeTo(seconds, OPAQUE);
}

ActionPtr fadeOut(double seconds)
{
    return fadeTo(seconds, 0);
}

ActionPtr animate(std::vector<std::string> frames, double secondsPerFrame)
{
    // Has to be read before `frames` is moved into the plan.
    const auto count = static_cast<double>(frames.size());
    // The change may refer to `frames`: the tween keeps its plan for as long as it keeps the change.
    return tween(count * secondsPerFrame,
                 [count, frames = std::move(frames)](Node& node)
                 {
                     // The cast gives null for a node that is no sprite; the action then just lets
                     // its time pass. With 4 frames, a progress of 0.5 shows index 2, and 1 would
                     // give index 4, which is held at 3.
                     return [count, &frames, sprite = dynamic_cast<Sprite*>(&node)](double t)
                     {
                         if (sprite && !frames.empty())
                             sprite->setImage(frames[std::min(static_cast<std::size_t>(t * count), frames.size() - 1)]);
                     };
                 });
}

ActionPtr delay(double seconds)
{
    return tween(seconds, [](Node&) { return [](double) {}; });
}

ActionPtr call(std::function<void()> callback)
{
    return tween(0, [callback = std::move(callback)](Node&) { return [&callback](double) { callback(); }; });
}

ActionPtr removeSelf()
{
    return tween(0, [](Node& node) { return [&node](double) { node.removeFromParent(); }; });
}

} // namespace engine
