#pragma once

/// A TrueType font at every size. Measures are in ems, so a layout is the same at any resolution;
/// only `render` deals in pixels. A missing font measures zero and draws nothing.

#include "platform/render/Bitmap.h"

#include <memory>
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
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] double getLineHeight() const { return lineHeight; }

    /// From the top of a line down to its baseline.
    [[nodiscard]] double getAscent() const { return ascent; }

    [[nodiscard]] double widthOf(const std::string& line);

    /// Splits at line breaks and, with a `width` above zero, between the words of a line that is wider.
    [[nodiscard]] std::vector<std::string> breakLines(const std::string& text, double width);

    struct Rendering
    {
        /// White; the text is in its alpha.
        Bitmap bitmap;
        /// The first line's baseline, in pixels from the top.
        int baseline = 0;
    };

    /// Draws the lines with an em of this many pixels across and up.
    [[nodiscard]] Rendering render(const std::vector<std::string>& lines, Vec2 em, Align align);

private:
    class Face;

    std::unique_ptr<Face> ruler;
    std::unique_ptr<Face> pen;
    double lineHeight = 0;
    double ascent = 0;
    std::unordered_map<std::string, double> knownWidths;
};

} // namespace engine
