#pragma once

#include <string>
#include <string_view>

/// The form-encoded bodies of backend requests, filled in from the store.
namespace RequestFields
{
/// The key that a body carries until the host has reported the installation's own.
inline constexpr const char* NO_SYSTEM_HASH = "no_key";

/// "&name=value", with the value percent-encoded.
std::string field(std::string_view name, const std::string& value);

std::string userName();
std::string profile();
std::string facebookLink();
std::string globalBoard();
std::string countryBoard();
std::string friendsBoard();
} // namespace RequestFields

namespace Utils
{
/// What every body starts with.
std::string getSystemAuthParams();
std::string getUrlEncodedString(const std::string& text);
} // namespace Utils
