/*
 * Runs a room server together with an HTTP lookup that gives the server's address as JSON to a
 * request with the right path and API key, and 404 to others.
 */
#include "services/LocalRoomService.h"

#include "multiplayer/Json.h"

namespace services
{
namespace
{

constexpr const char* LOOKUP_PATH = "/lookup";
constexpr int HTTP_NOT_FOUND = 404;

HttpServer::Handler answerLookups(const std::string& apiKey, const std::string& address)
{
    return [=](const HttpServer::Request& request) -> HttpServer::Reply
    {
        if (request.path != LOOKUP_PATH || request.field("api") != apiKey)
            return {.status = HTTP_NOT_FOUND};
        return {.body = RoomService::JsonWriter().text("address", address).printed()};
    };
}

} // namespace

// lookup is built from rooms.address(), so rooms must stay declared before it.
LocalRoomService::LocalRoomService(const std::string& apiKey, const std::string& secretKey)
    : rooms(apiKey, secretKey), lookup(answerLookups(apiKey, rooms.address()))
{
}

std::string LocalRoomService::lookupUrl() const
{
    return lookup.url() + LOOKUP_PATH;
}

} // namespace services
