#pragma once

#include "multiplayer/Json.h"

/// Fills the records from the payloads that carry them. A record's `result` comes from its frame and is left at 0.
namespace RoomService
{

room_struct buildRoomData(const Json& payload);
lobby_struct buildLobbyData(const Json& payload);
liveroom_struct buildLiveRoom(const Json& payload);
livelobby_struct buildLiveLobby(const Json& payload);
liveuser_struct buildLiveUser(const Json& payload);
liveresult_struct buildRoomIds(const Json& payload);
liveresult_struct buildUserNames(const Json& payload);
matchedroom_struct buildMatchedRooms(const Json& payload);
chat_struct buildChat(const Json& payload);
move_struct buildMoveEvent(const Json& payload);
std::vector<move_struct> buildMoveHistory(const Json& payload);

} // namespace RoomService
