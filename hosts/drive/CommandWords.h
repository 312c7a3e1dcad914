#pragma once

#include "platform/render/Geometry.h"

#include <string>
#include <string_view>

/// Takes a command apart from the left. Whatever is missing or malformed throws std::invalid_argument.
class CommandWords
{
public:
    explicit CommandWords(std::string_view line) : remaining(line) {}

    std::string word();
    double number();
    engine::Vec2 point();

    /// All that follows the space after the last word taken, as it stands. It may be empty.
    std::string rest();

    /// Checks that nothing is left over.
    void end();

private:
    void skipSpaces();

    std::string_view remaining;
};
