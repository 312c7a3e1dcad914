/*
 * Turns levels into leagues, and leagues into a name and a badge, by plain lookups that depend on
 * the order of the enum.
 */
#include "race/League.h"

#include "data/GameTexts.h"

#include <algorithm>

League leagueOfBetLevel(int level)
{
    using enum League;
    // Indexed by level - 1, so level 4 is silver, 5 gold and 6 pro; `TOP_LEVEL` must not exceed
    // the number of entries.
    constexpr std::array LEAGUES{Bronze, Bronze, Silver, Silver, Gold, Pro};
    return level >= 1 && level <= TOP_LEVEL ? LEAGUES[level - 1] : Bronze;
}

League leagueOfTeamLevel(int level)
{
    // Row 5 gives 5 / 2 = 2, which is gold.
    constexpr int LEVELS_PER_LEAGUE = 2;
    return level >= 0 && level < LEAGUE_COUNT ? static_cast<League>(level / LEVELS_PER_LEAGUE) : League::Bronze;
}

const char* nameOf(League league)
{
    return GameConstants::BET_LEAGUE_NAMES[static_cast<std::size_t>(league)];
}

const char* badgeOf(League league)
{
    constexpr std::array BADGES{"StageSelect/tittle_bronze_league@2x.png", "StageSelect/tittle_silver_league@2x.png",
                                "StageSelect/tittle_gold_league@2x.png", "StageSelect/tittle_pro_league@2x.png"};
    // The online league lies past the end of the table and shares the pro badge.
    return BADGES[static_cast<std::size_t>(std::min(league, League::Pro))];
}
