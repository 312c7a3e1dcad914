/*
 * Plays the lobby screen's part for a LobbyRoom and checks who races, what is shown and whether
 * the fee comes back. Lobby talks to a local room service; UnreliableService puts a scripted peer
 * in its place, which gets honest answers from a RoomDirectory and passes them through a test's
 * tampering. The room's callbacks leave their results in message, race and hasGoneBack. Time moves
 * on in passSeconds alone, while settle lets requests and answers go back and forth with the clock
 * standing still. A test opens a room first, since the other steps use it.
 */
#include "teamrace/LobbyRoom.h"

#include "backend/SynchronisedClock.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "multiplayer/Client.h"
#include "multiplayer/Json.h"
#include "services/LocalRoomService.h"
#include "services/RoomDirectory.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace RoomService;

namespace
{

constexpr TeamNumbers PAIR{210042880, 13209920};
constexpr TeamRaceEntry ENTRY{.trackNumber = 7, .league = 1, .team = 3};
// The refund for ENTRY. As the balance starts at 0, a second refund would show as 10.
constexpr double FEE = 5;

/// Stands where the lobby screen does. The balance starts at 0, so all there is in it is refunds.
class Lobby : public SystemTest, protected LobbyRoom::Observer
{
protected:
    Lobby()
    {
        engine::buildSettings().roomServiceApiKey = "key";
        engine::buildSettings().roomServiceSecretKey = "secret";
        engine::buildSettings().roomServiceLookupUrl = service.lookupUrl();
        KEY_USER_NAME.set("Ann");
    }

    void open()
    {
        // The old room goes first, so that nothing it does on its way out can reach the values
        // reset below.
        room.reset();
        KEY_COIN_BALANCE.set(0);
        race.reset();
        hasGoneBack = false;
        // The observer base is protected, so emplace could not make this conversion itself; the
        // cast does it here, where the base is accessible.
        room.emplace(static_cast<LobbyRoom::Observer&>(*this), ENTRY, PAIR);
        room->open();
        settle();
    }

    // Ticks the room once a second, as a screen would, and leaves for the race when tick says that
    // the time is up. The frames in settle take no time, so passSeconds(31) moves the clock by
    // exactly 31 seconds.
    void passSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
        {
            engine::System::current().beginFrame(1);
            if (room->tick())
                room->leave(LEAVE_START);
            settle();
        }
    }

    void goBack()
    {
        room->leave(LEAVE_BACK);
        settle();
        EXPECT_TRUE(hasGoneBack);
    }

    /// Lets the conversation run on, with no time passing.
    virtual void settle()
    {
        // An answer handed over in one frame can lead to another request, so a whole conversation
        // needs several rounds.
        for (int frame = 0; frame < 10; ++frame)
        {
            engine::networkActivity().settle(std::chrono::seconds(5));
            engine::System::current().beginFrame(0);
        }
    }

    int teams() const { return Utils::countTeams(room->getRunners()); }

    void startGame(const Runners& /*runners*/) override {}
    void showPopupUI(const std::string& shown) override { message = shown; }
    void removePopupUI() override { message.clear(); }
    void onFeeRefunded() override {}
    void gotoHorseRaceResult1(const TeamRace& started) override { race = started; }
    void onWentBack() override { hasGoneBack = true; }

    services::LocalRoomService service{"key", "secret"};
    std::string message;
    std::optional<TeamRace> race;
    bool hasGoneBack = false;
    // Declared after the members that its callbacks write to, so it is destroyed before them.
    std::optional<LobbyRoom> room;
};

/// The real rooms behind a peer that lets a test tamper with any answer.
class UnreliableService : public Lobby
{
protected:
    /// Given a request and the honest answer, returns what is sent instead.
    using Tampering = std::function<std::string(const ScriptedPeer::Request&, std::string honest)>;

    // Ends the previous room and connection before the tampering is replaced and the list emptied,
    // so requests holds the new conversation alone, from the sign-in on. The client is made here
    // with the peer's own address.
    void openWith(Tampering change)
    {
        room.reset();
        peer.hangUp();
        hasTurnedDown = false;
        tamper = std::move(change);
        requests.clear();
        Client::initialize("key", "secret", peer.address());
        open();
    }

