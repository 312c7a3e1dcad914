/*
 * Turns numbers, bytes, times and name lists into the strings that the room protocol uses, and
 * splits a received name list again. No function here keeps state; `urlencode` builds on two
 * others, passing each byte through `isUnreserved` and, where needed, `char2hex`.
 */
#include "multiplayer/Text.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace RoomService
{
namespace
{

bool isUnreserved(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("~-_.").find(c) != std::string_view::npos;
}

} // namespace

std::string ItoA(int value)
{
    return std::to_string(value);
}

std::string char2hex(char byte)
{
    // Where char is signed, 0xE9 is -23; the cast makes it 233, which prints as "E9".
    return fmt::format("{:02X}", static_cast<unsigned char>(byte));
}

std::string urlencode(std::string_view text)
{
    std::string encoded;
    for (const char c : text)
        encoded += isUnreserved(c) ? std::string(1, c) : '%' + char2hex(c);
    return encoded;
}

std::string base64_encode(std::string_view bytes)
{
    // Each started group of three bytes becomes four characters, so 4 bytes need (4 + 2) / 3 * 4 =
    // 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string getODataUTCDateFilter(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    // The time of day is not padded: the service signs the stamp in this very form.
    return fmt::format("{}-{:02}-{:02}T{}:{}:{}.000Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

std::string joinKeys(const Names& keys)
{
    return fmt::format("{}", fmt::join(keys, ";"));
}

Names splitNames(std::string_view text)
{
    Names names;
    for (std::size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';'))
    {
        // An empty name is kept: "a;;" gives "a" and "".
        names.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return names;
}

} // namespace RoomService
