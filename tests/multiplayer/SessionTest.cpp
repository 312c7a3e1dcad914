/*
 * Runs the room client against a scripted peer over sockets and compares both ends: the listener
 * calls gathered in log and the bytes that reach the peer. A test starts an attempt or request,
 * takes what the peer received, sends an answer and pumps frames until the calls arrive. Calls are
 * compared as strings with their arguments in brackets. Taking the log empties it, so an
 * expectation covers what happened since the previous one. The Lookup tests add a local web server
 * that tells the client where the peer is.
 */
#include "multiplayer/Authentication.h"
#include "multiplayer/Json.h"
#include "multiplayer/Text.h"
#include "services/HttpServer.h"
#include "tests/multiplayer/ClientFixture.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <latch>

using namespace RoomService;
using namespace std::string_literals;
using Session = ClientFixture;

namespace
{
// Result 5 comes when a connection breaks and no recovery is allowed, and also when no usable
// server address is found.
const Names LOST{"onConnectDone(5,0)"};
// Result 4 answers a call made in the wrong state, and it arrives during the call itself.
const Names REFUSED{"onConnectDone(4,0)"};
} // namespace

TEST_F(Session, OpensWithTheSignedRequestByteForByte)
{
    engine::buildSettings().roomServiceClientVersion = "quindle_1.0.0";
    engine::System::current().passTime(7 * 3600 + 3 * 60 + 9);
    // The client is already initialised here, so this second call changes nothing: the payload
    // below still carries "key".
    Client::initialize("later key", "later secret", "127.0.0.1");
    client().connect("ann \"A\"");

    // The time has no leading zeros, so 7 h 3 min 9 s after midnight is written T7:3:9. The
    // signature is put into the JSON already percent-encoded, with its final = as %3D.
    const std::string payload = R"({"apiKey":"key","version":"quindle_1.0.0","timeStamp":"2026-01-01T7:3:9.000Z",)"
                                R"("user":"ann \"A\"","signature":"Ncw6lXA3wBKKW0Gnz36GqlRJcJo%3D",)"
                                R"("keepalive":6,"recoverytime":0})";
    const auto request = nextRequest();
    EXPECT_EQ(request.payload, payload);
    // Byte 1 is the request code, bytes 2 to 5 the session id, still zero before sign-in, and the
    // last four bytes the payload length. A single char can hold that length only while the
    // payload stays below 256 bytes. The s suffix keeps the zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(request.header, "\0\1\0\0\0\0\0\0\0\0\0\2\0\0\0"s + static_cast<char>(payload.size()));
    EXPECT_EQ(urlencode("a+b/c=~-_.\xE9"), "a%2Bb%2Fc%3D~-_.%E9");
}

TEST_F(Session, CallsOutOfTurnAreRefusedAtOnceAndChangeNothing)
{
    client().connect("");
    client().recoverConnection();
    client().disconnect();
    EXPECT_EQ(log.take(), (Names{REFUSED[0], REFUSED[0], "onDisconnectDone(4)"}));

    client().connect("ann");
    client().connect("bob");
    client().disconnect();
    client().joinRoom("7");
    // The attempt for ann is under way and silent. The three calls after it are turned down
    // without a frame in between, joinRoom with result 5 instead of 4.
    EXPECT_EQ(log.take(), (Names{REFUSED[0], "onDisconnectDone(4)", "onJoinRoomDone(<,,0,,5>)"}));
    // The refused calls have not disturbed the first attempt, which can still be granted.
    EXPECT_EQ(grantSession(), Names{"onConnectDone(0,0)"});

    client().connect("bob");
    client().recoverConnectionWithSessionID(99, "bob");
    EXPECT_EQ(log.take(), (Names{REFUSED[0], REFUSED[0]}));
    EXPECT_EQ(client().getState(), STATE_CONNECTED);
    EXPECT_EQ(client().getSessionID(), 0x01020304);
}

