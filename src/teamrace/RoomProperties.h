#pragma once

/// How a team race is written into the properties of its room: the track, the start time, whether the room is closed,
/// and a horse, a jockey and a name for each of the five slots. Slot n is lane n - 1.

#include "data/Teams.h"
#include "multiplayer/Records.h"

struct NamedTeam
{
    TeamNumbers numbers;
    std::string name;

    /// Half a pair is no team, and makes an empty lane.
    [[nodiscard]] Horse asRunner(std::int32_t trackNumber, int lane, int league) const;
};

namespace RoomProperties
{
using RoomService::Properties;

/// Of a new room, with every slot free.
[[nodiscard]] Properties initial(std::int32_t trackNumber, double startTime);
[[nodiscard]] Properties claim(int slot, const NamedTeam& team);
/// Adds the mark of a room that takes no more players.
[[nodiscard]] Properties closing(Properties properties);

/// A key that is missing reads as the empty text, and so as the number 0.
[[nodiscard]] NamedTeam teamIn(const Properties& properties, int slot);
[[nodiscard]] std::int32_t trackNumber(const Properties& properties);
[[nodiscard]] double startTime(const Properties& properties);
[[nodiscard]] bool isClosed(const Properties& properties);
} // namespace RoomProperties
