#include "platform/render/FontFace.h"

#include "platform/render/Sdl.h"

#include <SDL_ttf.h>

#include <cmath>
#include <utility>

namespace engine
{
namespace
{

/// Text is measured at a size where rounding to pixels no longer matters.
constexpr int RULER_EM = 512;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle open(const std::filesystem::path& file, int hinting)
{
    FontHandle font(TTF_OpenFont(file.c_str(), RULER_EM), TTF_CloseFont);
    if (font)
        TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// Between two bars, so that the width is the pen's and not the ink's.
int widthBetweenBars(TTF_Font* font, std::u32string_view characters)
{
    std::vector<Uint16> text{'|'};
    for (const char32_t character : characters)
        if (character != 0)
            text.push_back(static_cast<Uint16>(std::min<char32_t>(character, 0xFFFD)));
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

} // namespace

struct FontFace::Handles
{
    FontHandle ruler;
    FontHandle pen;
};

FontFace::FontFace(const std::filesystem::path& file)
{
    TTF_Init();
    handles = std::make_unique<Handles>(Handles{open(file, TTF_HINTING_NONE), open(file, TTF_HINTING_LIGHT)});
}

FontFace::~FontFace()
{
    handles.reset();
    TTF_Quit();
}

bool FontFace::isOpen() const
{
    return handles->ruler && handles->pen;
}

double FontFace::getLineHeight() const
{
    return isOpen() ? static_cast<double>(TTF_FontHeight(handles->ruler.get())) / RULER_EM : 0;
}

double FontFace::getAscent() const
{
    return isOpen() ? static_cast<double>(TTF_FontAscent(handles->ruler.get())) / RULER_EM : 0;
}

double FontFace::advanceOf(char32_t character, char32_t next) const
{
    if (!isOpen())
        return 0;
    const int both = widthBetweenBars(handles->ruler.get(), std::u32string{character, next});
    const int second = widthBetweenBars(handles->ruler.get(), std::u32string{next});
    return static_cast<double>(std::max(0, both - second)) / RULER_EM;
}

Glyph FontFace::rasterise(char32_t character, Vec2 em)
{
    if (!isOpen())
        return {};
    TTF_Font* pen = handles->pen.get();

    // Point sizes are whole numbers, so the resolution carries the size, in eighths of a sample.
    constexpr int POINTS = 9;
    const auto dpi = [](double samples) { return static_cast<unsigned>(std::lround(samples * 72 / POINTS)); };
    if (std::exchange(penEm, em) != em)
        TTF_SetFontSizeDPI(pen, POINTS, dpi(em.x), dpi(em.y));

    // A shaded rendering is one byte a pixel, and that byte is the coverage.
    const SdlPtr<SDL_Surface> ink(TTF_RenderGlyph32_Shaded(pen, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    int inkLeft = 0;
    int inkTop = 0;
    if (!ink || TTF_GlyphMetrics32(pen, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr) != 0)
        return {};

    Glyph glyph{std::min(0, inkLeft), std::max(TTF_FontAscent(pen), inkTop), ink->w, ink->h, {}};
    const auto* row = static_cast<const std::uint8_t*>(ink->pixels);
    for (int y = 0; y < ink->h; ++y, row += ink->pitch)
        glyph.coverage.insert(glyph.coverage.end(), row, row + ink->w);
    return glyph;
}

} // namespace engine
