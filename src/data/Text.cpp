/*
 * Fills printf-style formats through fmt and fetches texts by key from the language manager.
 */
#include "data/Text.h"

#include "data/LanguageManager.h"

#include <fmt/args.h>
#include <fmt/printf.h>

std::string printArguments(std::string_view format, std::initializer_list<TextArgument> arguments)
{
    fmt::dynamic_format_arg_store<fmt::printf_context> values;
    for (const TextArgument& argument : arguments)
        std::visit([&](auto value) { values.push_back(value); }, argument);

    // fmt throws when arguments are missing or of the wrong type; the unfilled format is then
    // shown instead.
    try
    {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(values));
    }
    catch (const fmt::format_error&)
    {
        return std::string(format);
    }
}

std::string text(std::string_view key)
{
    return LanguageManager::getInstance()->getStringForKey(key);
}
