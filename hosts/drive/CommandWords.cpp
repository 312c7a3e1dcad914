/*
 * Splits a command line into arguments from the left. Calls shorten one shared view, so their
 * order is that of the arguments. The characters viewed must outlive the object.
 */
#include "hosts/drive/CommandWords.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

std::string CommandWords::word()
{
    skipSpaces();
    if (remaining.empty())
        throw std::invalid_argument("The command is incomplete");
    std::string taken(remaining.substr(0, remaining.find(' ')));
    // Drops the word and at most one space; further spaces are left for rest() to return.
    remaining.remove_prefix(std::min(taken.size() + 1, remaining.size()));
    return taken;
}

double CommandWords::number()
{
    const std::string text = word();
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), last, value);
    // from_chars() also accepts "inf" and "nan", and stops at the x of "1.5x" without an error.
    if (error != std::errc() || stop != last || !std::isfinite(value))
        throw std::invalid_argument("Not a number: " + text);
    return value;
}

engine::Vec2 CommandWords::point()
{
    // Braces evaluate from left to right, so x is read before y.
    const engine::Vec2 point{number(), number()};
    // A finger may slide off the screen, but not by this much.
    constexpr engine::Rect REACH{{-10, -10}, {21, 21}};
    if (!REACH.contains(point))
        throw std::invalid_argument("Positions are fractions of the screen, from 0 to 1");
    return point;
}

std::string CommandWords::rest()
{
    return std::string(std::exchange(remaining, {}));
}

void CommandWords::end()
{
    skipSpaces();
    if (!remaining.empty())
        throw std::invalid_argument("Too many arguments: " + rest());
}

void CommandWords::skipSpaces()
{
    remaining.remove_prefix(std::min(remaining.find_first_not_of(' '), remaining.size()));
}
