/*
 * Runs as a chain of requests and answers: connecting leads to creating a room, then joining,
 * subscribing, reading its state and claiming a slot, with each answer sending the next request.
 * Accepted claims come back as property changes, and from these the field is rebuilt and shown.
 * The countdown is driven from outside by tick and doesn't wait for the service. Leaving ends in a
 * disconnect, whose answer decides between the race and the way back. Requests and answers are
 * added to one running message count.
 */
#include "teamrace/LobbyRoom.h"

#include "backend/SynchronisedClock.h"
#include "data/Coins.h"
#include "data/Keys.h"
#include "data/Numbers.h"
#include "data/Text.h"
#include "multiplayer/Client.h"
#include "platform/system/BuildSettings.h"
#include "platform/system/Scheduler.h"

#include <utility>

using namespace RoomService;

namespace
{

constexpr const char* ROOM_NAME = "userCreatedRoom";
constexpr int FEWEST_TEAMS = 2;
/// A player who claims a slot this late is the last to be let in.
constexpr int CLOSING_SECONDS = ComputerTeams::FIRST_JOIN_SECOND + 2;
constexpr double RECOVERY_PERIOD = 5;
/// The profile's message count takes the setting up of the client for this many messages.
constexpr int SET_UP_MESSAGES = 4;

} // namespace

// Fills the lanes with unnamed teams, so the field can be shown before the service has said
// anything. The message count is carried on from the stored total and written back by the
// destructor.
LobbyRoom::LobbyRoom(Observer& observer, const TeamRaceEntry& entry, TeamNumbers pair)
    : observer(observer), entry(entry), player{pair, Utils::getUserName()}, computerTeams(pair, entry),
      serviceMessageCount(KEY_TOTAL_BACKEND_MESSAGES.get())
{
    for (int lane = 0; lane < LANE_COUNT; ++lane)
        runners[lane] = NamedTeam().asRunner(entry.trackNumber, lane, entry.league);
}

LobbyRoom::~LobbyRoom()
{
    // The client outlives the lobby, so it has to forget its listeners before they are gone.
    releaseClient();
    KEY_TOTAL_BACKEND_MESSAGES.set(serviceMessageCount);
}

void LobbyRoom::open()
{
    observer.showPopupUI(text("multiplayer_searching_for_opponents"));

    const engine::BuildSettings& settings = engine::buildSettings();
    Client::initialize(settings.roomServiceApiKey, settings.roomServiceSecretKey, "");
    Client& client = *Client::getInstance();
    // The listeners are in place before connecting, so the first answer already finds them.
    client.setConnectionRequestListener(this);
    client.setNotificationListener(this);
    client.setRoomRequestListener(this);
    client.setZoneRequestListener(this);
    connectToRoomService();
}

bool LobbyRoom::tick()
{
    if (countdown < 1)
    {
        // Set again because synchroniseCountdown puts no lower limit on what it stores.
        // Undisturbed, 30 calls take the count from 30 to 0 and the next one returns true.
        countdown = 0;
        return true;
    }

    --countdown;
    // Computer teams wait until the room has reported a first team, which is the player's own, and
    // stop once the lanes are full.
    if (!isOver && teamCount > 0 && teamCount < LANE_COUNT)
        if (const auto team = computerTeams.takeDueAt(countdown))
            addAIB(*team);
    return false;
}

void LobbyRoom::leave(LEAVE_REASON reason)
{
    // A second request is dropped while the first is unanswered, so the reason that came first
    // stands.
    if (isOver || leaveReason)
        return;

    leaveReason = reason;
    // The room is deleted while there is still a session to ask through.
    if (!roomId.empty())
        deleteRoom(roomId);
    ask().disconnect();
}

// Signing in and out.

Client& LobbyRoom::ask()
{
    ++serviceMessageCount;
    return *Client::getInstance();
}

void LobbyRoom::connectToRoomService()
{
    // The setting up is counted once, on the first connect that this flag sees, and not for later
    // lobbies.
    if (KEY_MULTIPLAYER_FIRST_CONNECT.get())
    {
        KEY_MULTIPLAYER_FIRST_CONNECT.set(false);
        serviceMessageCount += SET_UP_MESSAGES;
    }
    ask().connect(player.name);
}

void LobbyRoom::releaseClient()
{
    isOver = true;
    unscheduleRecover();
    Client* client = Client::getInstance();
    // A lobby that no longer holds the listeners must not detach those of its successor. The check
    // also makes a second call harmless, as when the destructor follows a finished race.
    if (!client || client->getListeners().connection != this)
        return;

    client->setConnectionRequestListener(nullptr);
    client->setNotificationListener(nullptr);
    client->setRoomRequestListener(nullptr);
    client->setZoneRequestListener(nullptr);
    // An attempt that went on would leave a session behind, and the next lobby's connect would be refused.
    if (client->getState() != STATE_DISCONNECTED)
        Client::terminate();
}

