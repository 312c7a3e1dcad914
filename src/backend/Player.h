#pragma once

#include "data/GameConstants.h"

#include <rapidjson/fwd.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The part of a saved game that the backend keeps a copy of: built from the store to be sent, or from a reply to be
/// shown or merged. The numbers of a received one can be anything, so convert them with `Utils::saturatedInt`.
struct Player
{
    /// Fills this record from the store and returns it as the profile JSON.
    std::string getThisPlayerJSON();

    /// Fills this record from a profile and returns it; null if that has no "UserID". A member that is missing or of
    /// another type leaves its field as it was.
    Player* getPlayerJSONObj(const rapidjson::Value& profile);

    /// Whether a profile has every required member, each of its type and fit to be stored.
    static bool isWholeProfile(const rapidjson::Value& profile);

    /// Stores the identity and the friends of a Facebook Graph reply. False, with nothing stored, if it is unusable.
    static bool fillInFBDataFromJSON(std::string_view graphReply);

    std::string userId;
    std::string userName;
    double coinBalance = 0;
    std::int32_t trophy = 0;
    double experience = 0;
    std::string countryCode = "en_US";
    std::array<double, TEAM_COUNT> horseNumbers{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<double, TEAM_COUNT> jockeyNumbers{-1, -1, -1, -1, -1, -1, -1, -1};
    double netBettingWorth = 0;
    double totalBackendMessages = 0;
    double totalBetsPlayed = 0;
    double totalBetsWon = 0;
    double totalRacesPlayed = 0;
    double totalRacesWon = 0;
    std::string facebookProfileId;
    std::string facebookProfileName;
    std::string facebookProfilePic;
    double noOfDaysPlayed = 1;
    std::string installStore;
    std::string appVersion;
};
