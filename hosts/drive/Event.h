#pragma once

#include <string>
#include <variant>
#include <vector>

/// Something that the game asked of the phone or of the audio, with its arguments in the order the game gave them.
struct Event
{
    using Argument = std::variant<bool, long, std::string>;

    std::string call;
    std::vector<Argument> args;

    friend bool operator==(const Event&, const Event&) = default;
};
