#include "backend/Player.h"

#include "backend/FacebookData.h"
#include "backend/Json.h"
#include "data/Keys.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

using rapidjson::Value;

namespace
{
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// Beyond this a double no longer counts in whole steps.
constexpr double LARGEST_AMOUNT = 0x1p53;
constexpr std::array<std::string_view, 3> OPTIONAL_MEMBERS{"Store", "NoOfDaysPlayed", "AppVersion"};

/// Calls `visit(name, field, key)` for each member of the profile, in the order of the wire.
template <typename Visitor>
void forEachMember(Player& player, Visitor visit)
{
    visit("UserID", player.userId, KEY_USER_ID);
    visit("UserName", player.userName, KEY_USER_NAME);
    visit("CountryCode", player.countryCode, KEY_COUNTRY_CODE);
    visit("CoinBalance", player.coinBalance, KEY_COIN_BALANCE);
    visit("Trophy", player.trophy, KEY_TROPHIES);
    visit("Experience", player.experience, KEY_EXPERIENCE);
    for (int i = 0; i < TEAM_COUNT; ++i)
        visit(("HorseNumber" + std::to_string(i + 1)).c_str(), player.horseNumbers[i], HORSE_SLOT_KEYS[i]);
    for (int i = 0; i < TEAM_COUNT; ++i)
        visit(("JockeyNumber" + std::to_string(i + 1)).c_str(), player.jockeyNumbers[i], JOCKEY_SLOT_KEYS[i]);
    visit("NetBettingWorth", player.netBettingWorth, KEY_NET_BETTING_WORTH);
    visit("TotalBackendMessages", player.totalBackendMessages, KEY_TOTAL_BACKEND_MESSAGES);
    visit("FacebookProfileID", player.facebookProfileId, KEY_FACEBOOK_ID);
    visit("FacebookProfileName", player.facebookProfileName, KEY_FACEBOOK_NAME);
    visit("FacebookProfilePic", player.facebookProfilePic, KEY_FACEBOOK_PICTURE);
    visit("TotalBetsPlayed", player.totalBetsPlayed, KEY_TOTAL_BETS_PLAYED);
    visit("TotalRacesPlayed", player.totalRacesPlayed, KEY_TOTAL_RACES_PLAYED);
    visit("TotalBetsWon", player.totalBetsWon, KEY_TOTAL_BETS_WON);
    visit("TotalRacesWon", player.totalRacesWon, KEY_TOTAL_RACES_WON);
    visit("Store", player.installStore, KEY_INSTALL_STORE);
    visit("NoOfDaysPlayed", player.noOfDaysPlayed, KEY_DAYS_PLAYED);
    visit("AppVersion", player.appVersion, KEY_APP_VERSION);
}

/// Other devices strip the backslashes from a reply and take a quote next to a brace for wrapping. So a text goes out
/// without anything that needs an escape, without braces at its ends, and without bytes that are not UTF-8.
std::string fitForTheWire(std::string_view text)
{
    std::string kept = Json::validUtf8(text, "");
    std::erase_if(kept, [](unsigned char byte) { return byte < ' ' || byte == 0x7F || byte == '"' || byte == '\\'; });
    kept.erase(0, kept.find_first_not_of('{'));
    kept.erase(kept.find_last_not_of('}') + 1);
    return kept;
}

void write(Writer& writer, const std::string& text)
{
    writer.String(fitForTheWire(text));
}

void write(Writer& writer, std::int32_t number)
{
    writer.Int(number);
}

void write(Writer& writer, double number)
{
    writer.Double(number);
}

/// False, leaving the field alone, if the value is of another type.
template <typename Field>
bool read(const Value& value, Field& field)
{
    if (!(std::is_same_v<Field, double> ? value.IsNumber() : value.Is<Field>()))
        return false;
    field = value.Get<Field>();
    return true;
}

bool fits(const TextKey& /*key*/, const std::string& /*text*/)
{
    return true;
}

bool fits(const IntKey& key, double number)
{
    return number >= key.lowest && number <= key.highest;
}

bool fits(const DoubleKey& /*key*/, double amount)
{
    return amount >= 0 && amount <= LARGEST_AMOUNT;
}
} // namespace

std::string Player::getThisPlayerJSON()
{
    rapidjson::StringBuffer json;
    Writer writer(json);
    writer.StartObject();
    forEachMember(*this,
                  [&](const char* name, auto& field, const auto& key)
                  {
                      field = key.get();
                      writer.Key(name);
                      write(writer, field);
                  });
    writer.EndObject();
    return json.GetString();
}

Player* Player::getPlayerJSONObj(const Value& profile)
{
    if (!Json::member(profile, "UserID").IsString())
        return nullptr;
    forEachMember(*this, [&](const char* name, auto& field, const auto&) { read(Json::member(profile, name), field); });
    return this;
}

bool Player::isWholeProfile(const Value& profile)
{
    if (!profile.IsObject())
        return false;

    bool isWhole = true;
    Player scratch;
    forEachMember(scratch,
                  [&](const char* name, auto& field, const auto& key)
                  {
                      if (profile.HasMember(name))
                          isWhole = isWhole && read(profile[name], field) && fits(key, field);
                      else
                          isWhole = isWhole && std::count(OPTIONAL_MEMBERS.begin(), OPTIONAL_MEMBERS.end(), name) > 0;
                  });
    return isWhole;
}

bool Player::fillInFBDataFromJSON(std::string_view graphReply)
{
    const std::optional<FacebookData> data = FacebookData::fromGraphReply(graphReply);
    if (data)
        data->save();
    return data.has_value();
}
