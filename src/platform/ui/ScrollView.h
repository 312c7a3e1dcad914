#pragma once

/// A window onto a column or a row of items, anchored at its centre. It is dragged, flicked or turned with
/// the wheel. A drag along its direction takes the touch away from a button or another scroll view that it
/// began on, so lists can hold buttons and lie inside each other.

#include "platform/scene/Node.h"

namespace engine
{

class ScrollView : public Node
{
public:
    enum class Direction
    {
        Vertical,
        Horizontal
    };

    /// A bar shows only when there is something to scroll.
    enum class Bar
    {
        /// Fades out after ten seconds of rest.
        AutoHide,
        Always,
        Never
    };

    /// Each item gets `margin` points before and after it.
    ScrollView(Direction direction, Size size, double margin = 0);

    /// Builds an item and puts it below, or right of, the last one, centred across the view.
    /// The item needs a size, its own or from `place`, whose position is not used.
    template <typename T = Node, typename... Arguments>
    T& append(const Place& place, Arguments&&... arguments)
    {
        T& item = content.add<T>(place, std::forward<Arguments>(arguments)...);
        lineUp(item);
        return item;
    }

    void setBar(Bar value) { barMode = value; }

    /// Whether touches on the view are kept from the nodes behind it; they are by default.
    void setSwallowsTouches(bool value) { swallowsTouches = value; }

    /// How far the view is scrolled from its start, in points.
    [[nodiscard]] double getOffset() const { return offset; }

protected:
    Claim onTouchBegan(const Touch& touch) override;
    bool onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    [[nodiscard]] bool interceptsTouches() const override { return true; }
    bool onWheel(double notches) override;

private:
    void lineUp(Node& item);
    void update(double seconds);
    void scrollTo(double value);
    void showBar();

    /// How far a finger's movement goes in the direction that scrolls onward.
    [[nodiscard]] double onward(Vec2 movement) const { return isVertical ? movement.y : -movement.x; }
    [[nodiscard]] double viewLength() const { return isVertical ? getSize().height : getSize().width; }
    [[nodiscard]] double farthestOffset() const { return std::max(0.0, contentLength - viewLength()); }

    bool isVertical;
    double margin;
    Node& content;
    Node& bar;
    Bar barMode = Bar::AutoHide;
    bool swallowsTouches = true;

    double contentLength = 0;
    double offset = 0;
    double offsetLastFrame = 0;
    double offsetAtTouch = 0;
    double velocity = 0;
    double secondsAtRest = 0;
    bool dragging = false;
};

} // namespace engine
