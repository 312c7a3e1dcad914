// Puts any bytes under the keys of a saved game, one line of the input for each, and then plays on with it.

#include "data/BetRecords.h"
#include "data/Coins.h"
#include "data/ComputerTeam.h"
#include "data/Keys.h"
#include "data/Strings.h"
#include "data/TeamRaceRecords.h"
#include "data/Teams.h"
#include "data/UserDefaultEnc.h"
#include "platform/system/Store.h"
#include "tests/fuzz/Require.h"
#include "tests/support/TestSystem.h"

#include <cmath>

namespace
{
constexpr std::int32_t ID = 1;
// The position in this list decides which input line goes under which key, so moving an entry
// changes the meaning of inputs kept from earlier runs.
constexpr std::array KEYS{
    KEY_SOLO_RECORD[ID].name,
    KEY_SOLO_SEED[ID].name,
    KEY_SOLO_LEVEL[ID].name,
    KEY_SOLO_PENDING[ID].name,
    KEY_GLOBAL_RECORD[ID].name,
    KEY_GLOBAL_LEVEL[ID].name,
    KEY_GLOBAL_HAS_BETS[ID].name,
    KEY_TEAM_RACE_RECORD[ID].name,
    KEY_TEAM_RACE_NAMES[ID].name,
    KEY_TEAM_RACE_LEAGUE[ID].name,
    KEY_TEAM_RACE_LANE[ID].name,
    KEY_TEAM_RACE_TEAM[ID].name,
    KEY_HORSE_SLOT_1.name,
    KEY_JOCKEY_SLOT_1.name,
    KEY_COIN_BALANCE.name,
    KEY_EXPERIENCE.name,
    KEY_TROPHIES.name,
    KEY_NET_BETTING_WORTH.name,
    KEY_TEAM_RACE_ID_COUNTER.name,
    KEY_USER_NAME.name,
};

/// A line that starts with "!" is stored as it is, without being encoded.
void storeLines(const std::string& input)
{
    // Missing lines become empty texts and surplus ones are dropped, so every key is overwritten
    // and nothing remains from the previous input.
    auto lines = Utils::split(input, '\n');
    lines.resize(KEYS.size());
    // The line "!12" stores the bytes 12 as they are, which tests decoding of damaged data. The
    // line "12" is encoded first, so it reaches the code behind the decoder.
    for (std::size_t i = 0; i < KEYS.size(); ++i)
        engine::store().set(KEYS[i].text(),
                            lines[i].starts_with('!') ? lines[i].substr(1) : UserDefaultEnc::encrypteData(lines[i]));
}

// Holds for any runners read from the store, however damaged their record was: the indices stay in
// range and the numbers can be used in a race.
void check(const Runners& runners)
{
    for (const Horse& runner : runners)
    {
        require(runner.level >= 1 && runner.level <= TOP_LEVEL, "the level is known");
        require(runner.placedStakeIndex >= 0 && runner.placedStakeIndex < STAKE_COUNT, "the stake is known");
        require(std::isfinite(runner.score) && runner.raceTime > 0, "the runner finishes");
    }
}

// Reads the games before betting, so the damaged records are parsed first. A bet may be refused,
// but one reported as placed must be on record and must not have overdrawn the balance.
void bet()
{
    check(Utils::getSoloGame(ID, 1));
    check(Utils::getGlobalGame(ID));
    Utils::getSoloGameSummary(ID);
    Utils::getGlobalGameSummary(ID);

    if (Utils::placeSoloBet(ID, 1, 0, 0))
        require(Utils::getSoloGame(ID, 1)[0].betPlaced && KEY_COIN_BALANCE.get() >= 0, "a paid bet is on record");
    if (Utils::placeGlobalBet(ID, 0, 0))
        require(Utils::getGlobalGame(ID)[0].betPlaced && KEY_COIN_BALANCE.get() >= 0, "a paid bet is on record");
}

void race()
{
    // The argument of value_or is evaluated in any case, so the global game is read even if a
    // stored race exists.
    Runners runners = Utils::getRace(ID).value_or(Utils::getGlobalGame(ID));
    check(runners);

    // The lane is used as an index below without a check, so reading its key has to yield a valid
    // lane whatever was stored.
    const TeamRaceEntry entry{.league = KEY_TEAM_RACE_LEAGUE[ID].get(),
                              .team = KEY_TEAM_RACE_TEAM[ID].get(),
                              .lane = KEY_TEAM_RACE_LANE[ID].get()};
    const Horse team = Utils::getTeam(1);
    // The opponent goes in before the player's team, so that the player wins the place if the lane
    // is 0.
    runners[0] = Utils::getAIBHorse(team.horseNumber, team.jockeyNumber, 0, 0, entry.league);
    runners[entry.lane] = team;
    runners[entry.lane].name = Utils::getUserName();
    check(runners);

    Utils::saveRace(ID, runners, entry);
    // Reading the race back without a value would throw, so a race that was not stored also ends
    // the run.
    require(Utils::getRace(ID).value()[entry.lane].upgradeRating == team.upgradeRating, "a stored race reads back");
    require(Utils::takeNextTeamRaceId() > 0, "race ids don't wrap");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TestSystem system;
    storeLines(std::string(data, data + size));

    // Read after the lines are stored and before anything is played, so it is the decoded starting
    // value to compare with.
    const std::int32_t experience = KEY_EXPERIENCE.get();
    bet();
    race();
    require(KEY_EXPERIENCE.get() >= experience, "experience doesn't wrap");
    // Digits alone rule out a minus sign, an exponent and words such as "nan" or "inf".
    require(Utils::getCoinBalString(0.4F).find_first_not_of("0123456789") == std::string::npos, "coins show as digits");
    return 0;
}
