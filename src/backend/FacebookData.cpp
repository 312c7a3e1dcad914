#include "backend/FacebookData.h"

#include "backend/Json.h"
#include "backend/RequestFields.h"
#include "data/Keys.h"

namespace
{
constexpr int MOST_FRIENDS = 99;

std::string friendsText(const rapidjson::Value& friends)
{
    if (!friends.IsArray())
        return {};

    std::string fields;
    int count = 0;
    for (const rapidjson::Value& entry : friends.GetArray())
    {
        if (const auto id = Json::textOf(entry, "id"))
            fields += RequestFields::field("facebookids[" + std::to_string(count++) + "]", *id);
        if (count == MOST_FRIENDS)
            break;
    }
    return fields;
}
} // namespace

FacebookData FacebookData::stored()
{
    return {KEY_FACEBOOK_ID.get(), KEY_FACEBOOK_NAME.get(), KEY_FACEBOOK_PICTURE.get(), KEY_FACEBOOK_FRIENDS.get()};
}

std::optional<FacebookData> FacebookData::fromGraphReply(std::string_view reply)
{
    const rapidjson::Document graph = Json::parseReply(reply);
    const auto id = Json::textOf(graph, "id");
    const auto firstName = Json::textOf(graph, "first_name");
    const auto picture = Json::textOf(Json::member(Json::member(graph, "picture"), "data"), "url");
    if (!id || id->empty() || !firstName || !picture)
        return std::nullopt;

    const rapidjson::Value& friends = Json::member(graph, "friends");
    return FacebookData{*id, *firstName, Utils::getUrlEncodedString(*picture),
                        friends.IsObject() ? friendsText(Json::member(friends, "data")) : KEY_FACEBOOK_FRIENDS.get()};
}

void FacebookData::save() const
{
    KEY_FACEBOOK_FRIENDS.set(friends);
    KEY_FACEBOOK_ID.set(id);
    KEY_FACEBOOK_NAME.set(firstName);
    KEY_FACEBOOK_PICTURE.set(picture);
}

bool Utils::isLoggedIn()
{
    return KEY_FACEBOOK_ID.get().size() > 1;
}
