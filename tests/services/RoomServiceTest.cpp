/*
 * Plays a local room service against the game's client and compares the logged calls, written out
 * as text, with what is expected. The first three tests go through the client, one virtual frame
 * at a time. The last hands requests straight to the directory, where several sessions can meet in
 * one room. What a request changes lasts for the requests after it, so their order matters.
 */
#include "multiplayer/Authentication.h"
#include "services/LocalRoomService.h"
#include "services/RoomDirectory.h"
#include "tests/multiplayer/ClientFixture.h"
#include "tests/multiplayer/StreamDecoding.h"

using namespace RoomService;

class LocalRooms : public ClientFixture
{
protected:
    LocalRooms()
    {
        engine::buildSettings().roomServiceLookupUrl = service.lookupUrl();
        start("");
    }

    /// A host on virtual time has every answer on the very next frame.
    Names callsOfOneFrame()
    {
        runFrame();
        return log.take();
    }

    services::LocalRoomService service{"key", "secret"};
};

TEST_F(LocalRooms, ServeARoomFromItsCreationToItsDeletion)
{
    const std::string room = "<1,ann,5,hall,0>";
    client().connect("a;nn");
    EXPECT_EQ(callsOfOneFrame(), Names{"onConnectDone(0,0)"});

    // All four requests are made before any answer is in, so the id "1" is foreseen: it is what a
    // fresh service gives its first room.
    client().createRoom("hall", "ann", 5, {{"a", "1"}, {"b", "1"}});
    client().joinRoom("1");
    client().subscribeRoom("1");
    client().getLiveRoomInfo("1");
    EXPECT_EQ(callsOfOneFrame(),
              (Names{"onCreateRoomDone(" + room + ')', "onJoinRoomDone(" + room + ')',
                     "onSubscribeRoomDone(" + room + ')', "onGetLiveRoomInfoDone(<" + room + ",,[ann],{a=1,b=1},0>)"}));

    // The update sets c and removes b, so {a=2,b=1} becomes {a=2,c=3}. The client subscribed
    // above, so each change brings it a notice besides the answer.
    client().lockProperties({{"a", "2"}});
    client().updateRoomProperties("1", {{"c", "3"}}, {"b"});
    EXPECT_EQ(callsOfOneFrame(),
              (Names{"onLockPropertiesDone(0)", "onUserChangeRoomProperty(" + room + ",a;nn,{a=2,b=1},{a=a;nn})",
                     "onUpdatePropertyDone(<" + room + ",,[ann],{a=2,c=3},0>)",
                     "onUserChangeRoomProperty(" + room + ",a;nn,{a=2,c=3},{a=a;nn})"}));

    runFor(20);
    client().deleteRoom("1");
    client().joinRoom("1");
    client().sendChat("hi");
    EXPECT_EQ(callsOfOneFrame(),
              (Names{"onDeleteRoomDone(" + room + ')', "onJoinRoomDone(<,,-1,,4>)", "onSendChatDone(4)"}));
}

TEST_F(LocalRooms, RefuseAWrongSignature)
{
    start("", "guess");
    client().connect("ann");
    EXPECT_EQ(callsOfOneFrame(), Names{"onConnectDone(1,-1)"});
}

TEST_F(LocalRooms, ForgetTheRoomsOfAConnectionThatEnded)
{
    client().connect("ann");
    runFrame();
    client().createRoom("hall", "ann", 5);
    runFrame();

    // Only the client starts anew. The service object lives on, so room 1 has to vanish because
    // its connection ended.
    start("");
    client().connect("ann");
    callsOfOneFrame();
    client().joinRoom("1");
    EXPECT_EQ(callsOfOneFrame(), Names{"onJoinRoomDone(<,,-1,,4>)"});
}

TEST(RoomDirectory, KeepsUsersOffEachOthersLocksAndRooms)
{
    enum : int
    {
        ANN = 1,
        BOB,
        CAT
    };
    services::RoomDirectory directory("key", "secret");
    // Answers are looked up by session, and the byte at index 2 of the sender's own answer is its
    // result.
    const auto succeeds = [&](int session, int code, const std::string& payload)
    { return directory.handle(session, code, payload).at(session).at(2) == RESULT_OK; };
    const std::string room = R"({"id":"1"})";
    const std::string claim = R"({"lockProperties":"{\"a\":\"2\"}"})";

    EXPECT_FALSE(succeeds(ANN, REQUEST_CREATE_ROOM, R"({"maxUsers":2})"));
    for (const int session : {ANN, BOB, CAT})
    {
        const Credentials credentials{"key", "now", std::to_string(session), "1"};
        // The directory takes code and payload apart, so the 16 bytes ahead of the payload are cut
        // off.
        ASSERT_TRUE(succeeds(session, REQUEST_AUTH, buildAuthRequest(credentials, "secret", 0, 0).substr(16)));
    }
    ASSERT_TRUE(succeeds(ANN, REQUEST_CREATE_ROOM, R"({"maxUsers":2})"));
    ASSERT_TRUE(succeeds(ANN, REQUEST_JOIN_ROOM, room) && succeeds(ANN, REQUEST_SUBSCRIBE_ROOM, room));
    ASSERT_TRUE(succeeds(BOB, REQUEST_JOIN_ROOM, room));
    EXPECT_FALSE(succeeds(CAT, REQUEST_JOIN_ROOM, room));
    EXPECT_FALSE(succeeds(CAT, REQUEST_LOCK_PROPERTIES, claim));

    // The user names are the session numbers, so the first {a=2} is the new value, while the
    // second says that user 2, BOB, holds the lock on a.
    EXPECT_EQ(decodeStream(directory.handle(BOB, REQUEST_LOCK_PROPERTIES, claim).at(ANN), 1),
              Names{"onUserChangeRoomProperty(<1,,2,,0>,2,{a=2},{a=2})"});
    EXPECT_FALSE(succeeds(ANN, REQUEST_LOCK_PROPERTIES, claim));
    EXPECT_FALSE(succeeds(ANN, REQUEST_UPDATE_PROPERTIES, R"({"id":"1","remove":"a"})"));
    EXPECT_FALSE(succeeds(BOB, REQUEST_DELETE_ROOM, room));

    // Signing out frees the lock on a, so the claim that ANN was refused above now succeeds.
    EXPECT_TRUE(succeeds(BOB, REQUEST_SIGN_OUT, "{}"));
    EXPECT_TRUE(succeeds(ANN, REQUEST_LOCK_PROPERTIES, claim));
    EXPECT_FALSE(succeeds(BOB, REQUEST_KEEP_ALIVE, "{}"));
}
