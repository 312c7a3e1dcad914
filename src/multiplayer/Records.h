#pragma once

#include <map>
#include <string>
#include <vector>

/// The plain values in which the service's answers and notifications reach a listener.
namespace RoomService
{

using Properties = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

struct room_struct
{
    std::string roomId;
    std::string owner;
    int maxUsers = 0;
    std::string name;
    int result = 0;
};

struct lobby_struct
{
    std::string lobbyId;
    std::string owner;
    int maxUsers = 0;
    std::string name;
    bool isPrimary = false;
    int result = 0;
};

struct liveroom_struct
{
    room_struct room;
    std::string customData;
    Names users;
    Properties properties;
    int result = 0;
};

struct livelobby_struct
{
    room_struct lobby;
    std::string customData;
    Names users;
    int result = 0;
};

struct liveuser_struct
{
    std::string name;
    std::string locationId;
    std::string customData;
    int result = 0;
};

struct liveresult_struct
{
    int result = 0;
    Names list;
};

struct matchedroom_struct
{
    int result = 0;
    std::vector<room_struct> roomData;
};

struct chat_struct
{
    std::string chat;
    std::string sender;
    int locId = 0;
    bool isLocationLobby = false;
    int result = 0;
};

struct move_struct
{
    std::string sender;
    std::string moveData;
    std::string nextTurn;
    std::string roomId;
};

} // namespace RoomService
