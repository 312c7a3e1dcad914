/*
 * Builds the lists of recent bets from the stored records. Each list starts at the last race with
 * a bet, walks down through the numbers, skips those without a summary and turns the rest into
 * entries through describe(). The online list first steps past an event that is still to be run.
 */
#include "betting/stages/RecentBets.h"

#include "betting/stages/OnlineSchedule.h"
#include "data/BetRecords.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "shell/Routes.h"
#include "shell/Style.h"

namespace
{

/// How many race numbers each list looks back over, with or without bets.
constexpr int SOLO_WINDOW = 40;
constexpr int GLOBAL_WINDOW = 100;

// `won` is stored when a bet is placed, before the race is shown, so the result text must test for
// pending first. The number appears on pending entries and on all online ones; a settled offline
// race carries just its league's name.
RecentRace describe(const BetSummary& bets, League league, std::int32_t number, engine::Button::Callback replay)
{
    const bool isPending = bets.collection == COINS_PENDING;
    const bool showsNumber = isPending || league == League::OnlinePro;
    const char* outcomeKey = bets.won ? "won" : "lost";
    return {.league = league,
            .title = showsNumber ? printed("%s %d", nameOf(league), number) : nameOf(league),
            .isPending = isPending,
            .isWon = bets.won,
            .figures = {{{text("no_of_bets"), bets.betCount},
                         {text("bet_amount"), bets.totalStake, Colours::GOLD, Art::COIN_ICON},
                         {text("race_result_winnings"), bets.winnings, Colours::GOLD, Art::COIN_ICON},
                         {text("result"), text(isPending ? "pending" : outcomeKey), stateColour(isPending, bets.won)}}},
            .replay = std::move(replay)};
}

} // namespace

std::vector<RecentRace> recentSoloBets()
{
    std::vector<RecentRace> races;
    const std::int32_t latest = KEY_LAST_SOLO_BET_RACE.get();
    // With 100 as the latest, this visits 100 down to 61; with 10 it stops at 1, since ids start
    // above 0.
    for (std::int32_t id = latest; id > 0 && id > latest - SOLO_WINDOW; --id)
        if (const auto bets = Utils::getSoloGameSummary(id))
            races.push_back(describe(*bets, leagueOfBetLevel(bets->level), id,
                                     [id, level = bets->level] { Routes::gameSolo(level, true, id); }));
    return races;
}

std::vector<RecentRace> recentGlobalBets(std::int32_t runningEvent)
{
    std::vector<RecentRace> races;
    const std::int32_t lastBet = KEY_LAST_GLOBAL_BET_EVENT.get();
    // A bet on the running event starts the walk one number lower. An older last bet has had its
    // race and stays in.
    const std::int32_t latest = lastBet == runningEvent ? lastBet - 1 : lastBet;
    for (std::int32_t event = latest; event > 0 && event > latest - GLOBAL_WINDOW; --event)
        if (const auto bets = Utils::getGlobalGameSummary(event))
            races.push_back(describe(*bets, League::OnlinePro, event,
                                     [event] { Routes::gameGlobal(event, true, OnlineSchedule::gameTime); }));
    return races;
}
