#pragma once

/// The one to three opponents that a lobby has ready, and the seconds of the countdown at which they join.

#include "data/TeamRaceRecords.h"
#include "teamrace/RoomProperties.h"

class ComputerTeams
{
public:
    static constexpr int FIRST_JOIN_SECOND = 10;

    /// Draws them to match the player's pair.
    ComputerTeams(TeamNumbers player, const TeamRaceEntry& entry);

    /// The team that joins at this second, if any. None joins twice, even when the countdown is set back.
    [[nodiscard]] std::optional<NamedTeam> takeDueAt(int countdown);

    [[nodiscard]] bool haveAllJoined() const { return computerTeamsLeft < 1; }

private:
    std::map<int, NamedTeam> byJoinSecond;
    int computerTeamsLeft = 0;
};