    /// The client's worker takes real time, so a sign-in is waited for unless the peer has turned it down.
    void settle() override
    {
        // Each round serves the peer and runs a frame, and repeats that for as long as a sign-in
        // or a recovery is under way. A sign-in that was turned down ends the repeats, as no
        // better answer is coming. The deadline is in real time and starts anew each round.
        for (int frame = 0; frame < 12; ++frame)
        {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            do
            {
                serve();
                engine::System::current().beginFrame(0);
                ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            } while (isSigningIn() && !hasTurnedDown);
        }
    }

    // The claims in order of arrival, refused and unanswered ones included.
    std::vector<Properties> claims() const
    {
        std::vector<Properties> all;
        for (const auto& request : requests)
            if (request.code == REQUEST_LOCK_PROPERTIES)
                all.push_back(getJSONProperties(Json(request.payload), "lockProperties"));
        return all;
    }

    static std::string changeNotice(const Properties& properties)
    {
        return ScriptedPeer::notification(11, JsonWriter().properties("properties", properties).printed());
    }

    ScriptedPeer peer;
    std::vector<ScriptedPeer::Request> requests;

private:
    static bool isSigningIn()
    {
        const Client* client = Client::getInstance();
        return client && (client->getState() == STATE_CONNECTING || client->getState() == STATE_RECOVERING);
    }

    void serve()
    {
        while (const auto request = peer.takeRequest())
        {
            // Each sign-in starts with an empty directory, so no room is left over from an earlier
            // conversation.
            if (request->code == REQUEST_AUTH)
                directory = {"key", "secret"};
            // Recorded before the tampering runs, so a test that calls claims() from there already
            // counts the request in hand.
            requests.push_back(*request);
            // The directory handles the request even if its answer is then replaced, so the rooms
            // change as if the answer had merely been lost.
            const std::string answer = tamper(*request, directory.handle(1, request->code, request->payload)[1]);
            // The third byte of an answer holds its result. An empty answer counts as a refusal
            // too, and one of one or two bytes would throw.
            hasTurnedDown = request->code == REQUEST_AUTH && (answer.empty() || answer.at(2) != RESULT_OK);
            peer.send(answer);
        }
    }

    bool hasTurnedDown = false;
    services::RoomDirectory directory{"key", "secret"};
    Tampering tamper;
};

} // namespace

TEST_F(Lobby, FillsWithOneToThreeComputerTeamsAndStartsARecordedRace)
{
    std::set<int> fieldSizes;
    for (int raceId = 1; raceId <= 12; ++raceId)
    {
        KEY_MULTIPLAYER_FIRST_CONNECT.set(true);
        open();
        KEY_TOTAL_BACKEND_MESSAGES.set(0);
        EXPECT_EQ(message, "");
        // The countdown starts at 30: the first computer team joins at the 20th second, when it
        // stands at 10, and the race starts at the 31st, one tick after it has run out.
        passSeconds(19);
        EXPECT_EQ(teams(), 1);
        passSeconds(1);
        EXPECT_EQ(teams(), 2);
        passSeconds(10);
        ASSERT_FALSE(race);
        passSeconds(1);
        ASSERT_TRUE(race);

        EXPECT_EQ(race->id, raceId);
        EXPECT_EQ(race->runners[0].name, "Ann");
        EXPECT_EQ(race->runners[0].horseNumber, PAIR.horse);
        EXPECT_EQ(race->playerLane, 0);
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);
        fieldSizes.insert(teams());
    }
    EXPECT_EQ(fieldSizes, (std::set{2, 3, 4}));
}

TEST_F(Lobby, GoingBackFromARoomForfeitsTheFeeAndStoresTheMessageCount)
{
    open();
    goBack();
    room.reset();
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);
    // 5 for the first connect and its answer, five requests with theirs, a notification, the deletion, the sign-out.
    EXPECT_EQ(KEY_TOTAL_BACKEND_MESSAGES.get(), 6 + 10 + 1 + 1 + 2);
}

