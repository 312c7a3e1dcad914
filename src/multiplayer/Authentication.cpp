/*
 * Builds the sign-in frame. The credentials are joined into one text and signed with HMAC-SHA1
 * under the secret key; the encoded signature then travels in a JSON payload beside the same
 * credentials. The secret key itself is not put into the payload.
 */
#include "multiplayer/Authentication.h"

#include "multiplayer/Frames.h"
#include "multiplayer/Json.h"
#include "multiplayer/Text.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace RoomService
{
namespace
{

constexpr int KEEP_ALIVE_SECONDS = 6;

std::string hmacSha1(const std::string& key, const std::string& text)
{
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    // The digest is raw bytes, written into a string already sized for SHA-1; the length needn't
    // be returned because it is fixed.
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return digest;
}

} // namespace

std::string signCredentials(const Credentials& credentials, const std::string& secretKey)
{
    // Names and values run together without separators, in an order that differs from the
    // payload's. Values "k", "1", "u" and "2" give "apiKeyktimeStamp1useruversion2"; another order
    // would give another signature.
    const std::string signedText = "apiKey" + credentials.apiKey + "timeStamp" + credentials.timeStamp + "user" +
                                   credentials.userName + "version" + credentials.clientVersion;
    // Base64 can contain '+', '/' and '=', which `urlencode` escapes.
    return urlencode(base64_encode(hmacSha1(secretKey, signedText)));
}

std::string buildAuthRequest(const Credentials& credentials, const std::string& secretKey, std::int32_t sessionId,
                             int recoverySeconds)
{
    const std::string payload = JsonWriter()
                                    .text("apiKey", credentials.apiKey)
                                    .text("version", credentials.clientVersion)
                                    .text("timeStamp", credentials.timeStamp)
                                    .text("user", credentials.userName)
                                    .text("signature", signCredentials(credentials, secretKey))
                                    .number("keepalive", KEEP_ALIVE_SECONDS)
                                    .number("recoverytime", recoverySeconds)
                                    .printed();
    return buildRequest(REQUEST_AUTH, payload, sessionId);
}

} // namespace RoomService
