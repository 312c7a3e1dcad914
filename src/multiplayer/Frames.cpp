#include "multiplayer/Frames.h"

namespace RoomService
{
namespace
{

constexpr std::size_t INTEGER_SIZE = 4;

int signedByte(std::string_view bytes, std::size_t position)
{
    return static_cast<std::int8_t>(bytes[position]); // NOLINT(bugprone-signed-char-misuse): results can be negative
}

std::size_t headerSize(std::string_view frame)
{
    return frame[0] == FRAME_RESPONSE ? RESPONSE_HEADER_SIZE : NOTIFICATION_HEADER_SIZE;
}

bool hasHeader(std::string_view frame)
{
    return !frame.empty() && frame.size() >= headerSize(frame);
}

std::size_t payloadSize(std::string_view frame)
{
    return bytesToInteger(frame, headerSize(frame) - INTEGER_SIZE);
}

response_struct buildResponse(std::string_view frame)
{
    return {.requestType = signedByte(frame, 1),
            .resultCode = signedByte(frame, 2),
            .reserved = signedByte(frame, 3),
            .payloadType = signedByte(frame, 4),
            .payload = std::string(frame.substr(RESPONSE_HEADER_SIZE))};
}

notify_struct buildNotify(std::string_view frame)
{
    return {.notifyType = signedByte(frame, 1),
            .reserved = {signedByte(frame, 2), signedByte(frame, 3)},
            .payload = std::string(frame.substr(NOTIFICATION_HEADER_SIZE))};
}

} // namespace

std::uint32_t bytesToInteger(std::string_view bytes, std::size_t position)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(position, INTEGER_SIZE))
        value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

std::string integerToBytes(std::uint32_t value)
{
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
            static_cast<char>(value)};
}

std::string buildRequest(int code, std::string_view payload, std::int32_t sessionId, int udpMark)
{
    const bool isBinary = payload.empty() || code == REQUEST_UPDATE || code == REQUEST_PRIVATE_UPDATE;

    std::string frame{FRAME_REQUEST, static_cast<char>(code)};
    frame += integerToBytes(static_cast<std::uint32_t>(sessionId));
    frame += integerToBytes(0);
    frame += static_cast<char>(udpMark);
    frame += static_cast<char>(isBinary ? PAYLOAD_BINARY : PAYLOAD_JSON);
    frame += integerToBytes(static_cast<std::uint32_t>(payload.size()));
    frame += payload;
    return frame;
}

void FrameStream::append(std::string_view bytes)
{
    buffer.erase(0, position);
    position = 0;
    buffer += bytes;
}

std::optional<Frame> FrameStream::next()
{
    if (!canDecode())
        return std::nullopt;

    const std::string_view frame = unread().substr(0, headerSize(unread()) + payloadSize(unread()));
    position += frame.size();
    if (frame[0] == FRAME_RESPONSE)
        return buildResponse(frame);
    return buildNotify(frame);
}

bool FrameStream::isCorrupt() const
{
    const std::string_view bytes = unread();
    if (!bytes.empty() && bytes[0] != FRAME_RESPONSE && bytes[0] != FRAME_NOTIFICATION)
        return true;
    return hasHeader(bytes) && payloadSize(bytes) > MAX_PAYLOAD_SIZE;
}

std::string_view FrameStream::unread() const
{
    return std::string_view(buffer).substr(position);
}

bool FrameStream::canDecode() const
{
    const std::string_view bytes = unread();
    return !isCorrupt() && hasHeader(bytes) && bytes.size() >= headerSize(bytes) + payloadSize(bytes);
}

} // namespace RoomService
