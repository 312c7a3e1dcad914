/*
 * Joins text and newline first, so that one fwrite keeps concurrent lines whole.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <string>

namespace engine
{
void log(std::string_view text)
{
    const std::string line = std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
} // namespace engine
