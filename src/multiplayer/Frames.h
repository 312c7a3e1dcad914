#pragma once

#include "multiplayer/Codes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The three frame layouts of the room protocol. Bytes are held in strings; numbers in headers are big-endian.
namespace RoomService
{

constexpr int FRAME_REQUEST = 0;
constexpr int FRAME_RESPONSE = 1;
constexpr int FRAME_NOTIFICATION = 2;

constexpr int PAYLOAD_BINARY = 1;
constexpr int PAYLOAD_JSON = 2;

constexpr int MARK_TCP = 0;
constexpr int MARK_UDP = 2;

/// Each header ends with the four bytes of the payload's length.
constexpr std::size_t REQUEST_HEADER_SIZE = 16;
constexpr std::size_t RESPONSE_HEADER_SIZE = 9;
constexpr std::size_t NOTIFICATION_HEADER_SIZE = 8;
constexpr std::size_t MAX_PAYLOAD_SIZE = std::size_t{1024} * 1024;

struct response_struct
{
    int messageType = FRAME_RESPONSE;
    int requestType = 0;
    int resultCode = 0;
    int reserved = 0;
    int payloadType = 0;
    std::string payload;
};

struct notify_struct
{
    int messageType = FRAME_NOTIFICATION;
    int notifyType = 0;
    std::array<int, 2> reserved{};
    std::string payload;
};

/// Anything the service can send.
using Frame = std::variant<response_struct, notify_struct>;

std::uint32_t bytesToInteger(std::string_view bytes, std::size_t position);
std::string integerToBytes(std::uint32_t value);

std::string buildRequest(int code, std::string_view payload, std::int32_t sessionId, int udpMark = MARK_TCP);

/// Cuts the bytes that the service sends into frames, however they were divided on the way.
class FrameStream
{
public:
    void append(std::string_view bytes);
    /// Takes the next frame out, if all of it has arrived.
    std::optional<Frame> next();
    /// True when what comes next is no frame, or an oversized one. There is no finding the frame after it.
    bool isCorrupt() const;

private:
    std::string_view unread() const;
    bool canDecode() const;

    std::string buffer;
    std::size_t position = 0;
};

} // namespace RoomService
