#include "backend/AccountMerge.h"

#include "backend/Json.h"
#include "backend/Player.h"
#include "data/Keys.h"
#include "data/Numbers.h"
#include "data/PackedNumbers.h"
#include "data/Teams.h"

#include <algorithm>

using Utils::saturatedInt;

namespace
{
void keepBetterTeams(const Player& remote)
{
    for (int team = 1; team <= TEAM_COUNT; ++team)
    {
        const TeamNumbers ours = Utils::getTeamNumbers(team);
        const TeamNumbers theirs{saturatedInt(remote.horseNumbers[team - 1]),
                                 saturatedInt(remote.jockeyNumbers[team - 1])};
        const TeamNumbers better =
            Utils::isHorseMoreUpgraded(theirs.horse, theirs.jockey, ours.horse, ours.jockey) ? ours : theirs;
        Utils::saveRaceHorseNums(team, better.horse, better.jockey);
    }
}

void merge(const Player& remote)
{
    KEY_COIN_BALANCE.raiseTo(remote.coinBalance);
    KEY_TROPHIES.set(std::max(KEY_TROPHIES.get(), remote.trophy));
    KEY_EXPERIENCE.add(saturatedInt(remote.experience));
    // The default becomes the stored country, which the country board then asks for.
    KEY_COUNTRY_CODE.set(KEY_COUNTRY_CODE.get());
    keepBetterTeams(remote);

    KEY_NET_BETTING_WORTH.add(remote.netBettingWorth);
    KEY_TOTAL_BACKEND_MESSAGES.add(remote.totalBackendMessages);
    KEY_TOTAL_BETS_PLAYED.add(saturatedInt(remote.totalBetsPlayed));
    KEY_TOTAL_BETS_WON.add(saturatedInt(remote.totalBetsWon));
    KEY_TOTAL_RACES_PLAYED.add(saturatedInt(remote.totalRacesPlayed));
    KEY_TOTAL_RACES_WON.add(saturatedInt(remote.totalRacesWon));
    KEY_DAYS_PLAYED.add(saturatedInt(remote.noOfDaysPlayed));

    for (const BoolKey& pending :
         {KEY_RACE_TUTORIAL_PENDING, KEY_BET_TUTORIAL_PENDING, KEY_TUTORIAL_GIFT_PENDING, KEY_CREDITS_GIFT_PENDING})
        pending.set(false);
}
} // namespace

bool Utils::saveLinkedJSONData(std::string_view reply)
{
    const rapidjson::Document document = Json::parseReply(reply);
    if (!document.IsObject() || !document.HasMember("jsondata"))
        return false;

    rapidjson::Document nested;
    const rapidjson::Value& profile = Json::unwrap(document["jsondata"], nested);
    Player remote{.noOfDaysPlayed = 0};
    remote.getPlayerJSONObj(profile);
    if (Player::isWholeProfile(profile) && remote.userId != KEY_USER_ID.get())
        merge(remote);
    return true;
}
