/*
 * Prepares three rivals under their joining seconds and hands them out as the countdown reaches
 * them, until the number drawn for this lobby is used up.
 */
#include "teamrace/ComputerTeams.h"

#include "data/ComputerTeam.h"
#include "data/Numbers.h"
#include "data/PackedNumbers.h"

ComputerTeams::ComputerTeams(TeamNumbers player, const TeamRaceEntry& entry)
{
    // A draw of 4 gives the seconds 10, 6 and 3. The gaps keep the three map keys distinct.
    const int secondJoin = FIRST_JOIN_SECOND - Utils::getRandomNumber(3, 5);
    const std::array computerJoinSeconds{FIRST_JOIN_SECOND, secondJoin, secondJoin - 3};
    computerTeamsLeft = Utils::getRandomNumber(1, computerJoinSeconds.size());

    for (const int second : computerJoinSeconds)
    {
        const Horse rival = Utils::getAIBHorse(player.horse, player.jockey, entry.trackNumber, 0, entry.league);
        byJoinSecond[second] = {{Utils::getRaceHorseNum(rival), Utils::getRaceJockeyNum(rival)}, rival.name};
    }
}

std::optional<NamedTeam> ComputerTeams::takeDueAt(int countdown)
{
    if (haveAllJoined() || !byJoinSecond.contains(countdown))
        return std::nullopt;
    --computerTeamsLeft;
    // Extracting removes the entry, so the same second finds nothing if it comes round again.
    return byJoinSecond.extract(countdown).mapped();
}
