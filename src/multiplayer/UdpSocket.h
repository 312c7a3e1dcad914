#pragma once

#include "multiplayer/Descriptor.h"

#include <string_view>

namespace RoomService::Utility
{

/// The datagram channel to the service. The system discards datagrams that come from anywhere else.
class UdpSocket
{
public:
    UdpSocket();

    bool open(const std::string& address) const { return descriptor.connect(address); }
    void send(std::string_view datagram) const;
    /// One datagram; empty when none has come.
    std::string receive() const;

private:
    Descriptor descriptor;
};

} // namespace RoomService::Utility
