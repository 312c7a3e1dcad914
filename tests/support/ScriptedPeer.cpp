/*
 * Plays a server with a TCP listener, one TCP connection at a time and a UDP socket, all on one
 * port of a random loopback address. takeRequest() and takeDatagram() never wait: they take what
 * has come, so a test can call them again and again while the client runs. The bytes of an
 * unfinished request stay in the buffer until the rest arrives or hangUp() drops them. response()
 * and notification() only build messages, which the test then passes to send().
 */
#include "tests/support/ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <random>
#include <utility>

namespace
{
constexpr std::uint16_t PORT = 12346;
constexpr std::size_t HEADER_SIZE = 16;

// Puts the length in front as four bytes, highest first: "{}" becomes 0 0 0 2 and the two
// characters.
std::string withLength(const std::string& payload)
{
    const std::uint32_t length = htonl(static_cast<std::uint32_t>(payload.size()));
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + payload;
}

bool bindTo(int socket, const std::string& address)
{
    const sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(PORT), .sin_addr = {inet_addr(address.c_str())}};
    return bind(socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0;
}

void closeSocket(int& socket)
{
    // The socket is set to -1 as it is closed, so a second call does nothing and can't close a
    // number that has been given out again.
    if (socket >= 0)
        close(std::exchange(socket, -1));
}
} // namespace

ScriptedPeer::ScriptedPeer()
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)), datagrams(socket(AF_INET, SOCK_DGRAM, 0))
{
    std::random_device random;
    const auto part = [&] { return '.' + std::to_string(1 + random() % 250); };
    // Binding fails if the address and port are in use, and then another address is drawn, so
    // peers running side by side don't meet.
    do
        dottedAddress = "127" + part() + part() + part();
    while (!bindTo(listener, dottedAddress));
    bindTo(datagrams, dottedAddress);
    listen(listener, SOMAXCONN);
}

ScriptedPeer::~ScriptedPeer()
{
    hangUp();
    stopListening();
    closeSocket(datagrams);
}

// Five bytes, the length and the payload: response(7, 0) gives 1 7 0 0 2, then 0 0 0 2, then "{}",
// 11 bytes in all.
std::string ScriptedPeer::response(int code, int result, const std::string& payload, int payloadType)
{
    return std::string{1, static_cast<char>(code), static_cast<char>(result), 0, static_cast<char>(payloadType)} +
           withLength(payload);
}

std::string ScriptedPeer::notification(int code, const std::string& payload)
{
    return std::string{2, static_cast<char>(code), 0, 0} + withLength(payload);
}

std::optional<ScriptedPeer::Request> ScriptedPeer::takeRequest()
{
    if (const int caller = accept(listener, nullptr, nullptr); caller >= 0)
    {
        // Also drops what the last client left unfinished, which would otherwise be read as the
        // start of this one's request.
        hangUp();
        connection = caller;
        const int on = 1;
        setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    std::array<char, 65536> bytes{};
    // Without a client the connection is -1, recv fails and the loop ends at once.
    for (ssize_t count = 0; (count = recv(connection, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0;)
        received.append(bytes.data(), static_cast<std::size_t>(count));
    if (received.size() < HEADER_SIZE)
        return std::nullopt;

    std::uint32_t length = 0;
    // The length is in the last four bytes of the header, 12 to 15, and doesn't count the header
    // itself.
    std::memcpy(&length, &received[HEADER_SIZE - sizeof length], sizeof length);
    length = ntohl(length);
    if (received.size() < HEADER_SIZE + length)
        return std::nullopt;

    Request request{received[1], received.substr(0, HEADER_SIZE), received.substr(HEADER_SIZE, length)};
    // Only this request is removed. One that arrived together with it waits for the next call.
    received.erase(0, HEADER_SIZE + length);
    return request;
}

// If the client has gone, MSG_NOSIGNAL keeps the signal for a broken connection from ending the
// test.
void ScriptedPeer::send(const std::string& bytes) const
{
    ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ScriptedPeer::hangUp()
{
    closeSocket(connection);
    received.clear();
}

void ScriptedPeer::stopListening()
{
    closeSocket(listener);
}

std::string ScriptedPeer::takeDatagram()
{
    std::array<char, 2048> bytes{};
    socklen_t size = sizeof datagramSender;
    // This also notes the sender, which is where sendDatagram() sends to.
    const ssize_t count = recvfrom(datagrams, bytes.data(), bytes.size(), MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&datagramSender), &size);
    return {bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

void ScriptedPeer::sendDatagram(const std::string& bytes, bool asStranger) const
{
    // A new, unbound socket gets a port of its own from the system, so the client sees a sender
    // other than this peer.
    int stranger = asStranger ? socket(AF_INET, SOCK_DGRAM, 0) : -1;
    sendto(asStranger ? stranger : datagrams, bytes.data(), bytes.size(), 0,
           reinterpret_cast<const sockaddr*>(&datagramSender), sizeof datagramSender);
    closeSocket(stranger);
}