void LobbyRoom::onConnectDone(int result, int /*reasonCode*/)
{
    ++serviceMessageCount;
    // Any other result settles the attempt, so the repeated tries stop here.
    if (result != RESULT_LOST_RECOVERABLE)
        unscheduleRecover();

    switch (result)
    {
    case RESULT_OK:
        // An earlier failure may have made the fee returnable. With the connection back, that
        // holds only if the team hasn't entered a room yet.
        refundDue = !isEntered;
        // A new connection within the same lobby keeps the room it has joined.
        if (!roomJoined)
            createRoom();
        break;
    case RESULT_RECOVERED:
        refundDue = !isEntered;
        observer.removePopupUI();
        break;
    case RESULT_AUTH_FAILED:
        refundDue = true;
        connectToRoomService();
        break;
    case RESULT_INVALID_CALL:
        refundDue = true;
        break;
    case RESULT_LOST_RECOVERABLE:
        // Once the room is closed the field no longer depends on the service, so a lost connection
        // is neither repaired nor shown.
        if (!roomClosed)
            scheduleRecover();
        break;
    default:
        if (!roomClosed)
        {
            refundDue = true;
            observer.showPopupUI("Failed to reach Server, Try again");
        }
    }
}

void LobbyRoom::scheduleRecover()
{
    // A failed recovery may report the same loss again, and one timer is enough for all of them.
    if (recovery.isActive())
        return;
    recovery = engine::scheduler().every(RECOVERY_PERIOD, [this] { recover(); });
    observer.showPopupUI("Reconnecting ...");
}

void LobbyRoom::recover()
{
    ask().recoverConnection();
}

void LobbyRoom::onDisconnectDone(int /*result*/)
{
    ++serviceMessageCount;
    // Clearing the reason here lets the player leave again after a start that failed. A disconnect
    // without a reason takes the same path as going back.
    if (std::exchange(leaveReason, std::nullopt) == LEAVE_START)
        return startRace();

    if (refundDue)
        refundFee();
    // Let go before the observer is told, since that call is the last one and may end the lobby.
    releaseClient();
    observer.onWentBack();
}

// The room.

// The client's interfaces pass their records by value.
// NOLINTBEGIN(performance-unnecessary-value-param)

void LobbyRoom::createRoom()
{
    ask().createRoom(ROOM_NAME, player.name, LANE_COUNT,
                     RoomProperties::initial(entry.trackNumber, Utils::getDiffSeconds()));
}

void LobbyRoom::onCreateRoomDone(room_struct room)
{
    ++serviceMessageCount;
    if (room.result == RESULT_OK)
        ask().joinRoom(room.roomId);
}

void LobbyRoom::onJoinRoomDone(room_struct room)
{
    ++serviceMessageCount;
    // A room that can't be joined is given up, and the chain starts over with another.
    if (room.result != RESULT_OK)
        return createRoom();

    roomId = room.roomId;
    roomJoined = true;
    ask().subscribeRoom(roomId);
}

void LobbyRoom::onSubscribeRoomDone(room_struct room)
{
    ++serviceMessageCount;
    if (room.result == RESULT_OK)
        ask().getLiveRoomInfo(roomId);
}

void LobbyRoom::onGetLiveRoomInfoDone(liveroom_struct live)
{
    ++serviceMessageCount;
    if (live.result != RESULT_OK)
        return;

    synchroniseCountdown(RoomProperties::startTime(live.properties));
    // Worked back from the countdown, so that later corrections agree with it even when the room's
    // own time was rejected. With 27 seconds left at time 100 the start is 97, and at time 105
    // that gives 22.
    roomStartTime = Utils::getDiffSeconds() - WAITING_SECONDS + countdown;
    claimPlayerSlot(static_cast<int>(live.users.size()));
    observer.removePopupUI();
}

void LobbyRoom::claimPlayerSlot(int slot)
{
    // The slot comes from the number of users in the room and counts from 1, so an empty list
    // still claims slot 1.
    claimedSlot = std::clamp(slot, 1, LANE_COUNT);
    highestSlotAsked = std::max(highestSlotAsked, *claimedSlot);
    const Properties claim = RoomProperties::claim(*claimedSlot, player);
    // The claim closes the room when it takes the last slot or when too little time is left for
    // another player.
    const bool closesRoom = claimedSlot == LANE_COUNT || countdown <= CLOSING_SECONDS;
    ask().lockProperties(closesRoom ? RoomProperties::closing(claim) : claim);
}

void LobbyRoom::onLockPropertiesDone(int result)
{
    ++serviceMessageCount;
    // Without a session the client refuses from inside the call, and trying again would never end.
    if (result == RESULT_OK || roomId.empty() || !claimedSlot || Client::getInstance()->getState() != STATE_CONNECTED)
        return;

    // Brought up to date first, because the next claim decides by the countdown whether to close
    // the room.
    synchroniseCountdown(roomStartTime);
    claimPlayerSlot(*claimedSlot + 1);
}

