// Gives any bytes to every reader of backend and time service replies, and to the account merge.

#include "backend/AccountMerge.h"
#include "backend/Json.h"
#include "backend/Replies.h"
#include "backend/SynchronisedClock.h"
#include "data/Keys.h"
#include "data/Teams.h"
#include "tests/fuzz/Require.h"
#include "tests/support/TestSystem.h"

#include <cmath>

namespace
{
// Puts the saved game into a known state, since one process handles many inputs and each merge
// changes it. Every amount is 5, and team 1 has a horse but no jockey while the other slots are
// empty.
void startOver()
{
    KEY_USER_ID.set("local");
    for (const DoubleKey& key : {KEY_COIN_BALANCE, KEY_NET_BETTING_WORTH, KEY_TOTAL_BACKEND_MESSAGES})
        key.set(5);
    for (const IntKey& key : {KEY_TROPHIES, KEY_EXPERIENCE, KEY_TOTAL_BETS_PLAYED, KEY_TOTAL_BETS_WON,
                              KEY_TOTAL_RACES_PLAYED, KEY_TOTAL_RACES_WON, KEY_DAYS_PLAYED})
        key.set(5);
    for (int team = 1; team <= TEAM_COUNT; ++team)
        Utils::saveRaceHorseNums(team, team == 1 ? GameConstants::MARKET_HORSE_OFFERS[0].number : NO_NUMBER, NO_NUMBER);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TestSystem system;
    const std::string reply(data, data + size);

    // The results of these readers are ignored; they only have to survive the bytes.
    Utils::getStatusOfPost(reply);
    Utils::doWeNeedToUpdate(reply);
    Utils::getUserID(reply);
    Utils::getPlayers(reply);
    // Races are 600 seconds apart in this bound, so the offset divided by 600 has to fit a 32-bit
    // integer.
    if (Utils::anchorClock(reply))
        require(std::abs(Utils::getDiffSeconds()) < 600.0 * INT32_MAX, "the online race number fits 32 bits");

    if (reply.find("jsondata") != std::string::npos)
    {
        startOver();
        Utils::saveLinkedJSONData(reply);
        Player merged;
        require(Json::parseReply(merged.getThisPlayerJSON()).IsObject(), "the merged profile can be sent");
        require(merged.userId == "local", "a merge keeps the identity");
        // The 5 is the amount that startOver stored. A balance that is not a number fails too, as
        // its comparison is false.
        require(merged.coinBalance >= 5 && merged.trophy >= 5 && merged.experience >= 5, "a merge takes nothing away");
    }
    return 0;
}
