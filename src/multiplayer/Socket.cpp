#include "multiplayer/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <chrono>

namespace RoomService::Utility
{
namespace
{

constexpr std::chrono::seconds CONNECT_TIME_LIMIT{10};
constexpr int STOP_CHECK_MILLISECONDS = 10;

} // namespace

Socket::Socket() : descriptor(SOCK_STREAM)
{
    const int on = 1;
    setsockopt(descriptor.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool Socket::connect(const std::string& address, const std::stop_token& stop)
{
    if (!descriptor.connect(address))
        return false;

    const auto deadline = std::chrono::steady_clock::now() + CONNECT_TIME_LIMIT;
    pollfd watched{descriptor.get(), POLLOUT, 0};
    while (poll(&watched, 1, STOP_CHECK_MILLISECONDS) <= 0)
        if (stop.stop_requested() || std::chrono::steady_clock::now() >= deadline)
            return false;

    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

void Socket::sockSend(std::string_view bytes)
{
    unsent += bytes;
    flush();
}

void Socket::flush()
{
    if (unsent.empty())
        return;
    const ssize_t written = send(descriptor.get(), unsent.data(), unsent.size(), MSG_NOSIGNAL);
    if (written > 0)
        unsent.erase(0, static_cast<std::size_t>(written));
}

void Socket::shutDown()
{
    flush();
    shutdown(descriptor.get(), SHUT_RDWR);
}

std::optional<std::string> Socket::receive()
{
    return read(0);
}

std::optional<std::string> Socket::peek() const
{
    return read(MSG_PEEK);
}

std::optional<std::string> Socket::read(int flags) const
{
    std::array<char, READ_SIZE> bytes{};
    const ssize_t count = recv(descriptor.get(), bytes.data(), bytes.size(), flags);
    if (count > 0)
        return std::string(bytes.data(), static_cast<std::size_t>(count));
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return "";
    return std::nullopt;
}

} // namespace RoomService::Utility
