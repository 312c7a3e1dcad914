#pragma once

#include "services/HttpServer.h"
#include "services/PlayerTable.h"

#include <filesystem>
#include <string>

namespace services
{
/// Stands in for the game's backend, on loopback, for as long as the object lives: users, their profiles, the three
/// leaderboards and the Facebook link. A request without the token, or with a malformed field, is refused, and so is
/// a save of a player that belongs to another installation.
class LocalBackend
{
public:
    /// Throws std::runtime_error if its file in `dataDirectory` cannot be opened or no port can be had.
    LocalBackend(const std::filesystem::path& dataDirectory, const std::string& token);

    /// The value for `API_BASE_URL`.
    std::string baseUrl() const;

private:
    HttpServer::Reply answer(const HttpServer::Request& request);
    bool isAuthorised(const HttpServer::Request& request) const;

    std::string authorization;
    PlayerTable players;
    /// Last, so that it stops before what it uses goes.
    HttpServer server;
};
} // namespace services
