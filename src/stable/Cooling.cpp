/*
 * Works out what is left of a team's rest from its stored start and length, and from that the
 * colour, text and price. coolingOf() returns a value only for a length above zero, which the
 * divisions by it rely on.
 */
#include "stable/Cooling.h"

#include "data/Coins.h"
#include "data/Numbers.h"
#include "data/Teams.h"
#include "data/Text.h"

#include <algorithm>

using GameConstants::COOL_OFF_COLOURS;

namespace
{

constexpr double PRICE_PER_SECOND = 0.1F;
constexpr double LEAST_PRICE = 1;
constexpr CoolOff BOUGHT_OFF{.start = 1, .length = 0};

} // namespace

engine::Color Cooling::colour() const
{
    constexpr int LAST_SHADE = COOL_OFF_COLOURS.size() - 1;
    // With five colours, 50 of 100 seconds gone give 50 * 4 / 100 = 2, the middle one.
    const int shade = std::clamp(Utils::saturatedInt((length - remaining) * LAST_SHADE / length), 0, LAST_SHADE);
    const auto [red, green, blue] = COOL_OFF_COLOURS[shade];
    return {red, green, blue};
}

std::string Cooling::clockText() const
{
    return ::clockText(Utils::saturatedInt(remaining));
}

double Cooling::price() const
{
    return std::max(remaining * PRICE_PER_SECOND, LEAST_PRICE);
}

std::optional<Cooling> coolingOf(int team, double now)
{
    const auto [start, length] = Utils::getCoolOff(team);
    const double elapsed = now - start;
    if (elapsed > length)
        return std::nullopt;

    // At time 1000 with a length of 60 the new start is 939, so 61 seconds count as elapsed and
    // the next call stops at the first check.
    if (elapsed < 0)
        Utils::saveCoolOff(team, {now - length - 1, length});
    if (elapsed < 0 || length == 0)
        return std::nullopt;
    return Cooling{length - elapsed, length};
}

bool buyOffCooling(int team, double price)
{
    if (!Utils::spendCoins(price))
        return false;
    Utils::saveCoolOff(team, BOUGHT_OFF);
    return true;
}
