#pragma once

#include <string>

namespace RoomService::Utility
{

/// Owns a non-blocking IPv4 socket and closes it.
class Descriptor
{
public:
    /// `type` is SOCK_STREAM or SOCK_DGRAM.
    explicit Descriptor(int type);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return value; }
    /// Aims the socket at the service's port on a dotted address. A stream may still be connecting afterwards.
    bool connect(const std::string& address) const;

private:
    int value;
};

} // namespace RoomService::Utility
