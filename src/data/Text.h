#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// What the player reads: `text("play_button")` from the string table, `text("row", lane)` with its blanks filled
/// in, and `printed("%d Mph", speed)` for a built-in format. Numbers never depend on the locale.

using TextArgument = std::variant<std::int64_t, std::uint32_t, std::uint64_t, double, std::string_view>;

/// Fills in a printf-style format. If the arguments don't suit it, the format comes back as it stands.
std::string printArguments(std::string_view format, std::initializer_list<TextArgument> arguments);

template <typename... Arguments>
std::string printed(std::string_view format, const Arguments&... arguments)
{
    return printArguments(format, {TextArgument(arguments)...});
}

std::string text(std::string_view key);

template <typename... Arguments>
std::string text(std::string_view key, const Arguments&... arguments)
{
    return printed(text(key), arguments...);
}

/// Minutes and seconds, as in "02:59".
inline std::string clockText(int seconds)
{
    return printed("%.2d:%.2d", seconds / 60, seconds % 60);
}
