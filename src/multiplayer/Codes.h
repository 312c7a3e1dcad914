#pragma once

#include <cstdint>

/// The numbers that the client and the room service have agreed on.
namespace RoomService
{

constexpr std::uint16_t SERVICE_PORT = 12346;

/// Results that the client itself gives a meaning. Any other value is the service's, passed on unchanged.
constexpr int RESULT_OK = 0;
constexpr int RESULT_AUTH_FAILED = 1;
constexpr int RESULT_INVALID_CALL = 4;
constexpr int RESULT_NOT_CONNECTED = 5;
constexpr int RESULT_TOO_LARGE = 7;
constexpr int RESULT_RECOVERED = 8;
constexpr int RESULT_LOST_RECOVERABLE = 9;

/// The reason that comes with RESULT_AUTH_FAILED when the server could not be looked up.
constexpr int REASON_LOOKUP_FAILED = 22;

/// What a request asks for. Its response carries the same code.
enum RequestCode : int
{
    REQUEST_AUTH = 1,
    REQUEST_JOIN_LOBBY = 2,
    REQUEST_SUBSCRIBE_LOBBY = 3,
    REQUEST_UNSUBSCRIBE_LOBBY = 4,
    REQUEST_LEAVE_LOBBY = 5,
    REQUEST_CREATE_ROOM = 6,
    REQUEST_JOIN_ROOM = 7,
    REQUEST_SUBSCRIBE_ROOM = 8,
    REQUEST_UNSUBSCRIBE_ROOM = 9,
    REQUEST_LEAVE_ROOM = 10,
    REQUEST_DELETE_ROOM = 11,
    REQUEST_CHAT = 12,
    REQUEST_UPDATE = 13,
    REQUEST_SIGN_OUT = 14,
    REQUEST_ALL_ROOMS = 17,
    REQUEST_ONLINE_USERS = 18,
    REQUEST_USER_INFO = 19,
    REQUEST_ROOM_INFO = 20,
    REQUEST_SET_ROOM_DATA = 21,
    REQUEST_SET_USER_DATA = 22,
    REQUEST_LOBBY_INFO = 23,
    REQUEST_JOIN_ANY_ROOM = 24,
    REQUEST_UPDATE_PROPERTIES = 25,
    REQUEST_JOIN_WITH_PROPERTIES = 27,
    REQUEST_MATCH_ANY_ROOMS = 28,
    REQUEST_MATCH_PROPERTIES = 29,
    REQUEST_PRIVATE_CHAT = 30,
    REQUEST_MOVE = 31,
    REQUEST_PRIVATE_UPDATE = 32,
    REQUEST_LOCK_PROPERTIES = 35,
    REQUEST_UNLOCK_PROPERTIES = 36,
    REQUEST_JOIN_IN_RANGE = 37,
    REQUEST_MATCH_RANGE = 38,
    REQUEST_KEEP_ALIVE = 63,
    REQUEST_UDP_SETUP = 64,
    REQUEST_UDP_ACKNOWLEDGE = 65,
    REQUEST_START_GAME = 66,
    REQUEST_STOP_GAME = 67,
    REQUEST_MOVE_HISTORY = 68,
    REQUEST_SET_NEXT_TURN = 69
};

/// What the service tells a client unasked.
enum NotificationCode : int
{
    NOTICE_ROOM_CREATED = 1,
    NOTICE_ROOM_DESTROYED = 2,
    NOTICE_USER_JOINED_LOBBY = 3,
    NOTICE_USER_LEFT_LOBBY = 4,
    NOTICE_USER_JOINED_ROOM = 5,
    NOTICE_USER_LEFT_ROOM = 6,
    NOTICE_CHAT = 9,
    NOTICE_UPDATE = 10,
    NOTICE_PROPERTIES_CHANGED = 11,
    NOTICE_PRIVATE_CHAT = 12,
    NOTICE_MOVE = 13,
    NOTICE_USER_PAUSED = 14,
    NOTICE_USER_RESUMED = 15,
    NOTICE_GAME_STARTED = 16,
    NOTICE_GAME_STOPPED = 17,
    NOTICE_PRIVATE_UPDATE = 18,
    NOTICE_NEXT_TURN = 19
};

} // namespace RoomService
