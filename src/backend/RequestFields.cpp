#include "backend/RequestFields.h"

#include "backend/Player.h"
#include "data/Keys.h"
#include "platform/system/Store.h"

#include <curl/curl.h>

#include <memory>

namespace RequestFields
{
std::string field(std::string_view name, const std::string& value)
{
    return '&' + std::string(name) + '=' + Utils::getUrlEncodedString(value);
}

std::string userName()
{
    return field("username", KEY_USER_NAME.get());
}

std::string profile()
{
    return field("userid", KEY_USER_ID.get()) + field("jsondata", Player().getThisPlayerJSON());
}

std::string facebookLink()
{
    return field("userid", KEY_USER_ID.get()) + field("facebookid", KEY_FACEBOOK_ID.get()) +
           field("jsondata", Player().getThisPlayerJSON());
}

std::string globalBoard()
{
    return field("limit", "10");
}

std::string countryBoard()
{
    return globalBoard() + field("countrycode", KEY_COUNTRY_CODE.getOr(""));
}

std::string friendsBoard()
{
    return KEY_FACEBOOK_FRIENDS.get();
}
} // namespace RequestFields

namespace Utils
{
std::string getSystemAuthParams()
{
    const std::string hash = engine::store().get(KEY_SYSTEM_HASH);
    return "system=1" + RequestFields::field("key", hash.empty() ? RequestFields::NO_SYSTEM_HASH : hash);
}

std::string getUrlEncodedString(const std::string& text)
{
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : text;
}
} // namespace Utils
