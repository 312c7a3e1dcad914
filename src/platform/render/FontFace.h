#pragma once

/// A font file opened with SDL_ttf, asked about one or two characters at a time. Its answers are slow to
/// get, so `Font` remembers them.

#include "platform/render/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// How much of each sample a character covers, from 0 to 255, in rows from the top.
struct Glyph
{
    /// From the pen to the first column, and from the baseline up to the first row.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class FontFace
{
public:
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// A face that is not open measures zero and has blank glyphs.
    [[nodiscard]] bool isOpen() const;

    /// In ems.
    [[nodiscard]] double getLineHeight() const;
    [[nodiscard]] double getAscent() const;

    /// How many ems the pen moves from one character to the next, kerning included. A `next` of 0 ends the line.
    [[nodiscard]] double advanceOf(char32_t character, char32_t next) const;

    /// The character with an em of this many samples across and up, fitted to the rows but not to the columns.
    [[nodiscard]] Glyph rasterise(char32_t character, Vec2 em);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    Vec2 penEm;
};

} // namespace engine