void LobbyRoom::addAIB(const NamedTeam& team)
{
    // Notices may lag behind claims: with 2 teams reported but slot 3 already asked for, the
    // computer team takes slot 4.
    const int slot = std::max(teamCount, highestSlotAsked) + 1;
    if (roomId.empty() || slot > LANE_COUNT)
        return;

    // From here on a refusal concerns the computer team's claim and must not set off another try
    // for the player.
    claimedSlot.reset();
    highestSlotAsked = slot;
    ask().lockProperties(RoomProperties::closing(RoomProperties::claim(slot, team)));
    observer.removePopupUI();
}

void LobbyRoom::onUserChangeRoomProperty(room_struct room, std::string /*sender*/, Properties properties,
                                         Properties /*locks*/)
{
    ++serviceMessageCount;
    // The race was called off and the fee returned, so a late change only leads to the room being
    // removed.
    if (startFailed)
        return deleteRoom(room.roomId);

    // The room only ever hears from this lobby, so the first change is the player's own claim.
    if (!std::exchange(isEntered, true))
        refundDue = false;
    // Each change stands for one accepted claim, which is why teams are counted by notices.
    ++teamCount;
    synchroniseCountdown(RoomProperties::startTime(properties));
    readField(properties);
    observer.startGame(runners);

    if (RoomProperties::isClosed(properties))
    {
        roomClosed = true;
        // Over a slow link the notices of earlier claims may still follow the one that deletes the room.
        if (computerTeams.haveAllJoined() && !roomId.empty())
            deleteRoom(room.roomId);
    }
}

void LobbyRoom::readField(const Properties& properties)
{
    entry.trackNumber = RoomProperties::trackNumber(properties);
    // The last lane is the fallback if the player's name isn't found. Slots count from 1 and lanes
    // from 0, so a team in slot 3 runs in lane 2.
    entry.lane = LANE_COUNT - 1;
    for (int lane = 0; lane < LANE_COUNT; ++lane)
    {
        const NamedTeam team = RoomProperties::teamIn(properties, lane + 1);
        runners[lane] = team.asRunner(entry.trackNumber, lane, entry.league);
        if (team.name == player.name)
            entry.lane = lane;
    }
    // The room has a say in where the player runs, but not in who runs there.
    runners[entry.lane] = player.asRunner(entry.trackNumber, entry.lane, entry.league);
}

void LobbyRoom::synchroniseCountdown(double startTime)
{
    // A start 12 seconds ago leaves 18. A start that lies ahead of this clock would give more than
    // the full wait, so it is ignored and the countdown stays as it was.
    if (const double remaining = WAITING_SECONDS - (Utils::getDiffSeconds() - startTime); remaining <= WAITING_SECONDS)
        countdown = Utils::saturatedInt(remaining);
}

// The id is taken by value because callers pass the member itself, which is emptied before the
// request uses it.
void LobbyRoom::deleteRoom(std::string id)
{
    roomId.clear();
    ask().deleteRoom(id);
}

void LobbyRoom::onDeleteRoomDone(room_struct room)
{
    ++serviceMessageCount;
    if (room.result == RESULT_OK)
        roomId.clear();
}

void LobbyRoom::onUpdatePropertyDone(liveroom_struct /*live*/)
{
    ++serviceMessageCount;
    roomClosed = true;
}

void LobbyRoom::onChatReceived(chat_struct /*chat*/)
{
    ++serviceMessageCount;
}

void LobbyRoom::onUserPaused(std::string /*user*/, std::string /*locationId*/, bool /*isLobby*/)
{
    ++serviceMessageCount;
}

void LobbyRoom::onUserResumed(std::string /*user*/, std::string /*locationId*/, bool /*isLobby*/)
{
    ++serviceMessageCount;
}

// NOLINTEND(performance-unnecessary-value-param)

// The start.

void LobbyRoom::startRace()
{
    // The notices and the field must both show enough teams, as a notice alone doesn't prove that
    // a lane was filled.
    if (teamCount >= FEWEST_TEAMS && Utils::countTeams(runners) >= FEWEST_TEAMS)
    {
        releaseClient();
        return observer.gotoHorseRaceResult1(TeamRace::start(runners, entry));
    }

    // The lobby isn't over here: the listeners stay, and the player can still leave by going back.
    startFailed = true;
    refundFee();
    observer.showPopupUI(text("multiplayer_not_enough_teams_to_start_race"));
}

void LobbyRoom::refundFee()
{
    // Both a failed start and the way back ask for the refund, and this lets it through once.
    if (std::exchange(isRefunded, true))
        return;
    Utils::incrementCoinBal(GameConstants::LEAGUE_LEVELS[entry.league].entryFee);
    observer.onFeeRefunded();
}