TEST_F(Lobby, WithoutASessionTheFeeComesBackOnceAndTheNextLobbyWorks)
{
    engine::BuildSettings& settings = engine::buildSettings();
    const engine::BuildSettings working = settings;
    const std::function<void()> faults[] = {[&] { settings.roomServiceLookupUrl += "/gone"; },
                                            [&] { settings.roomServiceSecretKey = "wrong"; },
                                            [] { KEY_USER_NAME.set(""); }};
    // The fee is tried both ways: leaving at once, it comes back on going back; after 34 seconds
    // it is already there, since the start has failed. Going back twice must still leave 5, not
    // 10. The client is terminated first so that the next one is made with the faulty settings.
    for (const auto& fault : faults)
        for (const int seconds : {0, 34})
        {
            Client::terminate();
            fault();
            open();
            passSeconds(seconds);
            EXPECT_EQ(KEY_COIN_BALANCE.get(), seconds == 0 ? 0 : FEE);
            goBack();
            goBack();
            EXPECT_EQ(KEY_COIN_BALANCE.get(), FEE);

            settings = working;
            KEY_USER_NAME.set("Ann");
            open();
            EXPECT_EQ(teams(), 1);
            goBack();
        }
}

TEST_F(Lobby, ACountdownThatIsSetBackBringsNoTeamTwice)
{
    for (int round = 0; round < 6; ++round)
    {
        open();
        passSeconds(19);
        // After 19 seconds the countdown stands at 11. Setting the clock back makes it 12, and two
        // more seconds bring it to 10, so it passes 11 twice.
        KEY_SERVER_SECONDS_AT_SYNC.add(-1);
        passSeconds(2);
        EXPECT_EQ(room->getCountdown(), 10);
        EXPECT_EQ(teams(), 2);
    }
}

TEST_F(UnreliableService, TheRoomIsMadeClaimedAndDeletedAsOtherLobbiesExpect)
{
    KEY_SERVER_SECONDS_AT_SYNC.set(1000);
    openWith([](const auto&, std::string honest) { return honest; });
    passSeconds(31);

    const Json creation(requests.at(1).payload);
    EXPECT_EQ(getJSONString(creation, "name"), "userCreatedRoom");
    EXPECT_EQ(getJSONInt(creation, "maxUsers"), 5);
    const Properties initial = getJSONProperties(creation, "properties");
    // Three properties for the room and three for each of the five slots: 3 + 5 * 3 = 18.
    EXPECT_EQ(initial.size(), 18U);
    EXPECT_THAT(initial, testing::IsSupersetOf(Properties{{"trackNum", "7"},
                                                          {"isGameStarted", "false"},
                                                          {"startTime", "1000.000000"},
                                                          {"horseNum_5", "-1"},
                                                          {"jockeyNum_1", "-1"},
                                                          {"playerName_3", ""}}));
    EXPECT_EQ(claims().at(0),
              (Properties{{"horseNum_1", "210042880"}, {"jockeyNum_1", "13209920"}, {"playerName_1", "Ann"}}));
    // The second claim is for the first computer team, and it also marks the game as started.
    EXPECT_EQ(claims().at(1).at("isGameStarted"), "true");
    EXPECT_EQ(std::ranges::count(requests, REQUEST_DELETE_ROOM, &ScriptedPeer::Request::code), 1);
    EXPECT_EQ(requests.back().code, REQUEST_SIGN_OUT);
}

