/*
 * Turns each public call of the client into one request: the arguments are packed as a JSON
 * object, or as raw bytes for updates, and go with their code to `request`. That call either
 * writes the payload or lets the listener know why not, so nothing is returned here. Where a size
 * limit applies, the outcome of the check goes along as the objection. The two UDP updates bypass
 * `request` and check the state and the sizes themselves, because their refusal has to stay
 * silent.
 */
#include "multiplayer/Client.h"
#include "multiplayer/Json.h"
#include "multiplayer/Text.h"

namespace RoomService
{
namespace
{

// The limits are inclusive and count bytes, not characters: a chat of 511 bytes passes and one of
// 512 is refused. Text outside ASCII, held as UTF-8, reaches them with fewer characters.
constexpr std::size_t MAX_CHAT_SIZE = 511;
constexpr std::size_t MAX_UPDATE_SIZE = 999;
// The largest size that fits the single byte which `buildPrivateUpdate` puts before the name. With
// a higher limit the size would wrap, and the name and the data would be split at the wrong place.
constexpr std::size_t MAX_RECIPIENT_SIZE = 255;
constexpr std::size_t MAX_PROPERTIES_SIZE = 2047;
constexpr int MOVE_HISTORY_COUNT = 5;

// Measures the bare text, not the JSON around it. `request` takes the result as its objection, so
// a text that is too long comes back to the chat listener as RESULT_INVALID_CALL.
int checkChat(std::string_view text)
{
    return text.size() <= MAX_CHAT_SIZE ? RESULT_OK : RESULT_INVALID_CALL;
}

// Name and data are measured apart, so 999 bytes of data may go with a name of 255. The default
// recipient is empty and passes its half of the test.
int checkUpdate(std::string_view bytes, std::string_view recipient = {})
{
    return bytes.size() <= MAX_UPDATE_SIZE && recipient.size() <= MAX_RECIPIENT_SIZE ? RESULT_OK : RESULT_INVALID_CALL;
}

std::string buildRoomRequest(const std::string& roomId)
{
    return JsonWriter().text("id", roomId).printed();
}

// There is no lobby id to give, so the five lobby calls send this same payload and differ only in
// their request code.
std::string buildLobbyRequest()
{
    return JsonWriter().flag("isPrimary", true).printed();
}

// Returned before printing, so that `createTurnRoom` can add its own members to the same object.
JsonWriter buildCreateRoomRequest(const std::string& name, const std::string& owner, int maxUsers)
{
    return JsonWriter().text("name", name).text("owner", owner).number("maxUsers", maxUsers);
}

// Also left unprinted, because `joinRoomInUserRange` still has a flag to add. The bounds are
// passed on as given.
JsonWriter buildUserRange(int minUsers, int maxUsers)
{
    return JsonWriter().number("minUsers", minUsers).number("maxUsers", maxUsers);
}

// Packs one byte of name size, the name, then the data up to the end: "bob" with two bytes of data
// gives 3, b, o, b and those two, six in all. The cast keeps only the low eight bits, so the size
// byte is right up to 255; for a longer name `checkUpdate` objects and the packed bytes are not
// sent.
std::string buildPrivateUpdate(const std::string& recipient, std::string_view bytes)
{
    return (static_cast<char>(recipient.size()) + recipient).append(bytes);
}

} // namespace

void Client::createRoom(const std::string& name, const std::string& owner, int maxUsers)
{
    request(REQUEST_CREATE_ROOM, buildCreateRoomRequest(name, owner, maxUsers).printed());
}

// Goes out as a turn room with a turn time of 0, and so comes under the same limit on its
// properties.
void Client::createRoom(const std::string& name, const std::string& owner, int maxUsers, const Properties& properties)
{
    createTurnRoom(name, owner, maxUsers, properties, 0);
}

void Client::createTurnRoom(const std::string& name, const std::string& owner, int maxUsers,
                            const Properties& properties, int turnTime)
{
    // Printed on its own first, because the limit is on the printed map: 2047 bytes pass, while
    // 2048 make the zone listener hear RESULT_TOO_LARGE.
    const std::string map = printProperties(properties);
    JsonWriter payload = buildCreateRoomRequest(name, owner, maxUsers);
    // The map goes in as a text member that itself holds JSON, not as a nested object, so a reader
    // has to parse it a second time.
    payload.text("properties", map).number("turnTime", turnTime).flag("inox", true);
    request(REQUEST_CREATE_ROOM, payload.printed(), map.size() > MAX_PROPERTIES_SIZE ? RESULT_TOO_LARGE : RESULT_OK);
}

void Client::deleteRoom(const std::string& roomId)
{
    request(REQUEST_DELETE_ROOM, buildRoomRequest(roomId));
}

void Client::getAllRooms()
{
    request(REQUEST_ALL_ROOMS, {});
}

void Client::getRoomWithProperties(const Properties& properties)
{
    request(REQUEST_MATCH_PROPERTIES, JsonWriter().properties("properties", properties).printed());
}

void Client::getRoomsInUserRange(int minUsers, int maxUsers)
{
    request(REQUEST_MATCH_RANGE, buildUserRange(minUsers, maxUsers).printed());
}

void Client::getOnlineUsers()
{
    request(REQUEST_ONLINE_USERS, {});
}

void Client::getLiveUserInfo(const std::string& user)
{
    request(REQUEST_USER_INFO, JsonWriter().text("name", user).printed());
}

void Client::setCustomUserData(const std::string& user, const std::string& data)
{
    request(REQUEST_SET_USER_DATA, JsonWriter().text("name", user).text("data", data).printed());
}

void Client::joinRoom(const std::string& roomId)
{
    request(REQUEST_JOIN_ROOM, buildRoomRequest(roomId));
}

void Client::joinRoomWithProperties(const Properties& properties)
{
    request(REQUEST_JOIN_WITH_PROPERTIES, JsonWriter().properties("properties", properties).printed());
}

void Client::joinRoomInUserRange(int minUsers, int maxUsers, bool maxPreferred)
{
    request(REQUEST_JOIN_IN_RANGE, buildUserRange(minUsers, maxUsers).flag("maxPreferred", maxPreferred).printed());
}

void Client::leaveRoom(const std::string& roomId)
{
    request(REQUEST_LEAVE_ROOM, buildRoomRequest(roomId));
}

void Client::subscribeRoom(const std::string& roomId)
{
    request(REQUEST_SUBSCRIBE_ROOM, buildRoomRequest(roomId));
}

void Client::unsubscribeRoom(const std::string& roomId)
{
    request(REQUEST_UNSUBSCRIBE_ROOM, buildRoomRequest(roomId));
}

void Client::getLiveRoomInfo(const std::string& roomId)
{
    request(REQUEST_ROOM_INFO, buildRoomRequest(roomId));
}

void Client::setCustomRoomData(const std::string& roomId, const std::string& data)
{
    request(REQUEST_SET_ROOM_DATA, JsonWriter().text("id", roomId).text("data", data).printed());
}

void Client::updateRoomProperties(const std::string& roomId, const Properties& addOrUpdate, const Names& remove)
{
    JsonWriter payload;
    payload.text("id", roomId).properties("addOrUpdate", addOrUpdate).text("remove", joinKeys(remove));
    request(REQUEST_UPDATE_PROPERTIES, payload.printed());
}

void Client::lockProperties(const Properties& properties)
{
    request(REQUEST_LOCK_PROPERTIES, JsonWriter().properties("lockProperties", properties).printed());
}

// Unlocking needs only the names, joined into one text, whereas locking sends the names with their
// values.
void Client::unlockProperties(const Names& keys)
{
    request(REQUEST_UNLOCK_PROPERTIES, JsonWriter().text("unlockProperties", joinKeys(keys)).printed());
}

void Client::joinLobby()
{
    request(REQUEST_JOIN_LOBBY, buildLobbyRequest());
}

void Client::leaveLobby()
{
    request(REQUEST_LEAVE_LOBBY, buildLobbyRequest());
}

void Client::subscribeLobby()
{
    request(REQUEST_SUBSCRIBE_LOBBY, buildLobbyRequest());
}

void Client::unsubscribeLobby()
{
    request(REQUEST_UNSUBSCRIBE_LOBBY, buildLobbyRequest());
}

void Client::getLiveLobbyInfo()
{
    request(REQUEST_LOBBY_INFO, buildLobbyRequest());
}

void Client::sendChat(const std::string& text)
{
    request(REQUEST_CHAT, JsonWriter().text("chat", text).printed(), checkChat(text));
}

void Client::sendPrivateChat(const std::string& toUser, const std::string& text)
{
    request(REQUEST_PRIVATE_CHAT, JsonWriter().text("to", toUser).text("chat", text).printed(), checkChat(text));
}

// The bytes are the whole payload, without JSON around them, so they may have any value, zero
// included.
void Client::sendUpdate(std::string_view bytes)
{
    request(REQUEST_UPDATE, bytes, checkUpdate(bytes));
}

void Client::sendPrivateUpdate(const std::string& toUser, std::string_view bytes)
{
    request(REQUEST_PRIVATE_UPDATE, buildPrivateUpdate(toUser, bytes), checkUpdate(bytes, toUser));
}

void Client::sendUdpUpdate(std::string_view bytes)
{
    // `request` would report a refusal to the listener, so the checks are made here and a failed
    // one just ends the call. The size limits are those of the updates sent through `request`.
    if (state == STATE_CONNECTED && checkUpdate(bytes) == RESULT_OK)
        sendDatagram(REQUEST_UPDATE, bytes);
}

void Client::sendPrivateUdpUpdate(const std::string& toUser, std::string_view bytes)
{
    // The payload is built only after the check has passed, so the size of the name is known to
    // fit its byte.
    if (state == STATE_CONNECTED && checkUpdate(bytes, toUser) == RESULT_OK)
        sendDatagram(REQUEST_PRIVATE_UPDATE, buildPrivateUpdate(toUser, bytes));
}

void Client::startGame(bool isDefaultLogic, const std::string& nextTurn)
{
    request(REQUEST_START_GAME,
            JsonWriter().flag("isDefaultLogic", isDefaultLogic).text("nextTurn", nextTurn).printed());
}

void Client::stopGame()
{
    request(REQUEST_STOP_GAME, {});
}

void Client::sendMove(const std::string& moveData, const std::string& nextTurn)
{
    request(REQUEST_MOVE, JsonWriter().text("moveData", moveData).text("nextTurn", nextTurn).printed());
}

void Client::setNextTurn(const std::string& nextTurn)
{
    request(REQUEST_SET_NEXT_TURN, JsonWriter().text("nextTurn", nextTurn).printed());
}

void Client::getMoveHistory()
{
    // The count is fixed here; a caller cannot ask for a longer or shorter history.
    request(REQUEST_MOVE_HISTORY, JsonWriter().number("count", MOVE_HISTORY_COUNT).printed());
}

} // namespace RoomService
