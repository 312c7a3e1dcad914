/*
 * Exchanges single datagrams over one descriptor, which `open` has to connect first, since neither
 * `send` nor `receive` names an address.
 */
#include "multiplayer/UdpSocket.h"

#include <sys/socket.h>

#include <array>

namespace RoomService::Utility
{
namespace
{

// Whatever a datagram holds beyond this size is dropped by recv.
constexpr std::size_t DATAGRAM_SIZE = 2048;

} // namespace

UdpSocket::UdpSocket() : descriptor(SOCK_DGRAM) {}

void UdpSocket::send(std::string_view datagram) const
{
    ::send(descriptor.get(), datagram.data(), datagram.size(), MSG_NOSIGNAL);
}

std::string UdpSocket::receive() const
{
    std::array<char, DATAGRAM_SIZE> bytes{};
    const ssize_t count = recv(descriptor.get(), bytes.data(), bytes.size(), 0);
    // An error gives -1, which comes out as the same empty string as a datagram without bytes.
    return {bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

} // namespace RoomService::Utility
