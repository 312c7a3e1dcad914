#pragma once

#include "multiplayer/Frames.h"
#include "multiplayer/Listeners.h"
#include "platform/system/NetworkActivity.h"
#include "platform/system/Subscription.h"

namespace RoomService
{

class ConnectionWorker;
namespace Utility
{
class Socket;
class UdpSocket;
} // namespace Utility

enum ConnectionState : int
{
    STATE_CONNECTED,
    STATE_CONNECTING,
    STATE_DISCONNECTED,
    STATE_DISCONNECTING,
    STATE_RECOVERING
};

/// The one client of the room service. It finds the server, signs in, keeps the connection alive and reads it once a
/// frame. Everything here is for the main thread and returns at once; the outcome goes to the listener of its kind,
/// from inside the call when the call is refused.
class Client
{
    /// Leaves construction to `initialize`.
    struct Key
    {
        explicit Key() = default;
    };

public:
    /// Makes the client, unless there is one. With an empty address the server is looked up.
    static void initialize(const std::string& apiKey, const std::string& secretKey, const std::string& serverAddress);
    /// None before `initialize`.
    static Client* getInstance();
    /// Destroys the client without a word to its listeners. The end of the engine's System does the same.
    static void terminate();

    Client(Key key, std::string apiKey, std::string secretKey, std::string serverAddress);
    ~Client();

    void setConnectionRequestListener(ConnectionRequestListener* listener) { listeners.connection = listener; }
    void setLobbyRequestListener(LobbyRequestListener* listener) { listeners.lobby = listener; }
    void setNotificationListener(NotificationListener* listener) { listeners.notification = listener; }
    void setChatRequestListener(ChatRequestListener* listener) { listeners.chat = listener; }
    void setRoomRequestListener(RoomRequestListener* listener) { listeners.room = listener; }
    void setZoneRequestListener(ZoneRequestListener* listener) { listeners.zone = listener; }
    void setUpdateRequestListener(UpdateRequestListener* listener) { listeners.update = listener; }
    void setTurnBasedRoomRequestListener(TurnBasedRoomRequestListener* listener) { listeners.turnBased = listener; }
    const Listeners& getListeners() const { return listeners; }

    // The session: Client.cpp.

    /// Makes the next attempt look the server up again, with this region hint.
    void setGeo(const std::string& hint);
    /// With an allowance of a second or more, a lost session can be recovered.
    void setRecoveryAllowance(int seconds) { recoveryAllowance = seconds; }
    ConnectionState getState() const { return state; }
    /// 0 when there is no session.
    int getSessionID() const { return sessionId; }

    void connect(const std::string& name);
    void recoverConnection();
    void recoverConnectionWithSessionID(int id, const std::string& name);
    void disconnect();
    void initUDP();

    // The requests: ClientRequests.cpp.

    void createRoom(const std::string& name, const std::string& owner, int maxUsers);
    void createRoom(const std::string& name, const std::string& owner, int maxUsers, const Properties& properties);
    void createTurnRoom(const std::string& name, const std::string& owner, int maxUsers, const Properties& properties,
                        int turnTime);
    void deleteRoom(const std::string& roomId);
    void getAllRooms();
    void getRoomWithProperties(const Properties& properties);
    void getRoomsInUserRange(int minUsers, int maxUsers);
    void getOnlineUsers();
    void getLiveUserInfo(const std::string& user);
    void setCustomUserData(const std::string& user, const std::string& data);

    void joinRoom(const std::string& roomId);
    void joinRoomWithProperties(const Properties& properties);
    void joinRoomInUserRange(int minUsers, int maxUsers, bool maxPreferred);
    void leaveRoom(const std::string& roomId);
    void subscribeRoom(const std::string& roomId);
    void unsubscribeRoom(const std::string& roomId);
    void getLiveRoomInfo(const std::string& roomId);
    void setCustomRoomData(const std::string& roomId, const std::string& data);
    void updateRoomProperties(const std::string& roomId, const Properties& addOrUpdate, const Names& remove);
    void lockProperties(const Properties& properties);
    void unlockProperties(const Names& keys);

    void joinLobby();
    void leaveLobby();
    void subscribeLobby();
    void unsubscribeLobby();
    void getLiveLobbyInfo();

    void sendChat(const std::string& text);
    void sendPrivateChat(const std::string& toUser, const std::string& text);
    void sendUpdate(std::string_view bytes);
    void sendPrivateUpdate(const std::string& toUser, std::string_view bytes);
    /// The two UDP updates have no answer, and are dropped silently when they cannot be sent.
    void sendUdpUpdate(std::string_view bytes);
    void sendPrivateUdpUpdate(const std::string& toUser, std::string_view bytes);

    void startGame(bool isDefaultLogic, const std::string& nextTurn);
    void stopGame();
    void sendMove(const std::string& moveData, const std::string& nextTurn);
    void setNextTurn(const std::string& nextTurn);
    void getMoveHistory();

private:
    void startAttempt(ConnectionState attemptState);
    std::string lookupUrl() const;
    void update();
    void adoptOutcome();
    void reportClosed(bool hasLookupFailed);
    void reportConnect(int result, int reasonCode = 0) const;
    void reportDisconnect(int result) const;
    void closeConnection();

    void readConnection();
    void socketNewMsgCallback(std::string_view bytes);
    void handleResponse(const response_struct& response);
    void handleAuthResponse(const response_struct& response);
    void readDatagram();

    void scheduleKeepAlive();
    void sendKeepAlive();

    /// Sends a request, unless there is no session or `objection` is a failure; then its listener hears why not.
    void request(int code, std::string_view payload, int objection = RESULT_OK);
    void write(int code, std::string_view payload);
    void sendDatagram(int code, std::string_view payload) const;

    void awaitAnswer();
    bool haveAnswersArrived() const;

    static std::shared_ptr<Client> instance;

    const std::string apiKey;
    const std::string secretKey;
    std::string serverAddress;
    std::string geo;
    /// Whether `setGeo` was called during the attempt under way.
    bool hasHintChanged = false;
    std::string userName;
    int sessionId = 0;
    int recoveryAllowance = 0;
    ConnectionState state = STATE_DISCONNECTED;
    Listeners listeners;

    std::unique_ptr<ConnectionWorker> worker;
    std::unique_ptr<Utility::Socket> socket;
    std::unique_ptr<Utility::UdpSocket> udpSocket;
    FrameStream pendingFrame;

    bool keepAliveIdle = false;
    int keepAliveMisses = 0;
    int unansweredRequests = 0;
    engine::NetworkActivity::Exchange exchange;
    engine::Subscription frameUpdate;
    engine::Subscription keepAliveTimer;
};

} // namespace RoomService
