/*
 * Fills saved games with solo bets, global bets and team races for benchmarks to open. Each object
 * makes a young game of its own, while the old one is made once in a process.
 */
#include "bench/support/SavedGames.h"

#include "data/BetRecords.h"
#include "data/Keys.h"
#include "data/PackedNumbers.h"
#include "data/TeamRaceRecords.h"
#include "tests/support/TestSystem.h"

using namespace GameConstants;

namespace
{

void playRaces(const std::filesystem::path& savedGame, int count)
{
    TestSystem system;
    system.options.dataDirectory = savedGame;
    system.relaunch();
    KEY_COIN_BALANCE.set(1e9);

    Runners teams;
    teams[0] = teams[1] = Utils::getRaceHorse(MARKET_HORSE_OFFERS[0].number, MARKET_JOCKEY_OFFERS[0].number);
    for (int race = 1; race <= count; ++race)
    {
        Utils::placeSoloBet(Utils::createSoloGame(race), 1, 0, 0);
        Utils::placeGlobalBet(race, 0, 0);
        Utils::saveRace(Utils::takeNextTeamRaceId(), teams, {});
    }
}

} // namespace

SavedGames::SavedGames()
{
    playRaces(young(), 100);
    // Called for its effect alone: the long playing is over before a benchmark starts its clock.
    std::ignore = old();
}

std::filesystem::path SavedGames::old()
{
    // It takes a while to make, so all benchmarks share it.
    static const TemporaryDirectory shared;
    // Empty only on the first call; later ones return the same path at once.
    if (std::filesystem::is_empty(shared.path()))
        playRaces(shared.path(), 100'000);
    return shared.path();
}
