#pragma once

#include "services/HttpServer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace services
{
/// Stands in for the web time service, on loopback, for as long as the object lives.
class LocalTimeService
{
public:
    /// Seconds since 1970, UTC. It is called on the server's thread.
    using TimeSource = std::function<std::int64_t()>;

    explicit LocalTimeService(TimeSource now);

    /// The value for `TIME_SERVICE_URL`.
    std::string url() const { return server.url() + "/time?tz=UTC"; }

private:
    HttpServer server;
};
} // namespace services
