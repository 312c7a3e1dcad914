#pragma once

/// How the game's points map onto the device's frame. The design area is scaled evenly until it covers
/// the whole frame, so there are no borders; what sticks out is cropped and the rest is the visible area.

#include "platform/render/Geometry.h"

namespace engine
{

class View
{
public:
    explicit View(Size frame) : frame(frame), visible{{}, frame} {}

    void setDesignResolution(Size design)
    {
        const double pixelsPerPoint = std::max(frame.width / design.width, frame.height / design.height);
        visible.size = {frame.width / pixelsPerPoint, frame.height / pixelsPerPoint};
        visible.origin = design.at(0.5, 0.5) - visible.size.at(0.5, 0.5);
    }

    /// An image's natural size in points is its size in pixels divided by this.
    void setContentScale(double factor) { contentScale = factor; }

    [[nodiscard]] double getContentScale() const { return contentScale; }

    /// In pixels, as it was at launch.
    [[nodiscard]] Size getFrameSize() const { return frame; }

    [[nodiscard]] const Rect& getVisibleArea() const { return visible; }

private:
    Size frame;
    Rect visible;
    double contentScale = 1;
};

} // namespace engine
