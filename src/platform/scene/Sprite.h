#pragma once

/// A picture: an image file or a frame of a sprite sheet, stretched to the node's size and anchored at its
/// centre. It starts at its natural size, the image's pixels divided by the content scale.

#include "platform/scene/Node.h"

namespace engine
{

struct Picture;

class Sprite : public Node
{
public:
    explicit Sprite(const std::string& image);

    /// Shows another picture at the present size.
    void setImage(const std::string& image);
    [[nodiscard]] const std::string& getImage() const;

    /// Swaps left and right; children are not affected.
    void setMirrored(bool value) { mirrored = value; }

protected:
    void draw(Renderer& renderer, const Appearance& appearance) override;

    /// Leaves out all but this share of the picture's width, from its left edge.
    void setShownWidth(double share) { shownWidth = share; }
    [[nodiscard]] double getShownWidth() const { return shownWidth; }

private:
    const Picture* picture;
    double shownWidth = 1;
    bool mirrored = false;
};

} // namespace engine
