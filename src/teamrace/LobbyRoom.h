#pragma once

/// The lobby's conversation with the room service. It makes a room of its own, claims a slot there for the player and
/// later for the computer teams, and takes the field from what the room reports. Whatever the service does, the
/// countdown goes on, and ends in a race or in the entry fee coming back.

#include "multiplayer/Listeners.h"
#include "platform/system/Subscription.h"
#include "teamrace/ComputerTeams.h"
#include "teamrace/TeamRace.h"

namespace RoomService
{
class Client;
}

enum LEAVE_REASON
{
    LEAVE_BACK = -115,
    LEAVE_START = -114
};

class LobbyRoom final : RoomService::ConnectionRequestListener,
                        RoomService::RoomRequestListener,
                        RoomService::NotificationListener,
                        RoomService::ZoneRequestListener
{
public:
    class Observer
    {
    public:
        /// Shows the field as it stands now.
        virtual void startGame(const Runners& runners) = 0;
        virtual void showPopupUI(const std::string& message) = 0;
        virtual void removePopupUI() = 0;
        virtual void onFeeRefunded() = 0;
        /// One of these two is the last call.
        virtual void gotoHorseRaceResult1(const TeamRace& race) = 0;
        virtual void onWentBack() = 0;

    protected:
        ~Observer() = default;
    };

    /// The entry fee has been paid. The entry's lane is found in the room.
    LobbyRoom(Observer& observer, const TeamRaceEntry& entry, TeamNumbers pair);
    ~LobbyRoom();
    LobbyRoom(const LobbyRoom&) = delete;
    LobbyRoom& operator=(const LobbyRoom&) = delete;

    void open();

    /// Once a second. True when no time was left: then it is time to `leave` for the start.
    [[nodiscard]] bool tick();

    /// The observer hears the outcome when the service has let go. A start with fewer than two teams is no way out.
    void leave(LEAVE_REASON reason);

    [[nodiscard]] int getCountdown() const { return countdown; }
    [[nodiscard]] const Runners& getRunners() const { return runners; }

private:
    static constexpr int WAITING_SECONDS = 30;

    void onConnectDone(int result, int reasonCode) override;
    void onDisconnectDone(int result) override;
    void onCreateRoomDone(RoomService::room_struct room) override;
    void onJoinRoomDone(RoomService::room_struct room) override;
    void onSubscribeRoomDone(RoomService::room_struct room) override;
    void onGetLiveRoomInfoDone(RoomService::liveroom_struct live) override;
    void onLockPropertiesDone(int result) override;
    void onUserChangeRoomProperty(RoomService::room_struct room, std::string sender, RoomService::Properties properties,
                                  RoomService::Properties locks) override;
    void onUpdatePropertyDone(RoomService::liveroom_struct live) override;
    void onDeleteRoomDone(RoomService::room_struct room) override;
    void onChatReceived(RoomService::chat_struct chat) override;
    void onUserPaused(std::string user, std::string locationId, bool isLobby) override;
    void onUserResumed(std::string user, std::string locationId, bool isLobby) override;

    /// The client, for one request, which is counted.
    RoomService::Client& ask();
    void connectToRoomService();
    void releaseClient();
    void scheduleRecover();
    void unscheduleRecover() { recovery.cancel(); }
    void recover();

    void createRoom();
    void deleteRoom(std::string id);
    void claimPlayerSlot(int slot);
    void addAIB(const NamedTeam& team);
    void readField(const RoomService::Properties& properties);
    void synchroniseCountdown(double startTime);

    void startRace();
    void refundFee();

    Observer& observer;
    TeamRaceEntry entry;
    NamedTeam player;
    ComputerTeams computerTeams;
    Runners runners;
    int teamCount = 0;
    int countdown = WAITING_SECONDS;

    /// Empty while the lobby holds no room.
    std::string roomId;
    double roomStartTime = -1;
    bool roomJoined = false;
    bool roomClosed = false;
    /// The slot of the player's claim, for as long as a refusal of it is worth another try.
    std::optional<int> claimedSlot;
    /// The highest slot that a claim has asked for. Over a slow link the room may not have told of it yet, so no later
    /// claim takes it again.
    int highestSlotAsked = 0;

    /// Set from asking to leave until the service has answered.
    std::optional<LEAVE_REASON> leaveReason;
    bool startFailed = false;
    bool isOver = false;
    /// The room has taken the player's team.
    bool isEntered = false;
    /// Whether going back returns the fee: it does until the team is in a room, and after losing the service.
    bool refundDue = true;
    bool isRefunded = false;

    double serviceMessageCount;
    engine::Subscription recovery;
};
