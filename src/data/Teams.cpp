/*
 * Reads and writes the stable slots through their typed keys. Team numbers start at 1 and the key
 * arrays at 0, so `isTeam` is checked before a slot is indexed. Whole runners are packed into two
 * numbers on the way in and unpacked by `getRaceHorse` on the way out.
 */
#include "data/Teams.h"

#include "data/Keys.h"
#include "data/PackedNumbers.h"

#include <algorithm>

namespace
{
bool isTeam(int team)
{
    return team >= 1 && team <= TEAM_COUNT;
}
} // namespace

namespace Utils
{
TeamNumbers getTeamNumbers(int team)
{
    return isTeam(team) ? TeamNumbers{HORSE_SLOT_KEYS[team - 1].get(), JOCKEY_SLOT_KEYS[team - 1].get()}
                        : TeamNumbers{};
}

Horse getTeam(int team)
{
    const TeamNumbers numbers = getTeamNumbers(team);
    Horse runner = getRaceHorse(numbers.horse, numbers.jockey);
    runner.horseNumber = numbers.horse;
    runner.jockeyNumber = numbers.jockey;
    return runner;
}

int numOfHorseJockeyPairs()
{
    // A slot with only a horse or only a jockey does not count.
    int count = 0;
    for (int team = 1; team <= TEAM_COUNT; ++team)
        if (getTeamNumbers(team).isComplete())
            ++count;
    return count;
}

void saveRaceHorseNums(int team, std::int32_t horseNumber, std::int32_t jockeyNumber)
{
    if (!isTeam(team))
        return;
    // The halves are two separate writes, and both replace what the slot held.
    HORSE_SLOT_KEYS[team - 1].set(horseNumber);
    JOCKEY_SLOT_KEYS[team - 1].set(jockeyNumber);
}

void saveRaceHorse(int team, const Attributes& runner)
{
    saveRaceHorseNums(team, getRaceHorseNum(runner), getRaceJockeyNum(runner));
}

void updateRecentWinForHorse(int team, const Attributes& runner, RECENT_PERFORMANCE_RESULT result)
{
    Attributes updated = runner;
    // The oldest result drops off the end, and the front is then free for the new one. The
    // caller's runner keeps its old form.
    std::shift_right(updated.recentForm.begin(), updated.recentForm.end(), 1);
    updated.recentForm.front() = result;
    saveRaceHorse(team, updated);
}

CoolOff getCoolOff(int team)
{
    return isTeam(team) ? CoolOff{KEY_COOL_OFF_START[team - 1].get(), KEY_COOL_OFF_LENGTH[team - 1].get()} : CoolOff{};
}

void saveCoolOff(int team, CoolOff coolOff)
{
    if (!isTeam(team))
        return;
    KEY_COOL_OFF_START[team - 1].set(coolOff.start);
    KEY_COOL_OFF_LENGTH[team - 1].set(coolOff.length);
}
} // namespace Utils
