/*
 * Turns outside text and floating-point values into bounded numbers, and draws random whole
 * numbers from a range.
 */
#include "data/Numbers.h"

#include "platform/system/Random.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace Utils
{
std::int32_t saturatedInt(double value)
{
    // NaN is handled first because clamp would let it through, and casting it to an integer is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

std::int32_t leadingInt(const char* text)
{
    return saturatedInt(static_cast<double>(std::strtoll(text, nullptr, 10)));
}

double leadingDouble(const char* text)
{
    static const locale_t PLAIN_LOCALE = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, nullptr, PLAIN_LOCALE);
}

std::optional<std::int32_t> parseInt(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns down trailing characters, so "12a" gives nothing.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int getRandomNumber(int a, int b)
{
    // Counted in 64 bits, since the full 32-bit range has 2^32 values. A reversed range returns
    // `a`, which also keeps the remainder from dividing by zero.
    const std::int64_t span = std::int64_t{b} - a + 1;
    return span < 1 ? a : static_cast<int>(a + engine::randomNumber() % span);
}

std::int32_t getRandomNumberLong(std::int32_t a, std::int32_t b)
{
    return getRandomNumber(a, b);
}
} // namespace Utils
