#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Cutting texts up and changing them, byte for byte.
namespace Utils
{
/// Appends the pieces between delimiters, as a line reader would: an empty rest after the last one is no piece.
void splitStr(std::string_view text, char delimiter, std::vector<std::string>& pieces);

/// All the pieces of `splitStr`; `expectedCount` only reserves room.
std::vector<std::string> split(std::string_view text, char delimiter, unsigned expectedCount = 0);

/// Replaces every occurrence from left to right, without searching what it has inserted.
void replaceAll(std::string& text, std::string_view search, std::string_view replacement);

/// With the letters a to z as capitals.
std::string capitals(std::string text);

/// The longest start of a UTF-8 text that has at most `maxBytes` bytes and ends between characters.
std::string cutToBytes(std::string_view text, std::size_t maxBytes);
} // namespace Utils
