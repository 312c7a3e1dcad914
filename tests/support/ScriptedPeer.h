#pragma once

#include <netinet/in.h>

#include <optional>
#include <string>

/// Plays the room service by hand, on real sockets at a loopback address of its own. It shares no code with the client,
/// and does nothing unless the test tells it to.
class ScriptedPeer
{
public:
    struct Request
    {
        int code = -1;
        std::string header;
        std::string payload;
    };

    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    static std::string response(int code, int result, const std::string& payload = "{}", int payloadType = 2);
    static std::string notification(int code, const std::string& payload);

    const std::string& address() const { return dottedAddress; }

    /// The next request, if all of it has come. A client that has connected since takes the place of the last one.
    std::optional<Request> takeRequest();
    void send(const std::string& bytes) const;
    void hangUp();
    /// Refuses connections from now on.
    void stopListening();

    /// Empty when none has come.
    std::string takeDatagram();
    /// Sends to where the last datagram came from; `asStranger` sends from another address.
    void sendDatagram(const std::string& bytes, bool asStranger = false) const;

private:
    std::string dottedAddress;
    int listener = -1;
    int connection = -1;
    int datagrams = -1;
    sockaddr_in datagramSender{};
    std::string received;
};
