/*
 * Turns fractions of the visible area into places and lengths, and picks card files and columns by
 * the screen's shape. Nothing is stored: each call measures the screen or the window afresh, so
 * nodes laid out earlier keep their old sizes if it changes.
 */
#include "shell/Layout.h"

#include "data/GameConstants.h"
#include "platform/scene/Director.h"
#include "shell/Style.h"

#include <cmath>

using namespace engine;

namespace
{
constexpr double BOX_ASPECT = 1.33;
constexpr double WIDE_ASPECT = 1.34;
constexpr double PHONE_ASPECT = 1.5;

double aspect()
{
    return Layout::screen().width() / Layout::screen().height();
}
} // namespace

const Rect& Layout::screen()
{
    return visibleArea();
}

Rect Layout::box()
{
    const double width = BOX_ASPECT * screen().height();
    return {{screen().centre().x - width / 2, screen().bottom()}, {width, screen().height()}};
}

bool Layout::isWide()
{
    return aspect() > WIDE_ASPECT;
}

bool Layout::isWideInSinglePrecision()
{
    // The visible area is the frame at one scale, so it has the frame's shape; the quotient is taken from the frame's
    // whole pixels, where rounding the scaled sides first cannot move it across the limit.
    const Size frame = director().getView().getFrameSize();
    // For 1340 by 1000 the nearest float to 1.34 lies slightly above the double it is compared
    // with, so the test passes.
    return static_cast<float>(frame.width) / static_cast<float>(frame.height) > WIDE_ASPECT;
}

std::string Layout::cardForScreen(const std::string& stem)
{
    return stem + (aspect() > PHONE_ASPECT ? "@1x.png" : "@2x.png");
}

double Layout::fit(double points)
{
    constexpr double LONGEST_FULL_SIZE_ASPECT = 16.0 / 9;
    // Never enlarges. On a 2:1 screen the factor is 16/9 / 2, about 0.89, so 9 points become 8.
    return points * std::min(1.0, LONGEST_FULL_SIZE_ASPECT / aspect());
}

double Layout::across(double share)
{
    // Beyond 16:9 the width cancels out, and the result grows with the screen's height alone.
    return fit(share * screen().width());
}

double Layout::wholePixels(double points)
{
    const double pixelsPerPoint = director().getView().getFrameSize().height / screen().height();
    // At 2 pixels per point, 1.3 points are 2.6 pixels, rounded to 3, which gives 1.5 points. A
    // length of 0.1 would round to nothing, and is raised to one pixel, or 0.5 points.
    return std::max(1.0, std::round(points * pixelsPerPoint)) / pixelsPerPoint;
}

double Layout::roundButtonWidth(const Rect& area)
{
    return 0.0854 * std::min(area.width(), fit(screen().width()));
}

Layout::Columns Layout::columns()
{
    // A screen of exactly 3:2 already gets the columns that stand further apart, while
    // cardForScreen still gives it the @2x card.
    return aspect() >= PHONE_ASPECT ? Columns{0.292, 0.708} : Columns{0.31, 0.69};
}

Sprite& Layout::addBackdrop(Node& parent, const std::string& image, int z)
{
    auto& backdrop = parent.add<Sprite>({.at = screen().centre(), .z = z}, image);
    Utils::scaleSprite(backdrop);
    return backdrop;
}

Sprite& Layout::addDimmer(Node& parent, int opacity, int z)
{
    Sprite& dimmer = addBackdrop(parent, Art::MENU_BACKGROUND, z);
    dimmer.setColor(BLACK);
    dimmer.setOpacity(opacity);
    return dimmer;
}

bool Utils::isSmallFrameSize()
{
    const Size frame = director().getView().getFrameSize();
    return frame.height < GameConstants::DESIGN_RESOLUTION_SIZE.height ||
           frame.width < GameConstants::DESIGN_RESOLUTION_SIZE.width;
}

void Utils::scaleSprite(Node& background)
{
    constexpr double HEIGHT_PER_WIDTH = 0.75;
    // The larger of the two widths covers both directions: a screen of 1000 by 500 gets 1000 by
    // 750, and one of 600 by 600 gets 800 by 600.
    const double width = std::max(Layout::screen().width(), Layout::screen().height() / HEIGHT_PER_WIDTH);
    background.setSize({width, HEIGHT_PER_WIDTH * width});
}