TEST_F(Session, DisconnectSignsOutAndReportsOnceFromTheNextFrame)
{
    // Even with an allowance, a disconnect that was asked for ends the session for good: the
    // report is onDisconnectDone, not the recoverable result 9.
    client().setRecoveryAllowance(60);
    signIn();
    client().disconnect();
    // A repeated call while the first is pending is neither refused nor reported a second time.
    client().disconnect();
    EXPECT_EQ(log.take(), Names());
    frame();
    frame();
    EXPECT_EQ(log.take(), Names{"onDisconnectDone(0)"});
    EXPECT_EQ(client().getSessionID(), 0);

    const auto request = nextRequest();
    // Code 14 (0x0E) still carries the old session id, although the client itself has already
    // forgotten it. The length 2 is that of the body {}.
    EXPECT_EQ(request.header + request.payload, "\0\x0E\1\2\3\4\0\0\0\0\0\2\0\0\0\2{}"s);
}

TEST_F(Session, ARefusalCarriesItsReasonOnlyAsAFailedAuthenticationInJson)
{
    // The reason 5 is passed on only for result 1 with payload type 2. Changing either the type or
    // the result turns it into 0, though the body stays the same.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 2, "onConnectDone(1,5)"}, {1, 1, "onConnectDone(1,0)"}, {-3, 2, "onConnectDone(-3,0)"}};
    for (const auto& [result, payloadType, expected] : cases)
    {
        // This also shows that a refusal leaves the client ready for a new attempt.
        client().connect("ann");
        nextRequest();
        peer.send(ScriptedPeer::response(1, result, R"({"reasonCode":5})", payloadType));
        EXPECT_EQ(nextCalls(), Names{expected});
        frame();
        EXPECT_EQ(log.take(), Names());
    }
}

TEST_F(Session, ALostSessionIsRecoverableOnlyWithAnAllowance)
{
    signIn();
    // Six bytes are less than a whole response, so the fragment must lead to no call before the
    // loss is reported.
    peer.send(ScriptedPeer::response(7, 0).substr(0, 6));
    peer.hangUp();
    EXPECT_EQ(nextCalls(), LOST);
    client().recoverConnection();
    EXPECT_EQ(log.take(), REFUSED);

    client().setRecoveryAllowance(60);
    signIn();
    peer.hangUp();
    // The same hang-up gives 9 instead of 5 once an allowance is set, and only then does
    // recoverConnection() go ahead.
    EXPECT_EQ(nextCalls(), Names{"onConnectDone(9,0)"});

    client().recoverConnection();
    const auto request = nextRequest();
    // The recovery request names the lost session in its header, where a first sign-in has zeros.
    EXPECT_EQ(request.header.substr(2, 4), "\1\2\3\4");
    EXPECT_THAT(request.payload, testing::EndsWith(R"("recoverytime":60})"));
    peer.send(ScriptedPeer::response(1, 0, R"({"sessionid":"12"})"));
    // A recovery succeeds with 8, not 0, and the id in the answer replaces the old one.
    EXPECT_EQ(nextCalls(), Names{"onConnectDone(8,0)"});
    EXPECT_EQ(client().getSessionID(), 12);

    start(peer.address());
    // After a fresh start the client remembers no session, so the caller supplies both the id and
    // the name.
    client().recoverConnectionWithSessionID(12, "ann");
    EXPECT_EQ(grantSession(), Names{"onConnectDone(8,0)"});
}

TEST_F(Session, ASilentServerIsGivenUpAtTheFifthTickAndAnAnswerPostponesThatByOne)
{
    for (const int answers : {0, 1})
    {
        signIn();
        frame(2);
        EXPECT_FALSE(peer.takeRequest());
        // Unanswered, keep-alives go out at ticks 2, 3 and 4 and the session is lost at tick 5.
        // One answer at tick 2 adds a keep-alive at tick 5 and moves the loss to tick 6.
        for (int tick = 2; tick < 5 + answers; ++tick)
        {
            frame(2);
            EXPECT_EQ(nextRequest().header, "\0\x3F\1\2\3\4\0\0\0\0\0\2\0\0\0\2"s);
            if (tick == 2 && answers == 1)
            {
                // Response 12 leads to a listener call, so waiting for that call ensures the
                // keep-alive answer sent ahead of it has been read as well.
                peer.send(ScriptedPeer::response(63, 0) + ScriptedPeer::response(12, 0));
                nextCalls();
            }
        }
        frame();
        EXPECT_EQ(client().getState(), STATE_CONNECTED);
        frame(2);
        frame();
        EXPECT_EQ(log.take(), LOST);
    }
}

