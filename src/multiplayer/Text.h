#pragma once

#include "multiplayer/Records.h"

#include <ctime>
#include <string_view>

/// The text forms of the room protocol.
namespace RoomService
{

std::string ItoA(int value);
/// Two upper-case hexadecimal digits.
std::string char2hex(char byte);
/// Percent-encodes everything but letters, digits and "~-_.".
std::string urlencode(std::string_view text);
std::string base64_encode(std::string_view bytes);
/// The time stamp of an authentication, such as "2016-09-05T7:3:9.000Z".
std::string getODataUTCDateFilter(std::time_t time);

/// A key list as requests carry it: "a;b".
std::string joinKeys(const Names& keys);
/// A name list as replies carry it: "a;b;". What follows the last ";" is not a name.
Names splitNames(std::string_view text);

} // namespace RoomService
