/*
 * Turns listener callbacks into text, so that a test can compare a whole sequence of them with a
 * list of expected lines. Each override passes its own name and arguments to note(), which renders
 * them through the show() overloads and appends one line to the log. Those overloads call each
 * other for nested values, so a record may hold lists, maps and further records. take() empties
 * the log, so each comparison covers just the calls since the one before.
 */
#pragma once

#include "multiplayer/Listeners.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

namespace RoomService
{

/// Listens to everything, and writes each call down as one line: "onUserJoinedRoom(<7,ann,5,hall,0>,bob)".
/// A record stands in angle brackets, with its fields in order.
class CallLog final : public ConnectionRequestListener,
                      public RoomRequestListener,
                      public NotificationListener,
                      public ZoneRequestListener,
                      public LobbyRequestListener,
                      public ChatRequestListener,
                      public UpdateRequestListener,
                      public TurnBasedRoomRequestListener
{
public:
    // The one object fills all eight places, as it converts to each listener type. These are plain
    // pointers to it, so it must outlive whoever calls them.
    Listeners everywhere() { return {this, this, this, this, this, this, this, this}; }
    /// The calls since the last time.
    Names take() { return std::exchange(calls, {}); }

    // Lines stand in the order in which the callbacks began.
    Names calls;
    /// Runs inside the next callback.
    std::function<void()> insideNextCall;

    // NOLINTBEGIN(performance-unnecessary-value-param)
    void onConnectDone(int result, int reasonCode) override { note(__func__, result, reasonCode); }
    // Inside each override __func__ is the bare name of that callback, so it has to be passed from
    // here; within note() it would read "note". Renaming a callback therefore changes the expected
    // lines too.
    void onDisconnectDone(int result) override { note(__func__, result); }
    void onInitUDPDone(int result) override { note(__func__, result); }
    void onSubscribeRoomDone(room_struct record) override { note(__func__, record); }
    void onUnsubscribeRoomDone(room_struct record) override { note(__func__, record); }
    void onJoinRoomDone(room_struct record) override { note(__func__, record); }
    void onLeaveRoomDone(room_struct record) override { note(__func__, record); }
    void onGetLiveRoomInfoDone(liveroom_struct record) override { note(__func__, record); }
    void onSetCustomRoomDataDone(liveroom_struct record) override { note(__func__, record); }
    void onUpdatePropertyDone(liveroom_struct record) override { note(__func__, record); }
    void onLockPropertiesDone(int result) override { note(__func__, result); }
    void onUnlockPropertiesDone(int result) override { note(__func__, result); }
    void onRoomCreated(room_struct record) override { note(__func__, record); }
    void onRoomDestroyed(room_struct record) override { note(__func__, record); }
    void onUserLeftRoom(room_struct record, std::string user) override { note(__func__, record, user); }
    void onUserJoinedRoom(room_struct record, std::string user) override { note(__func__, record, user); }
    void onUserLeftLobby(lobby_struct record, std::string user) override { note(__func__, record, user); }
    void onUserJoinedLobby(lobby_struct record, std::string user) override { note(__func__, record, user); }
    void onChatReceived(chat_struct record) override { note(__func__, record); }
    void onPrivateChatReceived(std::string sender, std::string chat) override { note(__func__, sender, chat); }
    // The bytes are copied into the line during the call, so the log does not depend on the buffer
    // behind the view. A bool has no overload of its own and becomes an int, so it is written as 1
    // or 0.
    void onUpdatePeersReceived(std::string_view bytes, bool isUDP) override { note(__func__, bytes, isUDP); }
    void onPrivateUpdateReceived(std::string sender, std::string_view bytes, bool isUDP) override
    {
        note(__func__, sender, bytes, isUDP);
    }
    // Both maps are always written, properties first, so a change of locks alone reads
    // "onUserChangeRoomProperty(<,,-1,,0>,bob,{},{k=bob})".
    void onUserChangeRoomProperty(room_struct record, std::string sender, Properties properties,
                                  Properties locks) override
    {
        note(__func__, record, sender, properties, locks);
    }
    void onUserPaused(std::string user, std::string locationId, bool isLobby) override
    {
        note(__func__, user, locationId, isLobby);
    }
    void onUserResumed(std::string user, std::string locationId, bool isLobby) override
    {
        note(__func__, user, locationId, isLobby);
    }
    void onGameStarted(std::string sender, std::string roomId, std::string nextTurn) override
    {
        note(__func__, sender, roomId, nextTurn);
    }
    void onGameStopped(std::string sender, std::string roomId) override { note(__func__, sender, roomId); }
    void onMoveCompleted(move_struct record) override { note(__func__, record); }
    void onNextTurnRequest(std::string lastTurn) override { note(__func__, lastTurn); }
    void onCreateRoomDone(room_struct record) override { note(__func__, record); }
    void onDeleteRoomDone(room_struct record) override { note(__func__, record); }
    void onGetAllRoomsDone(liveresult_struct record) override { note(__func__, record); }
    void onGetOnlineUsersDone(liveresult_struct record) override { note(__func__, record); }
    void onGetLiveUserInfoDone(liveuser_struct record) override { note(__func__, record); }
    void onSetCustomUserInfoDone(liveuser_struct record) override { note(__func__, record); }
    void onGetMatchedRoomsDone(matchedroom_struct record) override { note(__func__, record); }
    void onJoinLobbyDone(lobby_struct record) override { note(__func__, record); }
    void onLeaveLobbyDone(lobby_struct record) override { note(__func__, record); }
    void onSubscribeLobbyDone(lobby_struct record) override { note(__func__, record); }
    void onUnsubscribeLobbyDone(lobby_struct record) override { note(__func__, record); }
    void onGetLiveLobbyInfoDone(livelobby_struct record) override { note(__func__, record); }
    void onSendChatDone(int result) override { note(__func__, result); }
    void onSendPrivateChatDone(int result) override { note(__func__, result); }
    void onSendUpdateDone(int result) override { note(__func__, result); }
    void onSendPrivateUpdateDone(int result) override { note(__func__, result); }
    void onStartGameDone(int result) override { note(__func__, result); }
    void onStopGameDone(int result) override { note(__func__, result); }
    void onSendMoveDone(int result) override { note(__func__, result); }
    // Moves are records within a list: "onGetMoveHistoryDone(0,[<ann,e4,bob,7>])", or "[]" when
    // there are none.
    void onGetMoveHistoryDone(int result, std::vector<move_struct> moves) override { note(__func__, result, moves); }
    void onSetNextTurnDone(int result) override { note(__func__, result); }
    // NOLINTEND(performance-unnecessary-value-param)

private:
    static std::string show(int number) { return std::to_string(number); }
    // The whole length is kept, zero bytes included. Nothing is escaped, so a comma inside a text
    // looks just like a separator.
    static std::string show(std::string_view text) { return std::string(text); }
    // One entry of a map, such as "k=v"; an empty value leaves "n=". items() comes here for each
    // entry when it walks a map.
    static std::string show(const Properties::value_type& entry) { return entry.first + '=' + entry.second; }
    static std::string show(const Properties& map) { return '{' + items(map) + '}'; }
    // Serves lists of strings as well as lists of records, since items() picks the overload for
    // each element.
    template <class Item>
    static std::string show(const std::vector<Item>& list)
    {
        return '[' + items(list) + ']';
    }
    // The order of fields here is what the expected lines in the tests rely on, with the result
    // last: <7,ann,5,hall,0>. An added field changes every line that shows a room.
    static std::string show(const room_struct& r) { return record(r.roomId, r.owner, r.maxUsers, r.name, r.result); }
    // Unlike a room, a lobby shows whether it is primary, just before the result:
    // <7,ann,5,hall,1,0>.
    static std::string show(const lobby_struct& r)
    {
        return record(r.lobbyId, r.owner, r.maxUsers, r.name, r.isPrimary, r.result);
    }
    // The inner room shows its own result beside that of the whole record. In
    // <<7,ann,5,hall,0>,d,[a,b],{k=v,n=},3> the room has 0 and the answer has 3.
    static std::string show(const liveroom_struct& r)
    {
        return record(r.room, r.customData, r.users, r.properties, r.result);
    }
    static std::string show(const livelobby_struct& r) { return record(r.lobby, r.customData, r.users, r.result); }
    static std::string show(const liveuser_struct& r) { return record(r.name, r.locationId, r.customData, r.result); }
    // Here the result comes first, before the list: <0,[1,,2]>.
    static std::string show(const liveresult_struct& r) { return record(r.result, r.list); }
    // The rooms are a list of records after the result: <0,[<9,ann,5,hall,0>]>.
    static std::string show(const matchedroom_struct& r) { return record(r.result, r.roomData); }
    static std::string show(const chat_struct& r)
    {
        return record(r.chat, r.sender, r.locId, r.isLocationLobby, r.result);
    }
    static std::string show(const move_struct& r) { return record(r.sender, r.moveData, r.nextTurn, r.roomId); }

    // No parts give an empty text, which is how an empty list becomes "[]" and an empty map "{}".
    static std::string joined(const Names& parts) { return fmt::format("{}", fmt::join(parts, ",")); }
    // Empty fields keep their commas, so positions stay readable: a room without texts is
    // <,,-1,,0>.
    static std::string record(const auto&... fields) { return '<' + joined({show(fields)...}) + '>'; }

    static std::string items(const auto& range)
    {
        Names parts;
        for (const auto& item : range)
            parts.push_back(show(item));
        return joined(parts);
    }

    // The arguments may be of any type that show() accepts; a new kind of record needs an overload
    // there first.
    void note(const std::string& operation, const auto&... arguments)
    {
        // The line is written before the action runs, so calls that the action provokes are listed
        // after this one.
        calls.push_back(operation + '(' + joined({show(arguments)...}) + ')');
        // The hook is emptied before it runs. Otherwise a callback provoked by the action would
        // start it again, and a new hook set by the action would be lost.
        if (const auto action = std::exchange(insideNextCall, {}))
            action();
    }
};

} // namespace RoomService
