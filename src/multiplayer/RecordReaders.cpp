#include "multiplayer/RecordReaders.h"

#include "multiplayer/Text.h"

namespace RoomService
{

room_struct buildRoomData(const Json& payload)
{
    return {.roomId = getJSONString(payload, "id"),
            .owner = getJSONString(payload, "owner"),
            .maxUsers = getJSONInt(payload, "maxUsers"),
            .name = getJSONString(payload, "name")};
}

lobby_struct buildLobbyData(const Json& payload)
{
    const room_struct room = buildRoomData(payload);
    return {.lobbyId = room.roomId,
            .owner = room.owner,
            .maxUsers = room.maxUsers,
            .name = room.name,
            .isPrimary = getJSONBool(payload, "isPrimary")};
}

liveroom_struct buildLiveRoom(const Json& payload)
{
    return {.room = buildRoomData(payload),
            .customData = getJSONString(payload, "data"),
            .users = splitNames(getJSONString(payload, "usernames")),
            .properties = getJSONProperties(payload, "properties")};
}

livelobby_struct buildLiveLobby(const Json& payload)
{
    const liveroom_struct live = buildLiveRoom(payload);
    return {.lobby = live.room, .customData = live.customData, .users = live.users};
}

liveuser_struct buildLiveUser(const Json& payload)
{
    return {.name = getJSONString(payload, "name"),
            .locationId = getJSONString(payload, "locationId"),
            .customData = getJSONString(payload, "custom")};
}

liveresult_struct buildRoomIds(const Json& payload)
{
    return {.list = splitNames(getJSONString(payload, "ids"))};
}

liveresult_struct buildUserNames(const Json& payload)
{
    return {.list = splitNames(getJSONString(payload, "names"))};
}

matchedroom_struct buildMatchedRooms(const Json& payload)
{
    matchedroom_struct matched;
    if (payload.isObject())
        for (const Json& room : payload.children())
            matched.roomData.push_back({.roomId = room.name(),
                                        .owner = getJSONString(room, "owner"),
                                        .maxUsers = room.member("maxUsers").asInt(0),
                                        .name = getJSONString(room, "name")});
    return matched;
}

chat_struct buildChat(const Json& payload)
{
    return {.chat = getJSONString(payload, "chat"),
            .sender = getJSONString(payload, "sender"),
            .locId = getJSONInt(payload, "locid"),
            .isLocationLobby = getJSONBool(payload, "isLocationLobby")};
}

move_struct buildMoveEvent(const Json& payload)
{
    return {.sender = getJSONString(payload, "sender"),
            .moveData = getJSONString(payload, "moveData"),
            .nextTurn = getJSONString(payload, "nextTurn"),
            .roomId = getJSONString(payload, "id")};
}

std::vector<move_struct> buildMoveHistory(const Json& payload)
{
    std::vector<move_struct> moves;
    if (const Json history(getJSONObjectAsString(payload, "history")); history.isArray())
        for (const Json& move : history.children())
            moves.push_back(buildMoveEvent(move));
    return moves;
}

} // namespace RoomService
