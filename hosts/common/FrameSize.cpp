/*
 * Parses a frame size strictly, refusing malformed text and sides out of range.
 */
#include "hosts/common/FrameSize.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace
{
constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;
} // namespace

engine::Size parseFrameSize(const std::string& text)
{
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char separator = 0;
    // The end must be reached while reading the height, so "1280x720p" and a trailing space are
    // refused. Blanks before a part are skipped, so "1280 x 720" passes.
    const bool isWellFormed = words >> width >> separator >> height && separator == 'x' && words.eof();
    if (!isWellFormed || std::min(width, height) < SHORTEST_SIDE || std::max(width, height) > LONGEST_SIDE)
        throw std::invalid_argument(fmt::format("The size must be WIDTHxHEIGHT, each from {} to {} pixels, not \"{}\"",
                                                SHORTEST_SIDE, LONGEST_SIDE, text));
    return {static_cast<double>(width), static_cast<double>(height)};
}
