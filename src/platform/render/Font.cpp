#include "platform/render/Font.h"

#include "platform/render/Sdl.h"
#include "platform/system/Files.h"

#include <SDL_ttf.h>

#include <cmath>
#include <sstream>
#include <utility>

namespace engine
{
namespace
{

/// Text is measured at a size where rounding to pixels no longer matters.
constexpr int RULER_EM = 512;
constexpr std::size_t MOST_KNOWN_WIDTHS = 2048;
constexpr Bitmap::Pixel CLEAR_WHITE{255, 255, 255, 0};

/// Copies the coverage of a rendered line into a bitmap that has room for it.
void stamp(const SDL_Surface& line, Bitmap& onto, int left, int top)
{
    const auto* coverage = static_cast<const std::uint8_t*>(line.pixels);
    for (int y = 0; y < line.h; ++y, coverage += line.pitch)
    {
        Bitmap::Pixel* row = &onto.at(left, top + y);
        for (int x = 0; x < line.w; ++x)
            row[x].alpha = std::max(row[x].alpha, coverage[x]);
    }
}

} // namespace

/// The font file, opened at one size at a time.
class Font::Face
{
public:
    Face(const std::filesystem::path& file, int hinting)
    {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), RULER_EM);
        if (font)
            TTF_SetFontHinting(font, hinting);
    }

    ~Face()
    {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    [[nodiscard]] TTF_Font* get() const { return font; }

    /// Point sizes are whole numbers, so the resolution carries the size, in eighths of a pixel.
    void setEm(Vec2 pixels)
    {
        constexpr int POINTS = 9;
        constexpr double DPI_PER_PIXEL = 72.0 / POINTS;
        const auto dpi = [](double em) { return static_cast<unsigned>(std::max(1.0, std::round(em * DPI_PER_PIXEL))); };
        if (std::exchange(em, pixels) != pixels)
            TTF_SetFontSizeDPI(font, POINTS, dpi(pixels.x), dpi(pixels.y));
    }

private:
    TTF_Font* font = nullptr;
    Vec2 em;
};

Font::Font(const std::string& name)
    : ruler(std::make_unique<Face>(files().resolve(name), TTF_HINTING_NONE)),
      pen(std::make_unique<Face>(files().resolve(name), TTF_HINTING_LIGHT_SUBPIXEL))
{
    if (!ruler->get())
    {
        files().reportMissing(name);
        return;
    }
    lineHeight = static_cast<double>(TTF_FontHeight(ruler->get())) / RULER_EM;
    ascent = static_cast<double>(TTF_FontAscent(ruler->get())) / RULER_EM;
}

Font::~Font() = default;

double Font::widthOf(const std::string& line)
{
    if (knownWidths.size() >= MOST_KNOWN_WIDTHS)
        knownWidths.clear();
    const auto [known, isNew] = knownWidths.try_emplace(line, 0);
    int pixels = 0;
    if (isNew && ruler->get() && TTF_SizeUTF8(ruler->get(), line.c_str(), &pixels, nullptr) == 0)
        known->second = static_cast<double>(pixels) / RULER_EM;
    return known->second;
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
    if (!pen->get())
        return {};
    pen->setEm(em);

    const auto topOf = [&](std::size_t line)
    { return static_cast<int>(std::lround(static_cast<double>(line) * lineHeight * em.y)); };
    std::vector<SdlPtr<SDL_Surface>> rendered;
    int width = 0;
    int height = 0;
    for (const std::string& line : lines)
    {
        // A shaded rendering is one byte a pixel, and that byte is the coverage.
        rendered.emplace_back(TTF_RenderUTF8_Shaded(pen->get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (const SDL_Surface* surface = rendered.back().get())
        {
            width = std::max(width, surface->w);
            height = std::max(height, topOf(rendered.size() - 1) + surface->h);
        }
    }

    Rendering rendering{Bitmap(width, height, CLEAR_WHITE), TTF_FontAscent(pen->get())};
    for (std::size_t i = 0; i < rendered.size(); ++i)
        if (const SDL_Surface* line = rendered[i].get(); line && line->w > 0)
            stamp(*line, rendering.bitmap, static_cast<int>((width - line->w) * leadingShare(align)), topOf(i));
    return rendering;
}

} // namespace engine
