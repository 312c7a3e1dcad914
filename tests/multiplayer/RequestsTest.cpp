/*
 * Checks outgoing requests against one table that gives, for each call on the client, its code,
 * its exact payload and the callback that reports its outcome. The same table serves twice: with a
 * session, where each request is read at the peer and answered, and without one, where each must
 * be refused on the spot. A last test tries the length limits from both sides. A new request needs
 * one row in the table to be covered by the first two tests.
 */
#include "tests/multiplayer/ClientFixture.h"

using namespace RoomService;
using namespace std::string_literals;
using Requests = ClientFixture;

namespace
{
// One row: how to make the request, what must reach the peer, and the callback that must report
// the outcome.
struct Case
{
    std::function<void(Client&)> call;
    int code;
    std::string payload;
    const char* operation;
};

// Binds a request to its arguments and leaves the client open. The decayed parameter types take no
// part in deduction, so the types come from the member pointer alone; that is what lets a row pass
// "7" or {"c", "d"} and have it converted.
template <class... Parameters>
std::function<void(Client&)> call(void (Client::*request)(Parameters...), std::decay_t<Parameters>... arguments)
{
    // The arguments are captured by copy, because the call runs long after the row was built.
    return [=](Client& client) { (client.*request)(arguments...); };
}

// Written with b before a, while the text below has a first: properties are sent in the order of
// their keys.
const Properties MAP{{"b", "2"}, {"a", "1"}};
// The map travels as a JSON text inside a JSON string, hence the escaped quotes.
const std::string MAP_TEXT = R"("{\"a\":\"1\",\"b\":\"2\"}")";
const std::string ROOM = R"({"id":"7"})";
const std::string LOBBY = R"({"isPrimary":true})";
// Left open, so that rows can close it at once or add the properties and the turn time.
const std::string NEW_ROOM = R"({"name":"hall","owner":"ann","maxUsers":5)";

// Payloads are compared as text, so the order of fields counts. createRoom() is called through
// lambdas because it appears with and without properties; only with them are the turn time and
// "inox" sent. An empty map still counts as given: the turn room sends "{}".
const Case CASES[] = {
    {call(&Client::joinLobby), 2, LOBBY, "onJoinLobbyDone"},
    {call(&Client::subscribeLobby), 3, LOBBY, "onSubscribeLobbyDone"},
    {call(&Client::unsubscribeLobby), 4, LOBBY, "onUnsubscribeLobbyDone"},
    {call(&Client::leaveLobby), 5, LOBBY, "onLeaveLobbyDone"},
    {[](Client& client) { client.createRoom("hall", "ann", 5); }, 6, NEW_ROOM + '}', "onCreateRoomDone"},
    {[](Client& client) { client.createRoom("hall", "ann", 5, MAP); }, 6,
     NEW_ROOM + R"(,"properties":)" + MAP_TEXT + R"(,"turnTime":0,"inox":true})", "onCreateRoomDone"},
    {call(&Client::createTurnRoom, "hall", "ann", 5, {}, 20), 6,
     NEW_ROOM + R"(,"properties":"{}","turnTime":20,"inox":true})", "onCreateRoomDone"},
    {call(&Client::joinRoom, "7"), 7, ROOM, "onJoinRoomDone"},
    {call(&Client::subscribeRoom, "7"), 8, ROOM, "onSubscribeRoomDone"},
    {call(&Client::unsubscribeRoom, "7"), 9, ROOM, "onUnsubscribeRoomDone"},
    {call(&Client::leaveRoom, "7"), 10, ROOM, "onLeaveRoomDone"},
    {call(&Client::deleteRoom, "7"), 11, ROOM, "onDeleteRoomDone"},
    {call(&Client::sendChat, "hi"), 12, R"({"chat":"hi"})", "onSendChatDone"},
    {call(&Client::sendUpdate, {"a\0b", 3}), 13, "a\0b"s, "onSendUpdateDone"},
    {call(&Client::getAllRooms), 17, "", "onGetAllRoomsDone"},
    {call(&Client::getOnlineUsers), 18, "", "onGetOnlineUsersDone"},
    {call(&Client::getLiveUserInfo, "bob"), 19, R"({"name":"bob"})", "onGetLiveUserInfoDone"},
    {call(&Client::getLiveRoomInfo, "7"), 20, ROOM, "onGetLiveRoomInfoDone"},
    {call(&Client::setCustomRoomData, "7", "x"), 21, R"({"id":"7","data":"x"})", "onSetCustomRoomDataDone"},
    {call(&Client::setCustomUserData, "bob", "x"), 22, R"({"name":"bob","data":"x"})", "onSetCustomUserInfoDone"},
    {call(&Client::getLiveLobbyInfo), 23, LOBBY, "onGetLiveLobbyInfoDone"},
    {call(&Client::updateRoomProperties, "7", MAP, {"c", "d"}), 25,
     R"({"id":"7","addOrUpdate":)" + MAP_TEXT + R"(,"remove":"c;d"})", "onUpdatePropertyDone"},
    {call(&Client::joinRoomWithProperties, MAP), 27, R"({"properties":)" + MAP_TEXT + '}', "onJoinRoomDone"},
    {call(&Client::getRoomWithProperties, MAP), 29, R"({"properties":)" + MAP_TEXT + '}', "onGetMatchedRoomsDone"},
    {call(&Client::sendPrivateChat, "bob", "hi"), 30, R"({"to":"bob","chat":"hi"})", "onSendPrivateChatDone"},
    {call(&Client::sendMove, "e4", "bob"), 31, R"({"moveData":"e4","nextTurn":"bob"})", "onSendMoveDone"},
    {call(&Client::sendPrivateUpdate, "bob", "hi"), 32, "\3bobhi", "onSendPrivateUpdateDone"},
    {call(&Client::lockProperties, MAP), 35, R"({"lockProperties":)" + MAP_TEXT + '}', "onLockPropertiesDone"},
    {call(&Client::unlockProperties, {"c", "d"}), 36, R"({"unlockProperties":"c;d"})", "onUnlockPropertiesDone"},
    {call(&Client::joinRoomInUserRange, 1, 4, false), 37, R"({"minUsers":1,"maxUsers":4,"maxPreferred":false})",
     "onJoinRoomDone"},
    {call(&Client::getRoomsInUserRange, 1, 4), 38, R"({"minUsers":1,"maxUsers":4})", "onGetMatchedRoomsDone"},
    {call(&Client::startGame, true, "bob"), 66, R"({"isDefaultLogic":true,"nextTurn":"bob"})", "onStartGameDone"},
    {call(&Client::stopGame), 67, "", "onStopGameDone"},
    {call(&Client::getMoveHistory), 68, R"({"count":5})", "onGetMoveHistoryDone"},
    {call(&Client::setNextTurn, "bob"), 69, R"({"nextTurn":"bob"})", "onSetNextTurnDone"},
};

// Matches a log of exactly one line. The bracket after the name keeps a longer name with the same
// beginning from matching.
auto isOneCall(const std::string& operation, const std::string& result)
{
    // The result is looked for anywhere in the line, because its place differs: last in
    // <7,ann,5,hall,42>, but first in <42,[]>.
    return testing::ElementsAre(testing::AllOf(testing::StartsWith(operation + '('), testing::HasSubstr(result)));
}
} // namespace

