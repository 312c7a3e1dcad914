/*
 * Shows part of a longer content node through a clipping window. Appended items extend
 * contentLength, which limits how far the view can scroll. Drags, the wheel and gliding all go
 * through scrollTo(), which alone changes the offset, keeps it in range and moves the content.
 * update() runs every frame: it measures the speed of a drag, lets the content glide on after it
 * and refreshes the bar.
 */
#include "platform/ui/ScrollView.h"

#include "platform/actions/Actions.h"
#include "platform/scene/ColorLayer.h"

#include <cmath>
#include <numeric>

namespace engine
{
namespace
{

/// A finger that has moved less than this is still tapping.
constexpr double DRAG_THRESHOLD = 4;
constexpr double POINTS_PER_NOTCH = 18;

/// The share of a flick's speed that is left after a second, and the speed at which it stops.
constexpr double GLIDE = 0.02;
constexpr double SLOWEST_GLIDE = 4;

constexpr double BAR_THICKNESS = 1.5;
constexpr double BAR_INSET = 2;
constexpr double SHORTEST_BAR = 8;
constexpr double BAR_OPACITY = 110;
constexpr double BAR_STAYS_SECONDS = 10;
constexpr double BAR_FADE_SECONDS = 0.4;

} // namespace

ScrollView::ScrollView(Direction direction, Size size, double margin)
    : isVertical(direction == Direction::Vertical), margin(margin), content(add({})),
      bar(add<ColorLayer>({.z = 1, .hidden = true}))
{
    setAnchor(Anchor::CENTRE);
    Node::setSize(size);
    setClipping(true);
    run(everyFrame([this](double seconds) { update(seconds); }));
}

Claim ScrollView::onTouchBegan(const Touch& touch)
{
    if (!getSceneBox().contains(touch.position))
        return Claim::None;
    velocity = 0;
    offsetAtTouch = offset;
    return swallowsTouches ? Claim::Swallow : Claim::Share;
}

bool ScrollView::onTouchMoved(const Touch& touch)
{
    const Vec2 moved = touch.position - touch.start;
    const double along = std::abs(onward(moved));
    const double across = std::abs(isVertical ? moved.x : moved.y);
    // Once begun, a drag lasts until the touch ends or is cancelled. Moving 5 along and 3 across
    // starts one; 5 along and 6 across does not.
    dragging = dragging || (farthestOffset() > 0 && along > DRAG_THRESHOLD && along > across);
    if (dragging)
    {
        // Converts the finger's path on screen into the view's own points: if a view 200 long
        // appears 100 long, a movement of 10 scrolls by 20.
        const Size onScreen = getSceneBox().size;
        scrollTo(offsetAtTouch + onward(moved) * viewLength() / (isVertical ? onScreen.height : onScreen.width));
    }
    return dragging;
}

void ScrollView::onTouchEnded(const Touch& /*touch*/)
{
    // The velocity is kept, so that update() carries on with a glide; a cancelled touch clears it
    // instead.
    dragging = false;
}

void ScrollView::onTouchCancelled()
{
    dragging = false;
    velocity = 0;
}

bool ScrollView::onWheel(double notches)
{
    velocity = 0;
    scrollTo(offset - notches * POINTS_PER_NOTCH);
    return farthestOffset() > 0;
}

void ScrollView::lineUp(Node& item)
{
    const Rect box = item.getBox();
    const double length = (isVertical ? box.height() : box.width()) + 2 * margin;
    // With 100 already used, an item 40 long with margin 5 takes 50: its middle lies at 125 and
    // the content grows to 150. Shifting by the distance between box centres makes this work for
    // any anchor.
    const double middle = contentLength + length / 2;
    const Vec2 centre = isVertical ? at(0.5, 1) - Vec2{0, middle} : at(0, 0.5) + Vec2{middle, 0};
    item.setPosition(item.getPosition() + centre - box.centre());
    contentLength += length;
}

void ScrollView::update(double seconds)
{
    if (dragging && seconds > 0)
    {
        // Averaging with the previous value evens out jerky frames. From rest, 6 points in 0.1
        // seconds give 30, and the same again gives 45. The check for seconds above 0 prevents a
        // division by zero.
        velocity = std::midpoint(velocity, (offset - offsetLastFrame) / seconds);
    }
    else if (std::abs(velocity) > SLOWEST_GLIDE)
    {
        scrollTo(offset + velocity * seconds);
        // The power makes the slowing independent of the frame rate: two steps of half a second
        // leave the same 0.02 as one whole second.
        velocity *= std::pow(GLIDE, seconds);
    }
    offsetLastFrame = offset;
    secondsAtRest += seconds;
    showBar();
}

void ScrollView::scrollTo(double value)
{
    offset = value > 0 ? std::min(value, farthestOffset()) : 0;
    content.setPosition(isVertical ? Vec2{0, offset} : Vec2{-offset, 0});
    secondsAtRest = 0;
}

void ScrollView::showBar()
{
    bar.setVisible(barMode != Bar::Never && farthestOffset() > 0);
    // Past this point farthestOffset() and contentLength are above zero, which the divisions below
    // rely on.
    if (!bar.isVisible())
        return;

    // After 10.2 seconds of rest the bar is half faded, with opacity 55.
    const double faded = barMode == Bar::Always ? 0 : (secondsAtRest - BAR_STAYS_SECONDS) / BAR_FADE_SECONDS;
    bar.setOpacity(static_cast<int>(BAR_OPACITY * (1 - std::clamp(faded, 0.0, 1.0))));

    const double track = viewLength() - 2 * BAR_INSET;
    // A view of 100 over content of 400 has a track of 96 and a bar of 24. At offset 150 of 300
    // its middle is at 2 + 12 + 36 = 50, halfway down.
    const double length = std::max(SHORTEST_BAR, track * viewLength() / contentLength);
    const double middle = BAR_INSET + length / 2 + (track - length) * offset / farthestOffset();
    bar.setSize(isVertical ? Size{BAR_THICKNESS, length} : Size{length, BAR_THICKNESS});
    bar.setPosition(isVertical ? at(1, 1) - Vec2{BAR_INSET, middle} : Vec2{middle, BAR_INSET});
}

} // namespace engine