TEST_F(Session, ABusyLineNeedsNoKeepAlive)
{
    signIn();
    // Six ticks go past the fifth, at which a silent server is given up, yet request 67 still gets
    // through at the last one. Requests of the game's own take the place of keep-alives.
    for (int tick = 0; tick < 6; ++tick)
    {
        client().stopGame();
        frame(2);
        EXPECT_EQ(nextRequest().code, 67);
    }
    EXPECT_FALSE(peer.takeRequest());
}

TEST_F(Session, AStreamThatCannotBeDelimitedIsALostConnection)
{
    // The first stream has an unknown leading byte. The other two begin like a response and a
    // notification, but their last four bytes announce 1,048,577 and 4,294,967,295 bytes of
    // payload. Waiting for such a payload would stall the session, so the connection is dropped
    // instead.
    for (const std::string& nonsense : {"\7"s, "\1\7\0\0\2\0\x10\0\1"s, "\2\1\0\0\xFF\xFF\xFF\xFF"s})
    {
        signIn();
        peer.send(ScriptedPeer::response(12, 0) + nonsense);
        // The valid frame ahead of the nonsense is still delivered, and before the loss.
        EXPECT_EQ(nextCalls(2), (Names{"onSendChatDone(0)", LOST[0]}));
    }
}

TEST_F(Session, WritesThatDoNotFitAreFinishedLaterInOrder)
{
    signIn();
    // Far more than a socket takes in one write, so the rest has to wait for later frames. The
    // stopGame request must queue behind it, or its bytes would land in the middle of this
    // payload.
    const std::string data(12'000'000, 'x');
    client().setCustomUserData("ann", data);
    client().stopGame();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both 12 MB strings.
    EXPECT_TRUE(nextRequest().payload == R"({"name":"ann","data":")" + data + "\"}");
    EXPECT_EQ(nextRequest().code, 67);
}

TEST_F(Session, WritingToAClosedConnectionRaisesNoSignal)
{
    // With the default action, a SIGPIPE from a write to a closed socket would end the whole test
    // process.
    const auto before = std::signal(SIGPIPE, SIG_DFL);
    signIn();
    peer.hangUp();
    // The first write after a hang-up may still succeed, as the reset comes back only later;
    // repeated writes make sure that a broken socket is hit. However many fail, the loss is
    // reported once.
    for (int i = 0; i < 100; ++i)
        client().stopGame();
    EXPECT_EQ(nextCalls(), LOST);
    std::signal(SIGPIPE, before);
}

TEST_F(Session, AListenerMayDisconnectUnregisterOrTerminateInsideACallback)
{
    // Without the chat listener the private chat answer is lost but the game answer still arrives.
    // After terminate nothing more may be delivered. After disconnect the answers already received
    // are delivered first, and its own report comes last.
    const std::pair<std::function<void()>, Names> cases[] = {
        {[] { client().setChatRequestListener(nullptr); }, {"onSendChatDone(0)", "onStopGameDone(0)"}},
        {Client::terminate, {"onSendChatDone(0)"}},
        {[] { client().disconnect(); },
         {"onSendChatDone(0)", "onSendPrivateChatDone(0)", "onStopGameDone(0)", "onDisconnectDone(0)"}}};
    for (const auto& [action, expected] : cases)
    {
        start(peer.address());
        signIn();
        // Set after the sign-in, so that the action runs inside onSendChatDone, while later
        // answers from the same batch are still waiting.
        log.insideNextCall = action;
        // A second answer to the sign-in is no answer at all.
        peer.send(ScriptedPeer::response(12, 0) + ScriptedPeer::response(1, 0, R"({"sessionid":"9"})") +
                  ScriptedPeer::response(30, 0) + ScriptedPeer::response(67, 0));
        pumpUntil([this, count = expected.size()] { return log.calls.size() >= count; });
        // One more frame would bring out any call beyond the expected ones.
        frame();
        EXPECT_EQ(log.take(), expected);
    }
}

