#pragma once

/// A text in a TrueType font, white unless coloured and anchored at its centre. Its size follows from the
/// text. It is rasterised at the size it has on screen, whatever its ancestors' scales, and again only when
/// that size or the text changes.

#include "platform/render/Font.h"
#include "platform/scene/Node.h"

namespace engine
{

class Label : public Node
{
public:
    Label(std::string text, const std::string& font, double fontSize);
    ~Label() override;

    [[nodiscard]] const std::string& getText() const { return text; }
    void setText(const std::string& value);

    /// How the lines stand to each other; left by default.
    void setAlignment(Align value);

    /// Breaks lines between words at this width, which becomes the label's own.
    void setWrapWidth(double width);

    /// Makes the letters smaller whenever the text would be wider than this.
    void setMaxWidth(double width);

    /// Draws a black copy behind the text, moved by this many points.
    void setShadow(Vec2 offset) { shadowOffset = offset; }

    /// How often this label has been rasterised.
    [[nodiscard]] int getRasterCount() const { return rasterCount; }

protected:
    void draw(Renderer& renderer, const Appearance& appearance) override;

private:
    struct Raster;

    void layOutText();
    void rasterise(const Appearance& appearance, Vec2 pixelsPerPoint);

    std::string text;
    Font& font;
    double fontSize;
    double wrapWidth = 0;
    double maxWidth = 0;
    Align alignment = Align::Left;
    Vec2 shadowOffset;

    std::vector<std::string> lines;
    double fittedFontSize = 0;
    double textWidth = 0;
    std::unique_ptr<Raster> raster;
    int rasterCount = 0;
};

} // namespace engine
