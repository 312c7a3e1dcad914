#pragma once

#include "services/HttpServer.h"
#include "services/RoomServer.h"

namespace services
{

/// The stand-in for the hosted room service: a room server, and the lookup that tells a client where it is.
class LocalRoomService
{
public:
    LocalRoomService(const std::string& apiKey, const std::string& secretKey);

    /// The value for the setting ROOM_SERVICE_LOOKUP_URL.
    std::string lookupUrl() const;

private:
    RoomServer rooms;
    HttpServer lookup;
};

} // namespace services