TEST_F(Session, AnAttemptBegunInsideACallbackTakesNoAnswerMeantForTheLastOne)
{
    client().connect("ann");
    nextRequest();
    log.insideNextCall = [] { client().connect("ann"); };
    // All three answers arrive together. The refusal makes the listener start a new attempt, and
    // the other two still belong to the old connection: taking them would sign in with session 9
    // or report a chat answer.
    peer.send(ScriptedPeer::response(1, 1) + ScriptedPeer::response(1, 0, R"({"sessionid":"9"})") +
              ScriptedPeer::response(12, 0));
    EXPECT_EQ(nextCalls(), Names{"onConnectDone(1,-1)"});
    EXPECT_EQ(grantSession(), Names{"onConnectDone(0,0)"});
    EXPECT_EQ(client().getSessionID(), 0x01020304);
}

TEST_F(Session, AConnectThatHangsHoldsUpNeitherTheFramesNorTerminate)
{
    // A listener that accepts nobody and whose queue is full leaves every further connect waiting.
    peer.stopListening();
    // The peer has stopped listening, so its address and port are free for this listener to bind.
    const sockaddr_in place{
        .sin_family = AF_INET, .sin_port = htons(SERVICE_PORT), .sin_addr = {inet_addr(peer.address().c_str())}};
    const auto* const where = reinterpret_cast<const sockaddr*>(&place);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(bind(listener, where, sizeof place), 0);
    listen(listener, 0);
    std::vector<int> queued;
    for (int i = 0; i < 4; ++i)
        (void)connect(queued.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)), where, sizeof place);

    client().connect("ann");
    // Fifty frames with 4 ms pauses give the connect at least 200 ms, and it must still be pending
    // afterwards without having blocked a frame.
    for (int i = 0; i < 50; ++i)
    {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    EXPECT_EQ(client().getState(), STATE_CONNECTING);
    Client::terminate();
    frame();
    EXPECT_EQ(log.take(), Names());

    for (const int descriptor : queued)
        close(descriptor);
    close(listener);
}

TEST_F(Session, TheClientEndsWithTheLaunch)
{
    signIn();
    // A relaunch takes the client with it; start() then has to build a new one that can sign in.
    relaunch();
    EXPECT_EQ(Client::getInstance(), nullptr);
    start(peer.address());
    signIn();
}

TEST_F(Session, TheUdpChannelHearsOnlyWholeFramesFromTheServer)
{
    const auto nextDatagram = [this]
    {
        std::string datagram;
        // takeDatagram() returns an empty string while nothing has come, so the loop pumps frames
        // until there is one.
        pumpUntil([&] { return !(datagram = peer.takeDatagram()).empty(); });
        return datagram;
    };
    signIn();
    client().sendUdpUpdate("no channel yet");
    client().initUDP();
    // The update sent before initUDP() never left, as the first datagram is request 64. Compared
    // with the stream header, bytes 10 and 11 are 2 and 1 instead of 0 and 2.
    EXPECT_EQ(nextDatagram(), "\0\x40\1\2\3\4\0\0\0\0\2\1\0\0\0\0"s);
    peer.sendDatagram(ScriptedPeer::response(64, 0));
    EXPECT_EQ(nextCalls(), Names{"onInitUDPDone(0)"});
    // The client confirms the opened channel with request 65.
    EXPECT_EQ(nextDatagram(), "\0\x41\1\2\3\4\0\0\0\0\2\1\0\0\0\0"s);

    client().sendUdpUpdate(std::string(1000, 'x'));
    client().sendUdpUpdate("hi");
    client().sendPrivateUdpUpdate("bob", "hi");
    // The 1000-byte update is not sent at all, so "hi" comes next.
    EXPECT_EQ(nextDatagram(), "\0\x0D\1\2\3\4\0\0\0\0\2\1\0\0\0\2hi"s);
    // The length 6 is one byte for the length of the name, three for bob and two for hi.
    EXPECT_EQ(nextDatagram(), "\0\x20\1\2\3\4\0\0\0\0\2\1\0\0\0\6\3bobhi"s);

    peer.sendDatagram(ScriptedPeer::notification(10, "forged"), true);
    peer.sendDatagram(ScriptedPeer::notification(10, "cut short").substr(0, 12));
    peer.sendDatagram(ScriptedPeer::notification(19, "{}"));
    peer.sendDatagram(ScriptedPeer::notification(10, "all"));
    peer.sendDatagram(ScriptedPeer::notification(18, "\3bobyou"));
    // The first three datagrams lead to no call: one is forged, one is cut off inside its payload
    // and one holds a notification that is not taken over this channel.
    EXPECT_EQ(nextCalls(2), (Names{"onUpdatePeersReceived(all,1)", "onPrivateUpdateReceived(bob,you,1)"}));
}

