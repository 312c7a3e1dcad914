/*
 * Checks how incoming bytes become callbacks. A table pairs frames with the log line each must
 * cause; the frames are joined into one stream, which is fed first to decodeStream() in reads of
 * several sizes and then to a signed-in client through the peer. All routes must give the same
 * calls in the same order. Since the frames follow each other without a gap, a length misread in
 * one would spoil those behind it.
 */
#include "tests/multiplayer/ClientFixture.h"
#include "tests/multiplayer/StreamDecoding.h"

using namespace RoomService;
using namespace std::string_literals;
using Decoding = ClientFixture;

namespace
{
// The result comes last here, so that the many successful answers can leave it out.
std::string answer(int code, const std::string& payload, int result = 0)
{
    return ScriptedPeer::response(code, result, payload);
}

const auto notice = ScriptedPeer::notification;

// The closing brace is missing on purpose, so that LIVE can add fields; other uses append it. The
// user limit 5.9 is expected to arrive as 5.
const std::string ROOM = R"({"id":"7","owner":"ann","name":"hall","maxUsers":5.9,"isPrimary":true,"user":"bob")";
// Each name ends at a semicolon, so "a;b;c" yields [a,b] and the unfinished "c" is dropped. The
// properties are JSON inside a string, and the number under "n" is no text, so it arrives as an
// empty value.
const std::string LIVE = ROOM + R"(,"data":"d","usernames":"a;b;c","properties":"{\"k\":\"v\",\"n\":1}"})";
const std::string MOVE = R"({"id":"7","sender":"ann","nextTurn":"bob","moveData":"e4"})";
const std::string PAUSE = R"({"user":"bob","id":"7","isLobby":true})";
// The second element is a number instead of an object, and is expected as a move with empty
// fields: <,,,>.
const std::string HISTORY = R"({"history":[)" + MOVE + ",3]}";

/// Each frame with the call it makes, if any.
const std::pair<std::string, std::string> FRAMES[] = {
    {"\1\x0C\xFE\0\2\0\0\0\xC8"s + std::string(200, ' '), "onSendChatDone(-2)"},
    {answer(2, ROOM + '}'), "onJoinLobbyDone(<7,ann,5,hall,1,0>)"},
    {answer(23, LIVE, 3), "onGetLiveLobbyInfoDone(<<7,ann,5,hall,0>,d,[a,b],3>)"},
    {answer(24, ROOM + '}'), "onJoinRoomDone(<7,ann,5,hall,0>)"},
    {answer(6, R"({"ID":"8","id":"7","id":"9","owner":3})", 2), "onCreateRoomDone(<7,,-1,,2>)"},
    {answer(7, ""), "onJoinRoomDone(<,,-1,,0>)"},
    {answer(8, "[1,"), "onSubscribeRoomDone(<,,-1,,0>)"},
    {answer(25, LIVE, 3), "onUpdatePropertyDone(<<7,ann,5,hall,0>,d,[a,b],{k=v,n=},3>)"},
    {answer(25, ROOM + '}'), ""},
    {answer(20, R"({"properties":"[1]"})"), "onGetLiveRoomInfoDone(<<,,-1,,0>,,[],{},0>)"},
    {answer(17, R"({"ids":"1;;2;","names":"x;"})"), "onGetAllRoomsDone(<0,[1,,2]>)"},
    {answer(18, R"({"ids":"1;","names":"x;"})"), "onGetOnlineUsersDone(<0,[x]>)"},
    {answer(19, R"({"name":"bob","custom":"c","locationId":"7"})"), "onGetLiveUserInfoDone(<bob,7,c,0>)"},
    {answer(28, R"({"9":)" + ROOM + R"(},"2":{}})"), "onGetMatchedRoomsDone(<0,[<9,ann,5,hall,0>,<2,,0,,0>]>)"},
    {answer(68, HISTORY), "onGetMoveHistoryDone(0,[<ann,e4,bob,7>,<,,,>])"},
    {answer(68, HISTORY, 5), "onGetMoveHistoryDone(5,[])"},
    {answer(99, ROOM + '}'), ""},
    {notice(1, ROOM + '}'), "onRoomCreated(<7,ann,5,hall,0>)"},
    {notice(2, ROOM + '}'), "onRoomDestroyed(<7,ann,5,hall,0>)"},
    {notice(3, ROOM + '}'), "onUserJoinedLobby(<7,ann,5,hall,1,0>,bob)"},
    {notice(4, ROOM + '}'), "onUserLeftLobby(<7,ann,5,hall,1,0>,bob)"},
    {notice(5, ROOM + '}'), "onUserJoinedRoom(<7,ann,5,hall,0>,bob)"},
    {notice(6, ROOM + '}'), "onUserLeftRoom(<7,ann,5,hall,0>,bob)"},
    {notice(7, ROOM + '}'), ""},
    {notice(9, R"({"chat":"hi","sender":"bob","locid":7,"isLocationLobby":1})"), "onChatReceived(<hi,bob,7,0,0>)"},
    {notice(10, "a\0b"s), "onUpdatePeersReceived(a\0b,0)"s},
    {notice(11, LIVE), "onUserChangeRoomProperty(<7,ann,5,hall,0>,,{k=v,n=},{})"},
    {notice(11, R"({"sender":"bob","lockProperties":"{\"k\":\"bob\"}"})"),
     "onUserChangeRoomProperty(<,,-1,,0>,bob,{},{k=bob})"},
    {notice(12, R"({"chat":"hi","sender":"bob"})"), "onPrivateChatReceived(bob,hi)"},
    {notice(13, MOVE), "onMoveCompleted(<ann,e4,bob,7>)"},
    {notice(14, PAUSE), "onUserPaused(bob,7,1)"},
    {notice(15, PAUSE), "onUserResumed(bob,7,1)"},
    {notice(16, MOVE), "onGameStarted(ann,7,bob)"},
    {notice(17, MOVE), "onGameStopped(ann,7)"},
    {notice(18, "\3bob"), "onPrivateUpdateReceived(bob,,0)"},
    {notice(18, "\4bob"), ""},
    {notice(18, ""), ""},
    {notice(19, R"({"lastTurn":"bob"})"), "onNextTurnRequest(bob)"},
};
} // namespace

