/*
 * Cuts and rewrites texts by scanning their bytes and copying the parts that stay into new
 * strings, so views passed in need to live no longer than the call.
 */
#include "data/Strings.h"

#include <algorithm>

namespace Utils
{
void splitStr(std::string_view text, char delimiter, std::vector<std::string>& pieces)
{
    // "a,,b," gives "a", "" and "b": the last step moves `start` to the size, which ends the loop.
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> split(std::string_view text, char delimiter, unsigned expectedCount)
{
    std::vector<std::string> pieces;
    pieces.reserve(expectedCount);
    splitStr(text, delimiter, pieces);
    return pieces;
}

void replaceAll(std::string& text, std::string_view search, std::string_view replacement)
{
    // An empty search text would be found without moving `start` on, and the loop would not end.
    if (search.empty())
        return;

    std::string result;
    std::size_t start = 0;
    for (std::size_t found = text.find(search); found != std::string::npos; found = text.find(search, start))
    {
        result.append(text, start, found - start).append(replacement);
        start = found + search.size();
    }
    text = result.append(text, start);
}

std::string cutToBytes(std::string_view text, std::size_t maxBytes)
{
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };

    std::size_t length = std::min(maxBytes, text.size());
    // `text[length]` is the first byte cut off. If it continues a character, the cut moves back to
    // that character's first byte.
    while (length > 0 && length < text.size() && continuesCharacter(text[length]))
        --length;
    return std::string(text.substr(0, length));
}
} // namespace Utils

std::string Utils::capitals(std::string text)
{
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    return text;
}
