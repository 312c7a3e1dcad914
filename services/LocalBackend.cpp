/*
 * Answers the game's online requests from a local database: creating, saving and linking players,
 * and the leaderboards. answer() checks the token, finds the operation by its path and lets it
 * work on the PlayerTable. HttpServer passes on one request at a time, so the operations need no
 * lock between them. Profiles go into replies as they were sent, which is why profileOf() checks
 * them before they are stored.
 */
#include "services/LocalBackend.h"

#include "backend/Json.h"
#include "backend/Player.h"
#include "backend/RequestFields.h"
#include "data/GameConstants.h"
#include "data/Numbers.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <optional>

namespace services
{
namespace
{
using Request = HttpServer::Request;
/// The members that follow a true "status", each with its comma; nothing for a refusal.
using Answer = std::optional<std::string>;

constexpr const char* API_PATH = "/api/";
constexpr const char* REFUSAL = R"({"status":false})";
constexpr int HTTP_UNAUTHORIZED = 401;
constexpr int HTTP_NOT_FOUND = 404;
constexpr int HTTP_SERVER_ERROR = 500;
constexpr int LONGEST_BOARD = 100;

/// The installation that sent a request, or nothing when it has no key of its own to show.
std::string installationOf(const Request& request)
{
    const std::string key = request.field("key");
    return key == RequestFields::NO_SYSTEM_HASH ? "" : key;
}

/// The profile that a request carries, if it is that of the request's user and can be ranked.
std::optional<PlayerTable::Profile> profileOf(const Request& request)
{
    const std::string userId = request.field("userid");
    const std::string json = request.field("jsondata");
    // The text goes into replies as it stands, so all of it must be JSON: UTF-8 throughout, and without a NUL, at which
    // the parser would stop.
    if (userId.empty() || json.find('\0') != std::string::npos || Json::validUtf8(json, "") != json)
        return std::nullopt;

    // Every player gets the profiles of others, so each must have all its members, of their types and ranges.
    const rapidjson::Document profile = Json::parseObject(json);
    // isWholeProfile() has to come first, since the getters below need members that exist and have
    // the right type. The UserID inside must match the form field, so that the two cannot name
    // different players.
    if (!Player::isWholeProfile(profile) || Json::textOf(profile, "UserID") != userId)
        return std::nullopt;
    return PlayerTable::Profile{userId,
                                profile["CountryCode"].GetString(),
                                profile["Trophy"].GetInt(),
                                profile["FacebookProfileID"].GetString(),
                                json,
                                installationOf(request)};
}

std::optional<int> limitOf(const Request& request)
{
    // A missing or unreadable limit counts as 0 and is refused, as -3 is, while 500 becomes 100.
    const int limit = Utils::parseInt(request.field("limit")).value_or(0);
    if (limit < 1)
        return std::nullopt;
    return std::min(limit, LONGEST_BOARD);
}

Answer rowsOf(PlayerTable::Board board)
{
    // Doubled braces are fmt's escape for single ones. Profiles A and B give
    // ,"jsondataarray":[{"data":A},{"data":B}] and an empty board gives [], which is still a
    // success.
    for (std::string& profile : board)
        profile = fmt::format(R"({{"data":{}}})", profile);
    return fmt::format(R"(,"jsondataarray":[{}])", fmt::join(board, ","));
}

Answer checkServer(PlayerTable& /*players*/, const Request& /*request*/)
{
    // An empty string is still an answer, sent as {"status":true}; std::nullopt would be a
    // refusal.
    return "";
}

Answer recentVersion(PlayerTable& /*players*/, const Request& /*request*/)
{
    return fmt::format(R"(,"version":"{}")", GameConstants::APP_VERSION);
}

Answer createUser(PlayerTable& players, const Request& request)
{
    if (request.field("username").empty())
        return std::nullopt;
    return fmt::format(R"(,"userid":"{}")", players.createUser(installationOf(request)));
}

Answer saveUser(PlayerTable& players, const Request& request)
{
    const auto profile = profileOf(request);
    if (!profile || !players.save(*profile))
        return std::nullopt;
    return "";
}

Answer linkFacebook(PlayerTable& players, const Request& request)
{
    const auto profile = profileOf(request);
    const std::string facebookId = request.field("facebookid");
    if (!profile || facebookId.empty())
        return std::nullopt;
    const auto linked = players.link(*profile, facebookId);
    // The linked profile is JSON already, so it goes in without quotes.
    return linked ? R"(,"jsondata":)" + *linked : Answer();
}

Answer globalBoard(PlayerTable& players, const Request& request)
{
    const auto limit = limitOf(request);
    return limit ? rowsOf(players.topPlayers(*limit)) : std::nullopt;
}

Answer countryBoard(PlayerTable& players, const Request& request)
{
    const auto limit = limitOf(request);
    return limit ? rowsOf(players.topPlayersOf(request.field("countrycode"), *limit)) : std::nullopt;
}

Answer friendsBoard(PlayerTable& players, const Request& request)
{
    std::vector<std::string> facebookIds;
    // The fields have names like facebookids[0]. The map sorts them as text, so [10] comes before
    // [2]; with none, the table gets an empty list.
    for (const auto& [name, value] : request.fields)
        if (name.starts_with("facebookids["))
            facebookIds.push_back(value);
    return rowsOf(players.playersLinkedTo(facebookIds));
}

// The names are compared with the path letter for letter, so a change of spelling here would turn
// away clients that send the present one.
constexpr std::pair<const char*, Answer (*)(PlayerTable&, const Request&)> OPERATIONS[]{
    {"CheckServerIsOn", checkServer},       {"GetRecentVersion2", recentVersion},
    {"CreateNewUser", createUser},          {"SaveUserData", saveUser},
    {"LinkFaceBookWithUser", linkFacebook}, {"GetTopGlobalPlayers", globalBoard},
    {"GetTopCountryPalyers", countryBoard}, {"GetTopFacebookFriends", friendsBoard},
};
} // namespace

// The server can call answer() from a thread of its own before this constructor has returned, so
// the authorization and the players must be ready before the server is made.
LocalBackend::LocalBackend(const std::filesystem::path& dataDirectory, const std::string& token)
    : authorization("Bearer " + token), players(dataDirectory / "backend.sqlite"),
      server([this](const Request& request) { return answer(request); })
{
}

std::string LocalBackend::baseUrl() const
{
    return server.url() + API_PATH;
}

HttpServer::Reply LocalBackend::answer(const Request& request)
{
    // Tested before the path, so a request without the token gets 401 whether or not its path
    // exists.
    if (!isAuthorised(request))
        return {HTTP_UNAUTHORIZED, REFUSAL};

    for (const auto& [name, operation] : OPERATIONS)
    {
        // Operations take POST alone: a GET for a known name ends in 404 as well.
        if (request.method != "POST" || request.path != std::string(API_PATH) + name)
            continue;
        try
        {
            const Answer members = operation(players, request);
            // A refusal by an operation still has HTTP status 200, the default of Reply. The
            // members bring their own leading comma, so they can be appended directly.
            return {.body = members ? R"({"status":true)" + *members + "}" : REFUSAL};
        }
        catch (const std::runtime_error&)
        {
            return {HTTP_SERVER_ERROR, REFUSAL};
        }
    }
    return {HTTP_NOT_FOUND, REFUSAL};
}

bool LocalBackend::isAuthorised(const Request& request) const
{
    // Header names arrive in lower case. The sizes are compared first because CRYPTO_memcmp()
    // reads the same number of bytes from both sides; its time does not depend on where they
    // differ.
    const auto header = request.headers.find("authorization");
    return header != request.headers.end() && header->second.size() == authorization.size() &&
           CRYPTO_memcmp(header->second.data(), authorization.data(), authorization.size()) == 0;
}
} // namespace services
