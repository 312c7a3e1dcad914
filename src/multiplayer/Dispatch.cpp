/*
 * Turns responses, refusals and notifications into listener calls. Responses and refusals meet in
 * `answer`, which looks the request code up in a table and runs the function of that row; a
 * refusal has no payload but reaches the same listener method as a real answer. Notifications go
 * by their own codes to the notification listener, updates as raw bytes and the other known kinds
 * parsed as JSON. The calls are made directly, on the caller's thread, and a listener that is not
 * set is skipped.
 */
#include "multiplayer/Dispatch.h"

#include "multiplayer/RecordReaders.h"

#include <algorithm>

namespace RoomService
{
namespace
{

/// Makes one listener call. There is no payload when the request was refused before it was sent.
using Answer = void (*)(const Listeners& listeners, int result, const Json* payload);

// `slot` picks the listener and `operation` its method, both at compile time, so that each use
// becomes a plain function that fits the `Answer` type. This form is for methods that take the
// result alone.
template <auto slot, auto operation>
void answerResult(const Listeners& listeners, int result, const Json* /*payload*/)
{
    if (auto* listener = listeners.*slot)
        (listener->*operation)(result);
}

// As `answerResult`, for methods that take a record: `read` builds it from the payload, whatever
// the result is, and the result is then written over the one in the record.
template <auto slot, auto operation, auto read>
void answerRecord(const Listeners& listeners, int result, const Json* payload)
{
    // Without a payload the record is an empty one of the type that `read` returns. The operand of
    // `decltype` is not evaluated, so the null pointer is not followed there.
    auto record = payload ? read(*payload) : decltype(read(*payload)){};
    record.result = result;
    if (auto* listener = listeners.*slot)
        (listener->*operation)(std::move(record));
}

using Lobby = LobbyRequestListener;
using Room = RoomRequestListener;
using Zone = ZoneRequestListener;
using Turns = TurnBasedRoomRequestListener;

// The reader has a default, so a table row names one only where the method takes another kind of
// record.
template <auto operation, auto read = buildLobbyData>
constexpr Answer TO_LOBBY = answerRecord<&Listeners::lobby, operation, read>;
template <auto operation, auto read = buildRoomData>
constexpr Answer TO_ROOM = answerRecord<&Listeners::room, operation, read>;
template <auto operation, auto read = buildRoomData>
constexpr Answer TO_ZONE = answerRecord<&Listeners::zone, operation, read>;

// The properties arrive as a text that holds JSON, which is parsed here once more. If that does
// not give an object, the listener is not called. A refusal has no payload to check and is passed
// straight on.
void answerUpdatedProperties(const Listeners& listeners, int result, const Json* payload)
{
    if (!payload || Json(getJSONString(*payload, "properties")).isObject())
        TO_ROOM<&Room::onUpdatePropertyDone, buildLiveRoom>(listeners, result, payload);
}

// The moves are read only from a payload that came with RESULT_OK; in the other cases the listener
// gets the result and an empty list.
void answerMoveHistory(const Listeners& listeners, int result, const Json* payload)
{
    if (listeners.turnBased)
        listeners.turnBased->onGetMoveHistoryDone(result, payload && result == RESULT_OK ? buildMoveHistory(*payload)
                                                                                         : std::vector<move_struct>());
}

// Several codes may share a method: the four ways to join a room all end in `onJoinRoomDone`. A
// code should have one row only, since the search stops at the first match.
constexpr auto ANSWERS = std::to_array<std::pair<int, Answer>>({
    {REQUEST_JOIN_LOBBY, TO_LOBBY<&Lobby::onJoinLobbyDone>},
    {REQUEST_SUBSCRIBE_LOBBY, TO_LOBBY<&Lobby::onSubscribeLobbyDone>},
    {REQUEST_UNSUBSCRIBE_LOBBY, TO_LOBBY<&Lobby::onUnsubscribeLobbyDone>},
    {REQUEST_LEAVE_LOBBY, TO_LOBBY<&Lobby::onLeaveLobbyDone>},
    {REQUEST_LOBBY_INFO, TO_LOBBY<&Lobby::onGetLiveLobbyInfoDone, buildLiveLobby>},

    {REQUEST_JOIN_ROOM, TO_ROOM<&Room::onJoinRoomDone>},
    {REQUEST_JOIN_ANY_ROOM, TO_ROOM<&Room::onJoinRoomDone>},
    {REQUEST_JOIN_WITH_PROPERTIES, TO_ROOM<&Room::onJoinRoomDone>},
    {REQUEST_JOIN_IN_RANGE, TO_ROOM<&Room::onJoinRoomDone>},
    {REQUEST_SUBSCRIBE_ROOM, TO_ROOM<&Room::onSubscribeRoomDone>},
    {REQUEST_UNSUBSCRIBE_ROOM, TO_ROOM<&Room::onUnsubscribeRoomDone>},
    {REQUEST_LEAVE_ROOM, TO_ROOM<&Room::onLeaveRoomDone>},
    {REQUEST_ROOM_INFO, TO_ROOM<&Room::onGetLiveRoomInfoDone, buildLiveRoom>},
    {REQUEST_SET_ROOM_DATA, TO_ROOM<&Room::onSetCustomRoomDataDone, buildLiveRoom>},
    {REQUEST_UPDATE_PROPERTIES, answerUpdatedProperties},
    {REQUEST_LOCK_PROPERTIES, answerResult<&Listeners::room, &Room::onLockPropertiesDone>},
    {REQUEST_UNLOCK_PROPERTIES, answerResult<&Listeners::room, &Room::onUnlockPropertiesDone>},

    {REQUEST_CREATE_ROOM, TO_ZONE<&Zone::onCreateRoomDone>},
    {REQUEST_DELETE_ROOM, TO_ZONE<&Zone::onDeleteRoomDone>},
    {REQUEST_ALL_ROOMS, TO_ZONE<&Zone::onGetAllRoomsDone, buildRoomIds>},
    {REQUEST_ONLINE_USERS, TO_ZONE<&Zone::onGetOnlineUsersDone, buildUserNames>},
    {REQUEST_USER_INFO, TO_ZONE<&Zone::onGetLiveUserInfoDone, buildLiveUser>},
    {REQUEST_SET_USER_DATA, TO_ZONE<&Zone::onSetCustomUserInfoDone, buildLiveUser>},
    {REQUEST_MATCH_ANY_ROOMS, TO_ZONE<&Zone::onGetMatchedRoomsDone, buildMatchedRooms>},
    {REQUEST_MATCH_PROPERTIES, TO_ZONE<&Zone::onGetMatchedRoomsDone, buildMatchedRooms>},
    {REQUEST_MATCH_RANGE, TO_ZONE<&Zone::onGetMatchedRoomsDone, buildMatchedRooms>},

    {REQUEST_CHAT, answerResult<&Listeners::chat, &ChatRequestListener::onSendChatDone>},
    {REQUEST_PRIVATE_CHAT, answerResult<&Listeners::chat, &ChatRequestListener::onSendPrivateChatDone>},
    {REQUEST_UPDATE, answerResult<&Listeners::update, &UpdateRequestListener::onSendUpdateDone>},
    {REQUEST_PRIVATE_UPDATE, answerResult<&Listeners::update, &UpdateRequestListener::onSendPrivateUpdateDone>},

    {REQUEST_START_GAME, answerResult<&Listeners::turnBased, &Turns::onStartGameDone>},
    {REQUEST_STOP_GAME, answerResult<&Listeners::turnBased, &Turns::onStopGameDone>},
    {REQUEST_MOVE, answerResult<&Listeners::turnBased, &Turns::onSendMoveDone>},
    {REQUEST_SET_NEXT_TURN, answerResult<&Listeners::turnBased, &Turns::onSetNextTurnDone>},
    {REQUEST_MOVE_HISTORY, answerMoveHistory},
});

// The search goes row by row, so the order of the table does not matter. A code without a row,
// such as REQUEST_KEEP_ALIVE, ends here without a call.
void answer(const Listeners& listeners, int code, int result, const Json* payload)
{
    const auto row = std::ranges::find(ANSWERS, code, &std::pair<int, Answer>::first);
    if (row != ANSWERS.end())
        row->second(listeners, result, payload);
}

// Splits a payload of one size byte, a name and the data: 3, b, o, b, x, y gives the listener
// "bob" and "xy". An empty payload, or a size larger than what follows it, is dropped.
void deliverPrivateUpdate(NotificationListener& listener, std::string_view payload, bool isUDP)
{
    if (payload.empty())
        return;
    // A plain char may be signed: without the cast a size of 200 could turn into -56 and then into
    // a huge `std::size_t`, and the update would be dropped.
    const std::size_t nameSize = static_cast<unsigned char>(payload[0]);
    payload.remove_prefix(1);
    // Equal sizes are allowed and mean that there is a name but no data.
    if (nameSize <= payload.size())
        listener.onPrivateUpdateReceived(std::string(payload.substr(0, nameSize)), payload.substr(nameSize), isUDP);
}

// Handles the notifications that come as JSON. Each case reads the members its listener method
// needs and returns at once, and a code without a case is ignored.
void deliverEvent(NotificationListener& listener, int code, const Json& payload)
{
    const auto text = [&](std::string_view name) { return getJSONString(payload, name); };
    switch (code)
    {
    case NOTICE_ROOM_CREATED:
        return listener.onRoomCreated(buildRoomData(payload));
    case NOTICE_ROOM_DESTROYED:
        return listener.onRoomDestroyed(buildRoomData(payload));
    case NOTICE_USER_JOINED_LOBBY:
        return listener.onUserJoinedLobby(buildLobbyData(payload), text("user"));
    case NOTICE_USER_LEFT_LOBBY:
        return listener.onUserLeftLobby(buildLobbyData(payload), text("user"));
    case NOTICE_USER_JOINED_ROOM:
        return listener.onUserJoinedRoom(buildRoomData(payload), text("user"));
    case NOTICE_USER_LEFT_ROOM:
        return listener.onUserLeftRoom(buildRoomData(payload), text("user"));
    case NOTICE_CHAT:
        return listener.onChatReceived(buildChat(payload));
    case NOTICE_PROPERTIES_CHANGED:
        return listener.onUserChangeRoomProperty(buildRoomData(payload), text("sender"),
                                                 getJSONProperties(payload, "properties"),
                                                 getJSONProperties(payload, "lockProperties"));
    case NOTICE_PRIVATE_CHAT:
        return listener.onPrivateChatReceived(text("sender"), text("chat"));
    case NOTICE_MOVE:
        return listener.onMoveCompleted(buildMoveEvent(payload));
    case NOTICE_USER_PAUSED:
        return listener.onUserPaused(text("user"), text("id"), getJSONBool(payload, "isLobby"));
    case NOTICE_USER_RESUMED:
        return listener.onUserResumed(text("user"), text("id"), getJSONBool(payload, "isLobby"));
    case NOTICE_GAME_STARTED:
        return listener.onGameStarted(text("sender"), text("id"), text("nextTurn"));
    case NOTICE_GAME_STOPPED:
        return listener.onGameStopped(text("sender"), text("id"));
    case NOTICE_NEXT_TURN:
        return listener.onNextTurnRequest(text("lastTurn"));
    default:
        return;
    }
}

} // namespace

// The parsed payload lives only for this call, so an answer function must not keep the pointer it
// is given.
void deliverResponse(const Listeners& listeners, const response_struct& response)
{
    const Json payload(response.payload);
    answer(listeners, response.requestType, response.resultCode, &payload);
}

// The null payload is what marks a refusal for the answer functions, which then hand over an empty
// record or list with the result, or the result alone.
void deliverRefusal(const Listeners& listeners, int requestCode, int result)
{
    answer(listeners, requestCode, result, nullptr);
}

void handleNotify(const Listeners& listeners, const notify_struct& notification, bool isUDP)
{
    NotificationListener* listener = listeners.notification;
    if (!listener)
        return;

    // The updates are picked out first because their payload is raw bytes and must not be parsed
    // as JSON. They are also the only kinds accepted from UDP; a datagram with another code is
    // dropped, so joins, chats and moves are not delivered from there.
    if (notification.notifyType == NOTICE_UPDATE)
        listener->onUpdatePeersReceived(notification.payload, isUDP);
    else if (notification.notifyType == NOTICE_PRIVATE_UPDATE)
        deliverPrivateUpdate(*listener, notification.payload, isUDP);
    else if (!isUDP)
        deliverEvent(*listener, notification.notifyType, Json(notification.payload));
}

} // namespace RoomService
