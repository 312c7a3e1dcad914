#pragma once

/// The tabs of a screen with a page for each league, from bronze to pro.

#include "race/LeagueTitle.h"
#include "shell/widgets/PageSlider.h"

[[nodiscard]] inline std::vector<PageSlider::Tab> leagueTabs()
{
    const auto tab = [](League league, double x) {
        return PageSlider::Tab{nameOf(league), x, badgeOf(league), LeagueTitle::badgeHeight()};
    };
    return {tab(League::Bronze, 0.2), tab(League::Silver, 0.4), tab(League::Gold, 0.6), tab(League::Pro, 0.8)};
}
