#pragma once

/// A TrueType font at every size. Measures are in ems, so a layout is the same at any resolution;
/// only `render` deals in pixels. A missing font measures zero and draws nothing.

#include "platform/render/Bitmap.h"
#include "platform/render/FontFace.h"

#include <map>
#include <string>
#include <unordered_map>

namespace engine
{

enum class Align
{
    Left,
    Centre,
    Right
};

/// How much of a line's spare room lies to its left.
[[nodiscard]] constexpr double leadingShare(Align align)
{
    return static_cast<int>(align) / 2.0;
}

class Font
{
public:
    explicit Font(const std::string& name);

    [[nodiscard]] double getLineHeight() const { return face.getLineHeight(); }

    /// From the top of a line down to its baseline.
    [[nodiscard]] double getAscent() const { return face.getAscent(); }

    [[nodiscard]] double widthOf(std::string_view line);

    /// Splits at line breaks and, with a `width` above zero, between the words of a line that is wider.
    [[nodiscard]] std::vector<std::string> breakLines(const std::string& text, double width);

    struct Rendering
    {
        /// White; the text is in its alpha.
        Bitmap bitmap;
        /// Where the widest line begins and the first baseline lies, in pixels from the top left corner.
        Vec2 start;
    };

    /// Draws the lines with an em of this many pixels across and up.
    [[nodiscard]] Rendering render(const std::vector<std::string>& lines, Vec2 em, Align align);

private:
    [[nodiscard]] double advanceOf(char32_t character, char32_t next);
    [[nodiscard]] const Glyph& glyphOf(char32_t character, Vec2 em);

    FontFace face;
    std::unordered_map<std::uint64_t, double> advances;
    std::map<std::tuple<int, int, char32_t>, Glyph> glyphs;
    std::size_t glyphBytes = 0;
};

} // namespace engine
