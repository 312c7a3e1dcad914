#pragma once

#include <string_view>

namespace engine
{
/// Writes one line to the standard error stream. Works from any thread, with or without a System.
void log(std::string_view text);
} // namespace engine
