#pragma once

#include "multiplayer/Json.h"

#include <set>

namespace services
{

/// The sessions, rooms and locks of the local room service. It takes requests and hands out frames; it has no sockets.
class RoomDirectory
{
public:
    /// Names a connection, and is the id of its session once it has signed in.
    using Session = int;
    /// The frames that one request causes, by receiver.
    using Mail = std::map<Session, std::string>;

    RoomDirectory(std::string apiKey, std::string secretKey);

    Mail handle(Session session, int code, std::string_view payload);
    /// Forgets a connection with the rooms it made and the locks it holds.
    void drop(Session session);

private:
    struct Room
    {
        RoomService::room_struct facts;
        Session creator = 0;
        std::set<Session> members;
        std::set<Session> subscribers;
        RoomService::Properties properties;
        std::map<std::string, Session> locks;
    };

    struct Reply
    {
        int result = 0;
        std::string payload;
        const Room* changedRoom = nullptr;
    };

    Reply answer(Session session, int code, const RoomService::Json& request);
    Reply authenticate(Session session, const RoomService::Json& request);
    Reply create(Session session, const RoomService::Json& request);
    Reply join(Session session, Room& room);
    Reply remove(Session session, const Room& room);
    Reply lock(Session session, const RoomService::Properties& claim);
    Reply update(Session session, Room& room, const RoomService::Json& request);
    static void leave(Session session, Room& room);

    std::string liveInformation(const Room& room) const;
    std::string changeNotice(const Room& room, Session sender) const;

    std::string apiKey;
    std::string secretKey;
    std::map<Session, std::string> userNames;
    std::map<std::string, Room> rooms;
    int lastRoomNumber = 0;
};

} // namespace services
