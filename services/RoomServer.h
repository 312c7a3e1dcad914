#pragma once

#include <memory>
#include <string>

namespace services
{

/// The local room service, served from its own thread for as long as the object lives. The protocol fixes the port, so
/// each server takes a loopback address of its own and any number of games can run side by side.
class RoomServer
{
public:
    /// Throws when no loopback address can be had.
    RoomServer(const std::string& apiKey, const std::string& secretKey);
    ~RoomServer();

    /// Dotted, such as "127.14.0.201".
    const std::string& address() const;

private:
    class Network;
    std::unique_ptr<Network> network;
};

} // namespace services
