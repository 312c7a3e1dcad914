#pragma once

#include "multiplayer/Records.h"

#include <string_view>

/// The interfaces through which the client reports. Every operation does nothing unless overridden, runs on the main
/// thread and may call the client again. The client never owns a listener.
namespace RoomService
{

// Records are passed by value so that a listener may keep them.
// NOLINTBEGIN(performance-unnecessary-value-param)

/// Hears how connecting, disconnecting and opening the UDP channel turned out, and when a connection is lost.
class ConnectionRequestListener
{
public:
    virtual void onConnectDone(int /*result*/, int /*reasonCode*/) {}
    virtual void onDisconnectDone(int /*result*/) {}
    virtual void onInitUDPDone(int /*result*/) {}

protected:
    ~ConnectionRequestListener() = default;
};

/// Hears the answers to requests about one room.
class RoomRequestListener
{
public:
    virtual void onSubscribeRoomDone(room_struct) {}
    virtual void onUnsubscribeRoomDone(room_struct) {}
    virtual void onJoinRoomDone(room_struct) {}
    virtual void onLeaveRoomDone(room_struct) {}
    virtual void onGetLiveRoomInfoDone(liveroom_struct) {}
    virtual void onSetCustomRoomDataDone(liveroom_struct) {}
    virtual void onUpdatePropertyDone(liveroom_struct) {}
    virtual void onLockPropertiesDone(int /*result*/) {}
    virtual void onUnlockPropertiesDone(int /*result*/) {}

protected:
    ~RoomRequestListener() = default;
};

/// Hears what happens in the rooms and the lobby. The bytes of an update are valid only during the call.
class NotificationListener
{
public:
    virtual void onRoomCreated(room_struct) {}
    virtual void onRoomDestroyed(room_struct) {}
    virtual void onUserLeftRoom(room_struct, std::string /*user*/) {}
    virtual void onUserJoinedRoom(room_struct, std::string /*user*/) {}
    virtual void onUserLeftLobby(lobby_struct, std::string /*user*/) {}
    virtual void onUserJoinedLobby(lobby_struct, std::string /*user*/) {}
    virtual void onChatReceived(chat_struct) {}
    virtual void onPrivateChatReceived(std::string /*sender*/, std::string /*chat*/) {}
    virtual void onUpdatePeersReceived(std::string_view /*bytes*/, bool /*isUDP*/) {}
    virtual void onPrivateUpdateReceived(std::string /*sender*/, std::string_view /*bytes*/, bool /*isUDP*/) {}
    virtual void onUserChangeRoomProperty(room_struct, std::string /*sender*/, Properties /*properties*/,
                                          Properties /*locks*/)
    {
    }
    virtual void onUserPaused(std::string /*user*/, std::string /*locationId*/, bool /*isLobby*/) {}
    virtual void onUserResumed(std::string /*user*/, std::string /*locationId*/, bool /*isLobby*/) {}
    virtual void onGameStarted(std::string /*sender*/, std::string /*roomId*/, std::string /*nextTurn*/) {}
    virtual void onGameStopped(std::string /*sender*/, std::string /*roomId*/) {}
    virtual void onMoveCompleted(move_struct) {}
    virtual void onNextTurnRequest(std::string /*lastTurn*/) {}

protected:
    ~NotificationListener() = default;
};

/// Hears the answers to requests that make, delete and find rooms and users.
class ZoneRequestListener
{
public:
    virtual void onCreateRoomDone(room_struct) {}
    virtual void onDeleteRoomDone(room_struct) {}
    virtual void onGetAllRoomsDone(liveresult_struct) {}
    virtual void onGetOnlineUsersDone(liveresult_struct) {}
    virtual void onGetLiveUserInfoDone(liveuser_struct) {}
    virtual void onSetCustomUserInfoDone(liveuser_struct) {}
    virtual void onGetMatchedRoomsDone(matchedroom_struct) {}

protected:
    ~ZoneRequestListener() = default;
};

/// Hears the answers to requests about the service's own lobby.
class LobbyRequestListener
{
public:
    virtual void onJoinLobbyDone(lobby_struct) {}
    virtual void onLeaveLobbyDone(lobby_struct) {}
    virtual void onSubscribeLobbyDone(lobby_struct) {}
    virtual void onUnsubscribeLobbyDone(lobby_struct) {}
    virtual void onGetLiveLobbyInfoDone(livelobby_struct) {}

protected:
    ~LobbyRequestListener() = default;
};

/// Hears whether a chat message was taken.
class ChatRequestListener
{
public:
    virtual void onSendChatDone(int /*result*/) {}
    virtual void onSendPrivateChatDone(int /*result*/) {}

protected:
    ~ChatRequestListener() = default;
};

/// Hears whether a binary update was taken.
class UpdateRequestListener
{
public:
    virtual void onSendUpdateDone(int /*result*/) {}
    virtual void onSendPrivateUpdateDone(int /*result*/) {}

protected:
    ~UpdateRequestListener() = default;
};

/// Hears the answers to the requests of a turn-based game.
class TurnBasedRoomRequestListener
{
public:
    virtual void onStartGameDone(int /*result*/) {}
    virtual void onStopGameDone(int /*result*/) {}
    virtual void onSendMoveDone(int /*result*/) {}
    virtual void onGetMoveHistoryDone(int /*result*/, std::vector<move_struct> /*moves*/) {}
    virtual void onSetNextTurnDone(int /*result*/) {}

protected:
    ~TurnBasedRoomRequestListener() = default;
};

// NOLINTEND(performance-unnecessary-value-param)

/// Who listens to what. An empty slot hears nothing.
struct Listeners
{
    ConnectionRequestListener* connection = nullptr;
    LobbyRequestListener* lobby = nullptr;
    NotificationListener* notification = nullptr;
    ChatRequestListener* chat = nullptr;
    RoomRequestListener* room = nullptr;
    ZoneRequestListener* zone = nullptr;
    UpdateRequestListener* update = nullptr;
    TurnBasedRoomRequestListener* turnBased = nullptr;
};

} // namespace RoomService
