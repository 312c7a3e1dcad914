#pragma once

#include "multiplayer/Descriptor.h"

#include <optional>
#include <stop_token>
#include <string_view>

namespace RoomService::Utility
{

/// The TCP connection to the service. Only `connect` ever waits.
class Socket
{
public:
    static constexpr std::size_t READ_SIZE = 4096;

    Socket();

    /// Gives up after a few seconds, or when asked to stop.
    bool connect(const std::string& address, const std::stop_token& stop);

    /// Writes what the system will take now and keeps the rest for `flush`. A broken connection shows at the next read.
    void sockSend(std::string_view bytes);
    void flush();
    /// Ends the connection both ways, after what was written so far.
    void shutDown();

    /// One read: empty when nothing has come, nothing when the connection is lost.
    std::optional<std::string> receive();
    /// What `receive` would return, left in place.
    std::optional<std::string> peek() const;

private:
    std::optional<std::string> read(int flags) const;

    Descriptor descriptor;
    std::string unsent;
};

} // namespace RoomService::Utility
