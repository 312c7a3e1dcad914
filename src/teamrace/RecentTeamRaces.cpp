/*
 * Counts down from the id of the last recorded team race and turns each id's stored keys into one
 * entry for the recent list.
 */
#include "teamrace/RecentTeamRaces.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "data/TeamRaceRecords.h"
#include "data/Text.h"
#include "shell/Routes.h"
#include "shell/Style.h"

namespace
{

constexpr int MOST_LISTED = 10;

RecentRace describe(std::int32_t id)
{
    const int level = KEY_TEAM_RACE_LEAGUE[id].get();
    const League league = leagueOfTeamLevel(level);
    const auto& terms = GameConstants::LEAGUE_LEVELS[level];
    const bool isWon = KEY_TEAM_RACE_WON[id].get();
    const std::string trophies = isWon ? printed("+%d", terms.trophiesWon) : printed("-%d", terms.trophiesLost);

    // The record gives the level and the result, while trophies and prize are looked up by level,
    // so a change to the league terms alters old entries too. The replay holds its own copy of the
    // id and can run after this call.
    return {
        .league = league,
        .title = printed("%s - TEAM %d", nameOf(league), KEY_TEAM_RACE_TEAM[id].get()),
        .isPending = Utils::getRacePending(id) == COINS_PENDING,
        .isWon = isWon,
        .figures = {{{text("trophy"), trophies, Colours::GOLD, Art::TROPHY_ICON},
                     {text("no_of_teams"), KEY_TEAM_RACE_TEAM_COUNT[id].get(), Colours::GOLD},
                     {text("prize"), isWon ? Utils::getRaceWinCoinsString(level) : "0", Colours::GOLD, Art::COIN_ICON},
                     {text("my_position_in_race"), KEY_TEAM_RACE_POSITION[id].get(),
                      isWon ? Colours::GOOD : Colours::BAD}}},
        .replay = [id] { Routes::teamRaceReplay(id); }};
}

} // namespace

std::vector<RecentRace> recentTeamRaces()
{
    // A last id of 0 gives an empty list, and 12 gives the entries 12 down to 3.
    std::vector<RecentRace> races;
    for (std::int32_t id = KEY_LAST_TEAM_RACE.get(); id > 0 && races.size() < MOST_LISTED; --id)
        races.push_back(describe(id));
    return races;
}
