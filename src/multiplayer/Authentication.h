#pragma once

#include <cstdint>
#include <string>

/// The signed request that opens every session.
namespace RoomService
{

/// Who asks for a session, and when.
struct Credentials
{
    std::string apiKey;
    std::string timeStamp;
    std::string userName;
    std::string clientVersion;
};

/// The proof that the sender knows the secret key, in the form in which it is sent.
std::string signCredentials(const Credentials& credentials, const std::string& secretKey);

/// The whole frame. `sessionId` is 0 for a new session, or names the session to recover.
std::string buildAuthRequest(const Credentials& credentials, const std::string& secretKey, std::int32_t sessionId,
                             int recoverySeconds);

} // namespace RoomService
