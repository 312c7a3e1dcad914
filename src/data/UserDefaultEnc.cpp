/*
 * Keeps typed values as base64 text in the engine's store. The setters print their value and end
 * in `setStringForKey`, which encodes it; the getters start from `getStringForKey`, which decodes
 * it, and then parse the text. Numeric and boolean getters ask for an empty text as the default,
 * which is how they notice that nothing is stored and return their own fallback.
 */
#include "data/UserDefaultEnc.h"

#include "data/Numbers.h"
#include "platform/system/Store.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>

namespace
{
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NOT_IN_ALPHABET = -1;

// The reverse of `ALPHABET`, built at compile time. With 256 entries, any byte is a valid index.
constexpr auto ALPHABET_INDEXES = []
{
    std::array<int, 256> indexes{};
    indexes.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        indexes[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return indexes;
}();
} // namespace

UserDefaultEnc* UserDefaultEnc::getInstance()
{
    static UserDefaultEnc instance;
    return &instance;
}

void UserDefaultEnc::setBoolForKey(const std::string& key, bool value)
{
    setIntegerForKey(key, value ? 1 : 0);
}

void UserDefaultEnc::setIntegerForKey(const std::string& key, int value)
{
    setStringForKey(key, std::to_string(value));
}

void UserDefaultEnc::setLongForKey(const std::string& key, std::int32_t value)
{
    setIntegerForKey(key, value);
}

void UserDefaultEnc::setDoubleForKey(const std::string& key, double value)
{
    // Six decimals are kept, so 0.0000001 is stored as "0.000000".
    setStringForKey(key, fmt::format("{:f}", value));
}

void UserDefaultEnc::setFloatForKey(const std::string& key, float value)
{
    setDoubleForKey(key, value);
}

void UserDefaultEnc::setStringForKey(const std::string& key, std::string_view value)
{
    engine::store().set(key, encrypteData(value));
}

bool UserDefaultEnc::getBoolForKey(const std::string& key, bool fallback) const
{
    const std::string printed = getStringForKey(key, {});
    return printed.empty() ? fallback : to_bool(printed);
}

int UserDefaultEnc::getIntegerForKey(const std::string& key, int fallback) const
{
    const std::string printed = getStringForKey(key, {});
    return printed.empty() ? fallback : Utils::leadingInt(printed.c_str());
}

std::int32_t UserDefaultEnc::getLongForKey(const std::string& key, std::int32_t fallback) const
{
    return getIntegerForKey(key, fallback);
}

double UserDefaultEnc::getDoubleForKey(const std::string& key, double fallback) const
{
    const std::string printed = getStringForKey(key, {});
    const double value = printed.empty() ? fallback : Utils::leadingDouble(printed.c_str());
    // This also catches a non-finite value that came from parsing the stored text.
    return std::isfinite(value) ? value : fallback;
}

float UserDefaultEnc::getFloatForKey(const std::string& key, float fallback) const
{
    const double value = getDoubleForKey(key, fallback);
    // A double beyond the range of float can't be converted, so it is checked before the cast.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallback;
}

std::string UserDefaultEnc::getStringForKey(const std::string& key, std::string_view fallback) const
{
    const std::string stored = engine::store().get(key);
    // Stored text that decodes to nothing comes back empty here, not as the fallback.
    return stored.empty() ? std::string(fallback) : decrypteData(stored);
}

std::string UserDefaultEnc::base64_encode(std::string_view text)
{
    std::string encoded;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : text)
    {
        // Only the lowest `bitCount` bits are still waiting; older ones may shift out of the top.
        // For "A" (65) the first six bits give 16, which is 'Q', and two bits wait.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            encoded += ALPHABET[bits >> (bitCount - 6) & 63];
    }
    // The waiting bits are filled up with zeros: the 01 left from "A" becomes 010000, again 'Q',
    // and padding makes it "QQ==".
    if (bitCount > 0)
        encoded += ALPHABET[bits << (6 - bitCount) & 63];
    while (encoded.size() % 4 != 0)
        encoded += '=';
    return encoded;
}

std::string UserDefaultEnc::base64_decode(std::string_view encoded)
{
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char character : encoded)
    {
        const int index = ALPHABET_INDEXES[character];
        if (index == NOT_IN_ALPHABET)
            break;
        bits = bits << 6 | static_cast<std::uint32_t>(index);
        // "QQ==" first gives 6 bits, then 12, of which the upper eight are 65, or "A". The four
        // left over are filler, and '=' ends the loop.
        for (bitCount += 6; bitCount >= 8; bitCount -= 8)
            text += static_cast<char>(bits >> (bitCount - 8));
    }
    return text;
}