TEST_F(UnreliableService, EveryFailureAtEveryStepEndsInARaceOrInOneRefund)
{
    enum Failure
    {
        REFUSES,
        FALLS_SILENT,
        HANGS_UP,
        BABBLES
    };
    // The sign-in and five more requests come before this claim, so six honest answers lead up to
    // it. Step 6 makes the claim itself fail and step 7 whatever follows it.
    constexpr int FIRST_COMPUTER_CLAIM = 6;
    constexpr int WHILE_WAITING = 15;
    constexpr int AFTER_THE_START = 34;
    for (const Failure failure : {REFUSES, FALLS_SILENT, HANGS_UP, BABBLES})
        for (int step = 0; step <= FIRST_COMPUTER_CLAIM + 1; ++step)
            for (const int leaveAt : {WHILE_WAITING, AFTER_THE_START})
            {
                SCOPED_TRACE(printed("failure %d at step %d, leaving at %d", static_cast<int>(failure), step, leaveAt));
                int answered = 0;
                openWith(
                    [&](const ScriptedPeer::Request& request, std::string honest) -> std::string
                    {
                        if (answered < step)
                        {
                            // Keep-alives depend on the time that passes and not on progress, so
                            // they do not count as a step.
                            answered += request.code == REQUEST_KEEP_ALIVE ? 0 : 1;
                            return honest;
                        }
                        if (failure == HANGS_UP)
                            peer.hangUp();
                        return failure == REFUSES   ? ScriptedPeer::response(request.code, 1)
                               : failure == BABBLES ? "nonsense"
                                                    : "";
                    });
                passSeconds(leaveAt);

                if (leaveAt == WHILE_WAITING)
                {
                    // Walking away costs the fee only once the team is in a room that still answers.
                    const bool isForfeit = teams() > 0 && message != "Failed to reach Server, Try again";
                    goBack();
                    EXPECT_EQ(KEY_COIN_BALANCE.get(), isForfeit ? 0 : FEE);
                    continue;
                }
                // Once a computer team's claim has been answered, the race takes place even if the
                // service fails afterwards, and the fee stays paid.
                const bool hasOpponent = step > FIRST_COMPUTER_CLAIM;
                EXPECT_EQ(race.has_value(), hasOpponent);
                if (!hasOpponent)
                {
                    EXPECT_EQ(message, text("multiplayer_not_enough_teams_to_start_race"));
                    goBack();
                }
                EXPECT_EQ(KEY_COIN_BALANCE.get(), hasOpponent ? 0 : FEE);
            }
}

TEST_F(UnreliableService, ALostConnectionIsShownAndMakesTheFeeDue)
{
    openWith([](const auto&, std::string honest) { return honest; });
    peer.hangUp();
    settle();
    EXPECT_EQ(message, "Failed to reach Server, Try again");
    goBack();
    // Going back from a room forfeits the fee as long as the connection holds; here it was lost
    // first.
    EXPECT_EQ(KEY_COIN_BALANCE.get(), FEE);
}

TEST_F(UnreliableService, WithAnAllowanceALostSessionIsRecovered)
{
    openWith([](const auto&, std::string honest) { return honest; });
    Client::getInstance()->setRecoveryAllowance(60);
    peer.hangUp();
    passSeconds(4);
    EXPECT_EQ(message, "Reconnecting ...");
    passSeconds(2);
    EXPECT_EQ(message, "");
}

TEST_F(UnreliableService, ARefusedClaimMovesOnAndTheLastSlotClosesTheRoom)
{
    // Five claims are refused and the sixth is answered. The refusals move the player from slot 1
    // to slot 5, whose claim also closes the room; as there is no slot after it, the sixth claim
    // repeats the fifth.
    openWith(
        [this](const auto& request, std::string honest) {
            return request.code == REQUEST_LOCK_PROPERTIES && claims().size() < 6 ? ScriptedPeer::response(35, 2)
                                                                                  : honest;
        });
    ASSERT_EQ(claims().size(), 6U);
    EXPECT_TRUE(claims()[3].contains("playerName_4") && !claims()[3].contains("isGameStarted"));
    EXPECT_TRUE(claims()[4].contains("playerName_5") && claims()[4].contains("isGameStarted"));
    EXPECT_EQ(claims()[5], claims()[4]);
}

