/*
 * Turns one request into the frames it causes: handle passes it to answer, wraps the result as a
 * response to the sender and adds a notification for each subscriber of a room that changed. Until
 * userNames holds a session, answer lets it do nothing but authenticate; afterwards the request
 * goes to the code for its kind. Rooms keep session numbers while replies show user names, so
 * every session among a room's members or lock holders must have its entry in userNames. drop
 * keeps that true by removing a session from all of them together.
 */
#include "services/RoomDirectory.h"

#include "multiplayer/Authentication.h"
#include "multiplayer/Frames.h"
#include "multiplayer/Text.h"

#include <openssl/crypto.h>

#include <algorithm>

using namespace RoomService;

namespace services
{
namespace
{

std::string frame(std::string header, const std::string& payload)
{
    return header.append(integerToBytes(static_cast<std::uint32_t>(payload.size()))).append(payload);
}

JsonWriter describe(const room_struct& room)
{
    return JsonWriter()
        .text("id", room.roomId)
        .text("owner", room.owner)
        .number("maxUsers", room.maxUsers)
        .text("name", room.name);
}

// CRYPTO_memcmp takes the same time wherever the bytes differ, and it reads the given length from
// both sides, so the sizes must match first.
bool isSameSecret(const std::string& left, const std::string& right)
{
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

// A session's own locks never stand in its way; the names in wanted count, not their values.
bool isLockedByAnother(const std::map<std::string, int>& locks, int session, const Properties& wanted)
{
    return std::ranges::any_of(locks,
                               [&](const auto& lock) { return lock.second != session && wanted.contains(lock.first); });
}

} // namespace

RoomDirectory::RoomDirectory(std::string apiKey, std::string secretKey)
    : apiKey(std::move(apiKey)), secretKey(std::move(secretKey))
{
}

RoomDirectory::Mail RoomDirectory::handle(Session session, int code, std::string_view payload)
{
    const Reply reply = answer(session, code, Json(payload));

    Mail mail;
    mail[session] = frame({FRAME_RESPONSE, static_cast<char>(code), static_cast<char>(reply.result), 0, PAYLOAD_JSON},
                          reply.payload.empty() ? "{}" : reply.payload);
    // Appending matters for a sender that is also a subscriber: it gets the response first and the
    // notification behind it.
    if (reply.changedRoom)
        for (const Session subscriber : reply.changedRoom->subscribers)
            mail[subscriber] +=
                frame({FRAME_NOTIFICATION, NOTICE_PROPERTIES_CHANGED, 0, 0}, changeNotice(*reply.changedRoom, session));
    return mail;
}

// Serves sign-out as well as a closed connection, so it may run twice for one session; the second
// run then finds nothing to remove. Rooms the session created vanish even with other members
// inside.
void RoomDirectory::drop(Session session)
{
    userNames.erase(session);
    std::erase_if(rooms, [&](const auto& entry) { return entry.second.creator == session; });
    for (auto& [id, room] : rooms)
    {
        leave(session, room);
        room.subscribers.erase(session);
    }
}

RoomDirectory::Reply RoomDirectory::answer(Session session, int code, const Json& request)
{
    if (!userNames.contains(session))
        return code == REQUEST_AUTH ? authenticate(session, request) : Reply{.result = RESULT_AUTH_FAILED};

    switch (code)
    {
    case REQUEST_KEEP_ALIVE:
        return {};
    case REQUEST_SIGN_OUT:
        drop(session);
        return {};
    case REQUEST_CREATE_ROOM:
        return create(session, request);
    case REQUEST_LOCK_PROPERTIES:
        return lock(session, getJSONProperties(request, "lockProperties"));
    default:
        break;
    }

    // The requests above need no room id; those below do. A second authentication also ends up
    // here and is refused.
    const auto found = rooms.find(getJSONString(request, "id"));
    if (found == rooms.end())
        return {.result = RESULT_INVALID_CALL};

    Room& room = found->second;
    switch (code)
    {
    case REQUEST_JOIN_ROOM:
        return join(session, room);
    case REQUEST_SUBSCRIBE_ROOM:
        room.subscribers.insert(session);
        return {.payload = describe(room.facts).printed()};
    case REQUEST_ROOM_INFO:
        return {.payload = liveInformation(room)};
    case REQUEST_UPDATE_PROPERTIES:
        return update(session, room, request);
    case REQUEST_DELETE_ROOM:
        return remove(session, room);
    default:
        return {.result = RESULT_INVALID_CALL};
    }
}

RoomDirectory::Reply RoomDirectory::authenticate(Session session, const Json& request)
{
    const Credentials credentials{.apiKey = getJSONString(request, "apiKey"),
                                  .timeStamp = getJSONString(request, "timeStamp"),
                                  .userName = getJSONString(request, "user"),
                                  .clientVersion = getJSONString(request, "version")};
    if (credentials.apiKey != apiKey || credentials.userName.empty() ||
        !isSameSecret(getJSONString(request, "signature"), signCredentials(credentials, secretKey)))
        return {.result = RESULT_AUTH_FAILED};

    userNames[session] = credentials.userName;
    return {.payload = JsonWriter().text("sessionid", ItoA(session)).printed()};
}

RoomDirectory::Reply RoomDirectory::create(Session session, const Json& request)
{
    // The number only grows, so the id of a deleted room is not given out again. The creator is no
    // member until it joins.
    const std::string id = ItoA(++lastRoomNumber);
    Room& room = rooms[id];
    room.facts = {.roomId = id,
                  .owner = getJSONString(request, "owner"),
                  .maxUsers = getJSONInt(request, "maxUsers"),
                  .name = getJSONString(request, "name")};
    room.creator = session;
    room.properties = getJSONProperties(request, "properties");
    return {.payload = describe(room.facts).printed()};
}

RoomDirectory::Reply RoomDirectory::join(Session session, Room& room)
{
    if (!room.members.contains(session))
    {
        // Checked before the session leaves its other room, so that a refusal changes nothing.
        // With maxUsers 2 and two members inside, a third is refused.
        if (std::ssize(room.members) >= room.facts.maxUsers)
            return {.result = RESULT_INVALID_CALL};
        // A lock request names no room, so a user can be in only one.
        for (auto& [id, other] : rooms)
            leave(session, other);
        room.members.insert(session);
    }
    return {.payload = describe(room.facts).printed()};
}

RoomDirectory::Reply RoomDirectory::remove(Session session, const Room& room)
{
    if (room.creator != session)
        return {.result = RESULT_INVALID_CALL};
    // Copied because room refers into the map, and the erase destroys it.
    const room_struct facts = room.facts;
    rooms.erase(facts.roomId);
    return {.payload = describe(facts).printed()};
}

RoomDirectory::Reply RoomDirectory::lock(Session session, const Properties& claim)
{
    const auto joined =
        std::ranges::find_if(rooms, [&](const auto& entry) { return entry.second.members.contains(session); });
    // One name held by another session refuses the whole claim, so no part of it is applied.
    if (joined == rooms.end() || isLockedByAnother(joined->second.locks, session, claim))
        return {.result = RESULT_INVALID_CALL};

    Room& room = joined->second;
    for (const auto& [key, value] : claim)
    {
        room.properties[key] = value;
        room.locks[key] = session;
    }
    return {.changedRoom = &room};
}

RoomDirectory::Reply RoomDirectory::update(Session session, Room& room, const Json& request)
{
    const Properties changed = getJSONProperties(request, "addOrUpdate");
    // touched holds the names to remove as well as those to set, so that locks guard both. With
    // a=1 and b=2, setting a=3 and removing b leaves a=3; a name in both lists ends up set.
    Properties touched = changed;
    for (const std::string& key : splitNames(getJSONString(request, "remove") + ';'))
        touched.try_emplace(key);
    if (isLockedByAnother(room.locks, session, touched))
        return {.result = RESULT_INVALID_CALL, .payload = liveInformation(room)};

    // insert does not overwrite, so the old values must go first.
    std::erase_if(room.properties, [&](const auto& entry) { return touched.contains(entry.first); });
    room.properties.insert(changed.begin(), changed.end());
    return {.payload = liveInformation(room), .changedRoom = &room};
}

void RoomDirectory::leave(Session session, Room& room)
{
    room.members.erase(session);
    // The locks must go with the member: a holder without a user name would make changeNotice
    // throw. The property values stay.
    std::erase_if(room.locks, [&](const auto& lock) { return lock.second == session; });
}

std::string RoomDirectory::liveInformation(const Room& room) const
{
    std::string users;
    for (const Session member : room.members)
    {
        // A ";" inside a name would read as one more user.
        std::string name = userNames.at(member);
        // Members "Ann" and "B;ob" give "Ann;Bob;".
        std::erase(name, ';');
        users += name + ';';
    }
    return describe(room.facts).text("usernames", users).properties("properties", room.properties).printed();
}

std::string RoomDirectory::changeNotice(const Room& room, Session sender) const
{
    Properties holders;
    for (const auto& [key, holder] : room.locks)
        holders[key] = userNames.at(holder);
    return describe(room.facts)
        .text("sender", userNames.at(sender))
        .properties("properties", room.properties)
        .properties("lockProperties", holders)
        .printed();
}

} // namespace services