/// A lookup server that gives its answer only when the test lets it go, and says when it has been asked.
class HeldLookup
{
public:
    explicit HeldLookup(services::HttpServer::Reply answer)
        : server(
              [this, answer = std::move(answer)](const auto&)
              {
                  // Set before waiting, so that a test can tell the request is in progress. It is
                  // atomic because the handler runs on a server thread.
                  isAsked = true;
                  released.wait();
                  return answer;
              })
    {
    }

    std::string url() const { return server.url(); }
    bool hasBeenAsked() const { return isAsked; }
    void release() { released.count_down(); }

private:
    std::atomic<bool> isAsked = false;
    // Opens once and stays open. A handler that has been asked blocks here, so release() must be
    // called before the object goes.
    std::latch released{1};
    /// Last, so that it stops before what its handler uses goes.
    const services::HttpServer server;
};

class Lookup : public ClientFixture
{
protected:
    using Reply = services::HttpServer::Reply;

    // The web member is already serving when this body runs, so its URL can be set before the
    // client starts.
    Lookup()
    {
        engine::buildSettings().roomServiceLookupUrl = web.url() + "/lookup";
        start("");
    }

    Reply found() const { return {.body = R"({"address":")" + peer.address() + "\"}"}; }

    // Clearing the targets along with the replies starts the script again from its first entry.
    void answerWith(std::vector<Reply> script)
    {
        const std::scoped_lock lock(mutex);
        replies = std::move(script);
        asked.clear();
    }

    Names targetsAsked()
    {
        const std::scoped_lock lock(mutex);
        return asked;
    }

private:
    std::mutex mutex;
    std::vector<Reply> replies;
    Names asked;
    // Declared last, so that the lock, the script and the targets exist before a request can
    // arrive and outlive the server.
    services::HttpServer web{[this](const services::HttpServer::Request& request)
                             {
                                 const std::scoped_lock lock(mutex);
                                 asked.push_back(request.target);
                                 // The nth request gets the nth reply. A request beyond the script
                                 // makes at() throw instead of repeating an answer.
                                 return replies.at(asked.size() - 1);
                             }};
};

TEST_F(Lookup, FollowsARedirectAndEscapesTheRegionHint)
{
    answerWith({{.status = 302, .headers = {{"Location", "/moved"}}}, found()});
    client().setGeo("eu west&api=x");
    signIn();
    // Escaping & and = keeps the hint from adding a second api parameter. The redirect is followed
    // exactly as given, without the query.
    EXPECT_EQ(targetsAsked(), (Names{"/lookup?api=key&geo=eu%20west%26api%3Dx", "/moved"}));
}