TEST_F(UnreliableService, ClaimsStillUnansweredKeepTheirSlotsOnASlowLink)
{
    std::set<std::size_t> computerClaimCounts;
    for (int round = 0; round < 12; ++round)
    {
        // Once the player is in, the answers to every claim arrive only a second before the start.
        std::string late;
        openWith(
            [&](const auto& request, std::string honest)
            {
                // The player's own claim is answered at once. Answers to later claims pile up in
                // late and are sent together when the countdown stands at 1.
                if (request.code != REQUEST_LOCK_PROPERTIES || claims().size() < 2)
                    return honest;
                late += honest;
                return std::string();
            });
        passSeconds(29);
        ASSERT_EQ(room->getCountdown(), 1);
        peer.send(late);
        passSeconds(2);
        ASSERT_TRUE(race);

        std::set<std::string> slots;
        for (const Properties& claim : claims())
            for (const auto& [key, value] : claim)
                if (key.starts_with("playerName_"))
                    slots.insert(key);
        // A slot claimed twice would make this set smaller than the number of claims.
        EXPECT_EQ(slots.size(), claims().size());
        EXPECT_EQ(teams(), claims().size());
        EXPECT_EQ(std::ranges::count(requests, REQUEST_DELETE_ROOM, &ScriptedPeer::Request::code), 1);
        computerClaimCounts.insert(claims().size() - 1);
    }
    EXPECT_EQ(computerClaimCounts, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(UnreliableService, TheLiveInformationSetsTheSlotAndTheCountdown)
{
    // Each name ends in a semicolon, and their number gives the slot, kept within 1 to 5: no names
    // give 1, six give 5. The countdown is 30 less the room's age, rounded down and at most 30: an
    // age of 17.5 gives 12, and a start 100 seconds ahead gives 30.
    const std::tuple<const char*, double, const char*, int, bool> cases[] = {
        {"a;", 17, "playerName_1", 13, false},
        {"a;b;", 17.5, "playerName_2", 12, true},
        {"a;b;c;d;e;f;", 0, "playerName_5", 30, true},
        {"", -100, "playerName_1", 30, false}};
    for (const auto& [users, age, slot, countdown, closes] : cases)
    {
        const Properties properties{{"startTime", printed("%f", Utils::getDiffSeconds() - age)}};
        const std::string live = JsonWriter().text("usernames", users).properties("properties", properties).printed();
        openWith(
            [&](const auto& request, std::string honest)
            {
                // The claim stays unanswered, so what is checked below comes from the live
                // information alone.
                return request.code == REQUEST_ROOM_INFO         ? ScriptedPeer::response(20, 0, live)
                       : request.code == REQUEST_LOCK_PROPERTIES ? ""
                                                                 : honest;
            });
        EXPECT_EQ(room->getCountdown(), countdown);
        EXPECT_TRUE(claims().at(0).contains(slot));
        EXPECT_EQ(claims().at(0).contains("isGameStarted"), closes);
    }
}

TEST_F(UnreliableService, NonsensePropertiesNeverReplaceThePlayersPair)
{
    Properties nobody = RoomProperties::initial(7, 0);
    nobody["startTime"] = "nan";
    // Has the player's name in slot 2, a horse number too large for 32 bits, a jockey that is no
    // number and a start far in the past.
    Properties impostor = nobody;
    impostor.insert_or_assign("playerName_2", "Ann");
    impostor.insert_or_assign("horseNum_1", "99999999999999");
    impostor.insert_or_assign("jockeyNum_1", "x");
    impostor.insert_or_assign("horseNum_3", "5");
    impostor.insert_or_assign("trackNum", "-3");
    impostor.insert_or_assign("startTime", "-1e300");

    // Lanes count from 0. Without the player's name in the properties the pair goes to lane 4, the
    // last; with it in slot 2 it goes to lane 1. A race needs more than one team, so the first
    // case ends in a refund.
    const std::tuple<Properties, int, int> cases[] = {{nobody, 4, 1}, {impostor, 1, 2}, {{}, 4, 5}};
    for (const auto& [properties, lane, teamCount] : cases)
    {
        const std::string notices = changeNotice(properties) + changeNotice(properties);
        openWith([&](const auto& request, std::string honest)
                 { return request.code == REQUEST_LOCK_PROPERTIES ? notices : honest; });
        passSeconds(32);
        EXPECT_EQ(room->getRunners()[lane].horseNumber, PAIR.horse);
        EXPECT_EQ(teams(), teamCount);
        EXPECT_EQ(race ? race->playerLane : -1, teamCount > 1 ? lane : -1);
        EXPECT_EQ(KEY_COIN_BALANCE.get(), race ? 0 : FEE);
    }
}
