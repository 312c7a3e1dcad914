#pragma once

/// What the soak tests share. They run a short round unless the environment asks for a long one.

#include "data/Keys.h"
#include "data/Teams.h"

#include <cstdlib>

inline int numberFromEnvironment(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

/// Stores a fortune, the top league's trophies and a number of teams, from the last slot down.
inline void saveRichGame(int teams)
{
    KEY_COIN_BALANCE.set(5'000'000);
    KEY_TROPHIES.set(4000);
    for (int team = TEAM_COUNT; team > TEAM_COUNT - teams; --team)
        Utils::saveRaceHorseNums(team, GameConstants::MARKET_HORSE_OFFERS[team - 1].number,
                                 GameConstants::MARKET_JOCKEY_OFFERS[team - 1].number);
}
