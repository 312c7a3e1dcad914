#pragma once

#include "multiplayer/Authentication.h"
#include "multiplayer/Socket.h"

#include <atomic>
#include <memory>
#include <thread>

namespace RoomService
{

enum LinkStatus : int
{
    LINK_CLOSED,
    LINK_OPENING,
    LINK_OPEN,
    LINK_LOOKUP_FAILED
};

/// Where to connect and what to say first, copied for the worker when the attempt starts.
struct ConnectionPlan
{
    /// Empty to ask `lookupUrl` for it.
    std::string serverAddress;
    std::string lookupUrl;
    /// Without a time stamp: the sign-in is stamped and signed once the server has been reached, so that it arrives
    /// fresh however long the lookup and the connect took.
    Credentials credentials;
    std::string secretKey;
    std::int32_t sessionId = 0;
    int recoverySeconds = 0;
};

/// One attempt to reach the service, made on a thread of its own: the lookup, the connect and the signed first write.
/// Its outcome is handed over by one atomic status. Destroying the worker breaks the attempt off.
class ConnectionWorker
{
public:
    explicit ConnectionWorker(ConnectionPlan plan);

    LinkStatus linkStatus() const { return status.load(std::memory_order_acquire); }

    /// These are the worker's own while the status is LINK_OPENING. There is an address only after a lookup,
    /// and a socket only with LINK_OPEN.
    const std::string& foundAddress() const { return found; }
    std::unique_ptr<Utility::Socket>& socket() { return connection; }

private:
    LinkStatus threadConnect(const std::stop_token& stop);
    bool lookup(const std::stop_token& stop);

    const ConnectionPlan plan;
    std::string found;
    std::unique_ptr<Utility::Socket> connection;
    std::atomic<LinkStatus> status = LINK_OPENING;
    std::jthread thread;
};

} // namespace RoomService