TEST_F(Requests, EachIsFramedExactlyAndAnsweredThroughItsOwnOperation)
{
    signIn();
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(c.code);
        c.call(client());
        const auto request = nextRequest();
        // The last byte tells the kind of payload: 1 for an empty one and for the raw bytes of
        // codes 13 and 32, 2 for JSON.
        const char type = c.payload.empty() || c.code == 13 || c.code == 32 ? 1 : 2;
        // The bytes 1, 2, 3, 4 are the session id from grantSession(), highest byte first. The
        // list of characters keeps the zeros, at which a plain literal would end.
        const std::string header{0, static_cast<char>(c.code), 1, 2, 3, 4, 0, 0, 0, 0, 0, type};
        EXPECT_EQ(request.header.substr(0, header.size()), header);
        EXPECT_EQ(request.payload, c.payload);

        // The result 42 occurs nowhere else in the answer, so finding it in the log shows that it
        // was passed on. The properties are there for code 25, whose answer makes no call without
        // them.
        peer.send(ScriptedPeer::response(c.code, 42, R"({"properties":"{}"})"));
        // This also empties the log, so a late or doubled call would show up in a following row.
        EXPECT_THAT(nextCalls(), isOneCall(c.operation, "42"));
    }
}

// There is no signIn() here, and no frame runs between the call and the look at the log. The
// refusal, with result 5, must therefore come from within the call itself.
TEST_F(Requests, EachIsRefusedAtOnceWithoutASession)
{
    for (const Case& c : CASES)
    {
        c.call(client());
        EXPECT_THAT(log.take(), isOneCall(c.operation, "5"));
    }
}

TEST_F(Requests, OneByteOverALimitIsRefusedAndNeverSent)
{
    using Send = std::function<void(const std::string&)>;
    // Each limit is the longest accepted length of the one text that varies, not of the whole
    // payload. The recipient of a private update may have 255 bytes because its length is sent in
    // a single byte, as in "\3bobhi".
    const std::tuple<Send, std::size_t, const char*> limits[] = {
        {[](auto& text) { client().sendChat(text); }, 511, "onSendChatDone(4)"},
        {[](auto& text) { client().sendPrivateChat("bob", text); }, 511, "onSendPrivateChatDone(4)"},
        {[](auto& text) { client().sendUpdate(text); }, 999, "onSendUpdateDone(4)"},
        {[](auto& text) { client().sendPrivateUpdate("bob", text); }, 999, "onSendPrivateUpdateDone(4)"},
        {[](auto& text) { client().sendPrivateUpdate(text, "hi"); }, 255, "onSendPrivateUpdateDone(4)"},
        {[](auto& text) {
             // The limit applies to the map as JSON text. {"k":""} takes 8 bytes around the value,
             // so 2047 leaves 2039 for it. The refusal has result 7 here, not 4.
             client().createRoom("hall", "ann", 5, {{"k", text}});
         },
         2047 - 8, "onCreateRoomDone(<,,0,,7>)"}};
    signIn();
    for (const auto& [send, limit, refusal] : limits)
    {
        // The text that is too long goes first, so if it were sent, the peer would receive it
        // before the good one.
        send(std::string(limit + 1, 'x'));
        send(std::string(limit, 'y'));
        // The accepted request has had no answer yet, so the refusal is the only line.
        EXPECT_EQ(log.take(), Names{refusal});
        // The first request to arrive holds the y's, which proves that the x's never left and that
        // the limit itself is still allowed.
        EXPECT_THAT(nextRequest().payload, testing::HasSubstr(std::string(limit, 'y')));
    }
}
