/*
 * Opens, aims and closes a non-blocking IPv4 socket; a failed open leaves a negative value, which
 * `connect` refuses and the destructor skips.
 */
#include "multiplayer/Descriptor.h"

#include "multiplayer/Codes.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace RoomService::Utility
{

Descriptor::Descriptor(int type) : value(socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}

Descriptor::~Descriptor()
{
    if (value >= 0)
        close(value);
}

bool Descriptor::connect(const std::string& address) const
{
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(SERVICE_PORT);
    if (value < 0 || inet_pton(AF_INET, address.c_str(), &server.sin_addr) != 1)
        return false;
    // A non-blocking stream normally reports EINPROGRESS, which counts as success here; the
    // connection is then completed, or fails, later.
    return ::connect(value, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 || errno == EINPROGRESS;
}

} // namespace RoomService::Utility