TEST_F(Lookup, IsRepeatedUntilItYieldsAnAddress)
{
    // An error status counts even if its body holds a good address, and a redirect to a file is
    // not followed. The third body is valid JSON, but the address is not its first member, which
    // is not accepted either.
    const std::pair<Reply, const char*> cases[] = {
        {{.status = 503, .body = found().body}, "onConnectDone(1,22)"},
        {{.status = 302, .headers = {{"Location", "file:///etc/hostname"}}}, "onConnectDone(1,22)"},
        {{.body = R"({"first":1,)" + found().body.substr(1)}, "onConnectDone(5,0)"},
        {{.body = "<html>"}, "onConnectDone(5,0)"}};
    for (const auto& [reply, expected] : cases)
    {
        answerWith({reply});
        client().connect("ann");
        EXPECT_EQ(nextCalls(), Names{expected}) << reply.body;
        // A failed lookup is not remembered: each new attempt asks again, and once.
        EXPECT_EQ(targetsAsked(), Names{"/lookup?api=key"});
    }
}

TEST_F(Lookup, FollowsAHintThatCameDuringAnAttempt)
{
    start("no address");
    answerWith({found()});
    client().connect("ann");
    client().setGeo("eu");
    EXPECT_EQ(nextCalls(), Names{"onConnectDone(5,0)"});
    signIn();
    // The first attempt used the given address and asked nobody. The hint that arrived meanwhile
    // makes the next attempt use the lookup.
    EXPECT_EQ(targetsAsked(), Names{"/lookup?api=key&geo=eu"});

    start("");
    answerWith({found(), found()});
    client().connect("ann");
    client().setGeo("eu");
    EXPECT_EQ(grantSession(), Names{"onConnectDone(0,0)"});
    client().disconnect();
    EXPECT_EQ(nextRequest().code, 14);
    EXPECT_EQ(nextCalls(), Names{"onDisconnectDone(0)"});
    signIn();
    // The running attempt keeps the address it asked for without the hint; the next one asks again
    // instead of reusing it.
    EXPECT_EQ(targetsAsked(), (Names{"/lookup?api=key", "/lookup?api=key&geo=eu"}));
}

TEST_F(Lookup, KeepsItsAddressWhenTheConnectFails)
{
    answerWith({found()});
    peer.stopListening();
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        client().connect("ann");
        EXPECT_EQ(nextCalls(), LOST);
    }
    // The second attempt reuses the address found by the first, although connecting to it failed.
    EXPECT_EQ(targetsAsked().size(), 1U);
}

TEST_F(Lookup, ThatHangsHoldsUpNeitherTheFramesNorTerminate)
{
    HeldLookup hanging{Reply()};
    engine::buildSettings().roomServiceLookupUrl = hanging.url();
    client().connect("ann");
    pumpUntil([&] { return hanging.hasBeenAsked(); });
    EXPECT_EQ(client().getState(), STATE_CONNECTING);
    // The lookup is released only after this returns, so a terminate that waited for it would hang
    // here. The late answer must then lead to no call.
    Client::terminate();
    hanging.release();
    frame();
    EXPECT_EQ(log.take(), Names());
}

TEST_F(Lookup, TheSignInIsStampedAndSignedOnceTheServerIsReached)
{
    engine::buildSettings().roomServiceClientVersion = "quindle_1.0.0";
    HeldLookup slow{found()};
    engine::buildSettings().roomServiceLookupUrl = slow.url();
    client().connect("ann");
    pumpUntil([&] { return slow.hasBeenAsked(); });
    // The clock moves while the lookup is held. The stamp must show 19 seconds, the time of
    // sending, and not the time of connect().
    engine::System::current().passTime(19);
    slow.release();

    const std::string stamp = "2026-01-01T0:0:19.000Z";
    const Credentials credentials{
        .apiKey = "key", .timeStamp = stamp, .userName = "ann", .clientVersion = "quindle_1.0.0"};
    const Json payload(nextRequest().payload);
    EXPECT_EQ(getJSONString(payload, "timeStamp"), stamp);
    EXPECT_EQ(getJSONString(payload, "signature"), signCredentials(credentials, "secret"));
}
