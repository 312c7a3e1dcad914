#include "backend/Replies.h"

#include "backend/Json.h"
#include "data/Numbers.h"

namespace
{
std::optional<Player> playerOfRow(const rapidjson::Value& row)
{
    rapidjson::Document nested;
    // A row names no country that its player has not given; the profile's own default is for this device.
    Player player{.countryCode = ""};
    if (player.getPlayerJSONObj(Json::unwrap(Json::member(row, "data"), nested)) == nullptr)
        return std::nullopt;
    return player;
}
} // namespace

namespace Utils
{
bool getStatusOfPost(std::string_view reply)
{
    return Json::member(Json::parseReply(reply), "status").IsTrue();
}

bool doWeNeedToUpdate(std::string_view reply)
{
    const std::string version = Json::textOf(Json::parseReply(reply), "version").value_or("");
    return leadingDouble(version.c_str()) > GameConstants::APP_VERSION;
}

std::string getUserID(std::string_view reply)
{
    return Json::textOf(Json::parseReply(reply), "userid").value_or("");
}

std::vector<std::optional<Player>> getPlayers(std::string_view reply)
{
    // An entry takes hundreds of bytes where a row can take two, so a reply of nonsense must not set their number.
    constexpr rapidjson::SizeType MOST_ROWS = 1000;

    const rapidjson::Document document = Json::parseReply(reply);
    const rapidjson::Value& rows = Json::member(document, "jsondataarray");

    std::vector<std::optional<Player>> players;
    if (rows.IsArray())
        for (rapidjson::SizeType i = 0; i < rows.Size() && i < MOST_ROWS; ++i)
            players.push_back(playerOfRow(rows[i]));
    return players;
}
} // namespace Utils
