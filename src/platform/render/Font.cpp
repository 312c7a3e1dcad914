#include "platform/render/Font.h"

#include "platform/render/Utf8.h"
#include "platform/system/Files.h"

#include <cmath>
#include <sstream>

namespace engine
{
namespace
{

/// Glyphs are kept this many times too wide, so that each can be set down a fraction of a pixel along.
constexpr int SAMPLES_PER_PIXEL = 3;

/// The caches start afresh at these sizes, and a bitmap is cut off at this many pixels a side.
constexpr std::size_t MOST_ADVANCES = 16384;
constexpr std::size_t MOST_GLYPH_BYTES = 4 << 20;
constexpr double LARGEST_SIDE = 4096;

int nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

/// Calls `visit` with each character of a line and the one after it, or 0 after the last.
template <typename Visit>
void forEachCharacter(std::string_view line, Visit visit)
{
    const auto take = [&] { return line.empty() ? 0 : std::max(takeCharacter(line), U' '); };
    for (char32_t character = take(), next = 0; character != 0; character = next)
    {
        next = take();
        visit(character, next);
    }
}

/// Adds a glyph to a bitmap's alpha; `pen` counts samples, `baseline` pixels.
void stamp(const Glyph& glyph, Bitmap& onto, int pen, int baseline)
{
    const int left = pen + glyph.left;
    const int top = baseline - glyph.top;
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(glyph.width, onto.getWidth() * SAMPLES_PER_PIXEL - left);
    for (int y = std::max(0, -top); y < std::min(glyph.height, onto.getHeight() - top); ++y)
    {
        const std::uint8_t* samples = glyph.coverage.data() + static_cast<std::ptrdiff_t>(y) * glyph.width;
        Bitmap::Pixel* row = &onto.at(0, top + y);
        for (int x = firstColumn; x < endColumn; ++x)
        {
            std::uint8_t& alpha = row[(left + x) / SAMPLES_PER_PIXEL].alpha;
            alpha = static_cast<std::uint8_t>(std::min(255, alpha + (samples[x] + 1) / SAMPLES_PER_PIXEL));
        }
    }
}

} // namespace

Font::Font(const std::string& name) : face(files().resolve(name))
{
    if (!face.isOpen())
        files().reportMissing(name);
}

double Font::widthOf(std::string_view line)
{
    double width = 0;
    forEachCharacter(line, [&](char32_t character, char32_t next) { width += advanceOf(character, next); });
    return width;
}

std::vector<std::string> Font::breakLines(const std::string& text, double width)
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string rest; std::getline(paragraphs, rest);)
    {
        while (width > 0 && widthOf(rest) > width)
        {
            std::size_t gap = rest.find(' ', 1);
            if (gap == std::string::npos)
                break;
            for (std::size_t next = gap; next != std::string::npos && widthOf(rest.substr(0, next)) <= width;
                 next = rest.find(' ', next + 1))
                gap = next;
            lines.push_back(rest.substr(0, gap));
            rest.erase(0, gap + 1);
        }
        lines.push_back(rest);
    }
    return lines;
}

Font::Rendering Font::render(const std::vector<std::string>& lines, Vec2 em, Align align)
{
    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, widthOf(line));

    // Ink may overhang the pen's path a little, as a "j" does on the left.
    const int margin = 1 + nearest(em.x / 6);
    const double height = static_cast<double>(lines.size()) * getLineHeight() * em.y;
    Rendering rendering{Bitmap(nearest(std::min(widest * em.x + 2 * margin, LARGEST_SIDE)),
                               nearest(std::min(height + 1, LARGEST_SIDE)), {255, 255, 255, 0}),
                        {static_cast<double>(margin), std::round(getAscent() * em.y)}};

    double baseline = rendering.start.y;
    for (const std::string& line : lines)
    {
        double pen = margin + (widest - widthOf(line)) * leadingShare(align) * em.x;
        forEachCharacter(line,
                         [&](char32_t character, char32_t next)
                         {
                             if (pen < LARGEST_SIDE && baseline < LARGEST_SIDE)
                                 stamp(glyphOf(character, em), rendering.bitmap, nearest(pen * SAMPLES_PER_PIXEL),
                                       nearest(baseline));
                             pen += advanceOf(character, next) * em.x;
                         });
        baseline += getLineHeight() * em.y;
    }
    return rendering;
}

double Font::advanceOf(char32_t character, char32_t next)
{
    if (advances.size() >= MOST_ADVANCES)
        advances.clear();
    const auto [known, isNew] = advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew)
        known->second = face.advanceOf(character, next);
    return known->second;
}

const Glyph& Font::glyphOf(char32_t character, Vec2 em)
{
    if (glyphBytes >= MOST_GLYPH_BYTES)
    {
        glyphs.clear();
        glyphBytes = 0;
    }
    // Sizes within a quarter of a pixel share their glyphs.
    constexpr double STEPS = 4;
    const int across = nearest(em.x * STEPS);
    const int up = nearest(em.y * STEPS);
    const auto [known, isNew] = glyphs.try_emplace({across, up, character});
    if (isNew)
    {
        known->second = face.rasterise(character, {across / STEPS * SAMPLES_PER_PIXEL, up / STEPS});
        glyphBytes += sizeof(Glyph) + known->second.coverage.size();
    }
    return known->second;
}

} // namespace engine
