/*
 * Works out a lighter shade of a colour and the cup picture for a trophy count.
 */
#include "shell/Style.h"

#include "data/Coins.h"

#include <array>
#include <cmath>

engine::Color Colours::paler(engine::Color colour, double share)
{
    // With a share of 0.5, a part of 64 becomes 159.5 and the cast cuts it to 159. A share outside
    // 0 to 1 could overflow the byte.
    const auto lift = [share](double part) { return static_cast<std::uint8_t>(std::lerp(part, 255.0, share)); };
    return {lift(colour.red), lift(colour.green), lift(colour.blue)};
}

const char* Art::trophyTierIcon(int trophies)
{
    constexpr std::array ICONS{"CommonUI/trophy_bronze@2x.png", "CommonUI/trophy_silver@2x.png",
                               "CommonUI/trophy_gold@2x.png", "CommonUI/trophy_pro@2x.png"};
    return ICONS.at(static_cast<std::size_t>(Utils::getTrophyTier(trophies)));
}
