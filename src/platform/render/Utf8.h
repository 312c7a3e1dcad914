#pragma once

/// Reading UTF-8 that may be damaged.

#include <bit>
#include <string>

namespace engine
{

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

[[nodiscard]] constexpr bool continuesCharacter(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

/// Takes the first character off a text that is not empty. A byte that starts none reads as the replacement.
[[nodiscard]] constexpr char32_t takeCharacter(std::string_view& text)
{
    const auto first = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(first);
    text.remove_prefix(1);
    if (length == 1 || length > 4)
        return REPLACEMENT_CHARACTER;

    char32_t character = first & (0x7FU >> length);
    for (int i = 1; i < length; ++i)
    {
        if (text.empty() || !continuesCharacter(text.front()))
            return REPLACEMENT_CHARACTER;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace engine