// The order of FRAMES is also the order of the expected calls, so a missing, doubled or swapped
// callback fails the comparison.
TEST_F(Decoding, EveryFrameMakesItsCallHoweverTheStreamIsCut)
{
    std::string stream;
    Names expected;
    for (const auto& [bytes, call] : FRAMES)
    {
        stream += bytes;
        // An empty call marks a frame that must be passed over silently, such as one with the
        // unknown code 99. It stays in the stream, because the frames after it show that it was
        // consumed whole.
        if (!call.empty())
            expected.push_back(call);
    }
    // One byte at a time cuts through every header and payload. Even a read of 100 cannot hold the
    // first frame, whose payload alone is 200 bytes.
    for (const std::size_t readSize : {1, 2, 7, 100})
        EXPECT_THAT(decodeStream(stream, readSize), testing::ElementsAreArray(expected)) << readSize;

    signIn();
    peer.send(stream);
    EXPECT_EQ(nextCalls(expected.size()), expected);

    // The same session gets the stream again, one byte per frame, so the client has to keep
    // unfinished input from one frame to the next. It also shows that the first pass left nothing
    // behind.
    for (const char byte : stream)
    {
        peer.send({byte});
        frame();
    }
    // Calls made during the loop are already in the log; this waits for the rest.
    EXPECT_EQ(nextCalls(expected.size()), expected);
}

TEST_F(Decoding, ANotificationThatNobodyHearsIsConsumed)
{
    signIn();
    // Only notifications lose their listener. Answers about chat go to another one, which still
    // hears them.
    client().setNotificationListener(nullptr);
    // The chat answer comes directly behind the unheard notification, so it can be reported
    // properly only if all bytes of the first were skipped.
    peer.send(notice(13, MOVE) + answer(12, ""));
    EXPECT_EQ(nextCalls(), Names{"onSendChatDone(0)"});
}
