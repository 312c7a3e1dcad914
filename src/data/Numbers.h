#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Conversions for numbers that come from outside the program. None of them wraps, overflows or asks the locale.
namespace Utils
{
/// Drops the fraction and stops at the 32-bit limits; what is not a number gives 0.
std::int32_t saturatedInt(double value);

/// The number at the start of a text, read as `atoi` does but stopping at the 32-bit limits.
std::int32_t leadingInt(const char* text);

/// The number at the start of a text, read as `strtod` does in the "C" locale.
double leadingDouble(const char* text);

/// The text as a decimal number; nothing unless all of it is one that fits.
std::optional<std::int32_t> parseInt(std::string_view text);

/// A random whole number from `a` to `b`, both included.
int getRandomNumber(int a, int b);
std::int32_t getRandomNumberLong(std::int32_t a, std::int32_t b);
} // namespace Utils
