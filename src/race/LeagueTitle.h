#pragma once

/// A league's badge with its name, or another heading, beside it.

#include "platform/ui/Menu.h"
#include "race/League.h"

class LeagueTitle : public engine::Menu
{
public:
    explicit LeagueTitle(League league);
    LeagueTitle(League league, const std::string& heading, double fontSize);

    [[nodiscard]] static double badgeHeight();
};
