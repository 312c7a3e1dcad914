#include "shell/Style.h"

#include "data/Coins.h"

#include <array>

const char* Art::trophyTierIcon(int trophies)
{
    constexpr std::array ICONS{"CommonUI/trophy_bronze@2x.png", "CommonUI/trophy_silver@2x.png",
                               "CommonUI/trophy_gold@2x.png", "CommonUI/trophy_pro@2x.png"};
    return ICONS.at(static_cast<std::size_t>(Utils::getTrophyTier(trophies)));
}
