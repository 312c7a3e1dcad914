/*
 * Connects the client under test, the scripted peer and the call log, and drives them by hand.
 * Nothing happens in the background of a test: the wait functions run frames until the peer has a
 * request or the log has enough calls. A test usually begins with signIn(), then alternates
 * between calling the client, taking its request from the peer, sending an answer and reading the
 * log.
 */
#pragma once

#include "multiplayer/Client.h"
#include "tests/multiplayer/CallLog.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace RoomService
{

/// A client whose every callback is logged, facing a scripted peer. Virtual time moves only when a test moves it.
class ClientFixture : public SystemTest
{
protected:
    ClientFixture() { start(peer.address()); }
    // The client goes first, while the log and the peer it points to still exist.
    ~ClientFixture() override { Client::terminate(); }

    static Client& client() { return *Client::getInstance(); }

    // A test may call this again for another address or key. The old client is ended first, and
    // the new one needs all its listeners set afresh.
    void start(const std::string& serverAddress, const std::string& secretKey = "secret")
    {
        Client::terminate();
        Client::initialize("key", secretKey, serverAddress);
        client().setConnectionRequestListener(&log);
        client().setLobbyRequestListener(&log);
        client().setNotificationListener(&log);
        client().setChatRequestListener(&log);
        client().setRoomRequestListener(&log);
        client().setZoneRequestListener(&log);
        client().setUpdateRequestListener(&log);
        client().setTurnBasedRoomRequestListener(&log);
    }

    static void frame(double seconds = 0) { engine::System::current().beginFrame(seconds); }

    // The deadline is in real time, because the peer's bytes take real time to arrive, while the
    // frames run here advance virtual time by zero. A failed assertion leaves only this function,
    // so callers continue with whatever they have.
    static void pumpUntil(const std::function<bool()>& isDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (; !isDone(); frame())
        {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // Takes everything logged so far, which can be more than `count`, or less after a wait in
    // vain.
    Names nextCalls(std::size_t count = 1)
    {
        pumpUntil([&] { return log.calls.size() >= count; });
        return log.take();
    }

    ScriptedPeer::Request nextRequest()
    {
        std::optional<ScriptedPeer::Request> request;
        pumpUntil([&] { return (request = peer.takeRequest()).has_value(); });
        // After a wait in vain this is an empty request, so the test's own comparisons fail
        // instead of reading an empty optional.
        return request.value_or(ScriptedPeer::Request());
    }

    /// Answers the authentication with the session id 0x01020304, and returns what the listeners heard.
    Names grantSession()
    {
        EXPECT_EQ(nextRequest().code, 1);
        peer.send(ScriptedPeer::response(1, 0, R"({"sessionid":"16909060"})"));
        return nextCalls();
    }

    // Takes the connection's own line out of the log, so a test starts with an empty one.
    void signIn()
    {
        client().connect("ann");
        ASSERT_EQ(grantSession(), Names{"onConnectDone(0,0)"});
    }

    ScriptedPeer peer;
    CallLog log;
};

} // namespace RoomService
