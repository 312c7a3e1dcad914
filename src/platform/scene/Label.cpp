/*
 * Lays text out in ems, the font's own unit, and draws it from a raster made for its size on
 * screen. Setters that change the text or a width call `layOutText`, which sets the node's size
 * and drops the raster; `draw` makes a new one through `rasterise` when needed. Scene space has y
 * upwards, while the raster's start is measured down from its top.
 */
#include "platform/scene/Label.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

#include <cmath>

namespace engine
{

struct Label::Raster
{
    Texture texture;
    // Where the first line's left edge and baseline lie, in pixels from the raster's left and top.
    Vec2 start;
    /// The size of an em that it was made for, in pixels.
    Vec2 em;
};

Label::Label(std::string text, const std::string& font, double fontSize)
    : text(std::move(text)), font(director().getFont(font)), fontSize(fontSize)
{
    setAnchor(Anchor::CENTRE);
    layOutText();
}

Label::~Label() = default;

void Label::setText(const std::string& value)
{
    if (value == text)
        return;
    text = value;
    layOutText();
}

void Label::setAlignment(Align value)
{
    alignment = value;
    // Alignment changes neither the line breaks nor the size, so a new raster is enough.
    raster.reset();
}

void Label::setWrapWidth(double width)
{
    wrapWidth = width;
    layOutText();
}

void Label::setMaxWidth(double width)
{
    maxWidth = width;
    layOutText();
}

void Label::draw(Renderer& renderer, const Appearance& appearance)
{
    const Vec2 density = renderer.getPixelsPerPoint();
    rasterise(appearance, density);

    const Vec2 em = appearance.scale * fittedFontSize;
    // An em of 20 points on a raster made for 40 pixels gives 0.5 points per texel.
    const Vec2 pointsPerTexel{std::abs(em.x) / raster->em.x, std::abs(em.y) / raster->em.y};
    const Size extent = raster->texture.getSize().part(pointsPerTexel.x, pointsPerTexel.y);
    // What a wrap width leaves over: at scale 1, a box of 200 around a text of 120 has 80 for the
    // alignment to share out.
    const double spareWidth = appearance.box.width() - textWidth * std::abs(appearance.scale.x);
    const Vec2 start =
        appearance.box.at(0, 1) + Vec2{spareWidth * leadingShare(alignment), -font.getAscent() * std::abs(em.y)};
    const Vec2 corner =
        start + Vec2{-raster->start.x * pointsPerTexel.x, raster->start.y * pointsPerTexel.y - extent.height};

    const auto drawAt = [&](Vec2 point, Tint colour)
    {
        // Snapping waits until scaling has ended; before that, rounding would make the text jump
        // between pixels.
        const bool crisp = appearance.isAtRest();
        const Rect box{crisp ? renderer.snapToPixel(point) : point, extent};
        renderer.draw(raster->texture, {.box = box, .tint = colour, .snapped = crisp});
    };
    if (shadowOffset != Vec2{})
        drawAt(corner + shadowOffset * appearance.scale, {BLACK, appearance.tint.opacity});
    drawAt(corner, appearance.tint);
}

void Label::layOutText()
{
    lines = font.breakLines(text, wrapWidth > 0 ? wrapWidth / fontSize : 0);
    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, font.widthOf(line));

    // Lines of 5 ems at size 25 are 125 wide, so a maximum of 100 shrinks the size to 20. The
    // breaks above use the unfitted size and stay as they are. An empty text fails the comparison,
    // so `widest` is not zero in the division.
    fittedFontSize = maxWidth > 0 && widest * fontSize > maxWidth ? maxWidth / widest : fontSize;
    const double height = static_cast<double>(lines.size()) * font.getLineHeight() * fittedFontSize;
    textWidth = widest * fittedFontSize;
    Node::setSize({std::max(wrapWidth, textWidth), height});
    raster.reset();
}

void Label::rasterise(const Appearance& appearance, Vec2 pixelsPerPoint)
{
    constexpr double SMALLEST_EM = 1;
    constexpr double LARGEST_EM = 1024;
    const Vec2 wanted = appearance.restingScale * pixelsPerPoint * fittedFontSize;
    // The lower bound also keeps a label scaled to zero from making `draw` divide by zero.
    const Vec2 em{std::clamp(std::abs(wanted.x), SMALLEST_EM, LARGEST_EM),
                  std::clamp(std::abs(wanted.y), SMALLEST_EM, LARGEST_EM)};

    // While the label pulses or pops, a raster that is nearly large enough is stretched instead.
    constexpr double MOST_STRETCH = 1.15;
    const auto servesMeanwhile = [&]
    { return em.x <= raster->em.x * MOST_STRETCH && em.y <= raster->em.y * MOST_STRETCH; };
    // At rest only an exact match will do. During a scaling, a raster made for 40 pixels serves up
    // to 46, and any smaller size.
    if (raster && (raster->em == em || (!appearance.isAtRest() && servesMeanwhile())))
        return;

    Font::Rendering rendering = font.render(lines, em, alignment);
    raster = std::make_unique<Raster>(Raster{Texture(std::move(rendering.bitmap)), rendering.start, em});
    ++rasterCount;
}

} // namespace engine
