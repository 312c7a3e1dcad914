/*
 * Builds a computer opponent by shifting the player's own attributes by random amounts and pulling
 * stray results back inside limits. The league, halved to a tier from 0 to 3, raises the upper end
 * of the offsets, and a separate hard mode narrows their lower end. The finished attributes then
 * go into a horse with the track, the league and a nickname.
 */
#include "data/ComputerTeam.h"

#include "data/Coins.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Numbers.h"
#include "data/PackedNumbers.h"

using Utils::getRandomNumber;

namespace
{
// In coin units, so a player is rich above 100000 coins.
constexpr double RICH_BALANCE = 1000;
constexpr std::array HARD_AVERAGE_SPEEDS{11, 12, 13, 14, 15, 15, 16, 16};
constexpr std::array EASY_AVERAGE_SPEEDS{10, 11, 12, 11, 10, 12, 12, 13};

/// Brings a stray value back to a random place inside the limits.
struct Limits
{
    /// A value at or below `low` becomes `low` plus 1 to `mostAbove`, or `low` itself if that is 0.
    int low;
    int mostAbove;
    /// A value above `high` becomes `high` less `leastBelow` to `mostBelow`.
    int high;
    int leastBelow;
    int mostBelow;

    // With the limits 29, 5, 48, 1 and 6, a value of 27 comes back as 30 to 34, and 50 as 42 to
    // 47.
    int apply(int value) const
    {
        if (value <= low)
            return mostAbove > 0 ? low + getRandomNumber(1, mostAbove) : low;
        return value > high ? high - getRandomNumber(leastBelow, mostBelow) : value;
    }
};

Attributes drawRival(const Attributes& player, int tier, bool hard)
{
    const auto offset = getRandomNumber;

    Attributes rival = player;
    rival.jockeyStamina =
        Limits{39, 5, 100, 3, hard ? 15 : 20}.apply(player.jockeyStamina + 5 * offset(hard ? -4 : -5, tier + 2));
    // Drawn from the rival's new stamina, not the player's strength, so stamina must be set first.
    // The offset is never above 0, as the tier ends at 3.
    rival.jockeyStrength =
        Limits{49, 0, 100, 3, hard ? 10 : 20}.apply(rival.jockeyStamina + offset(hard ? -20 : -25, tier - 3));
    rival.jockeySkill = Limits{39, 8, 100, 2, 18}.apply(player.jockeySkill + offset(-5, tier + 2));
    // Tier 0 reaches the first five speeds and tier 3 all eight, so a higher tier would read past
    // the table.
    rival.averageSpeed = (hard ? HARD_AVERAGE_SPEEDS : EASY_AVERAGE_SPEEDS)[getRandomNumber(0, tier + 4)];
    rival.horseStrength = Limits{49, 20, 100, 8, 17}.apply(player.horseStrength + 5 * offset(hard ? -4 : -5, tier + 2));
    rival.trackPreference = getRandomNumber(0, 1) == 1 ? TRACK_TURF : TRACK_DIRT;
    rival.horseSkill =
        Limits{39, 10, 100, 10, 20}.apply(player.horseSkill + (hard ? offset(-7, tier + 4) : offset(-8, tier + 2)));
    rival.topSpeed = Limits{29, 5, 48, 1, hard ? 3 : 6}.apply(player.topSpeed + offset(-4, tier + (hard ? 2 : 1)));
    for (RECENT_PERFORMANCE_RESULT& result : rival.recentForm)
        result = getRandomNumber(0, 1) == 1 ? RACE_WON : RACE_LOST;
    return rival;
}

const char* drawNickname()
{
    using GameConstants::AI_PLAYER_NAMES;
    // The last nickname is kept out of the draw.
    constexpr int DRAWN = static_cast<int>(AI_PLAYER_NAMES.size()) - 1;

    const std::string playerName = Utils::getUserName();
    int index = getRandomNumber(0, DRAWN - 1);
    // A clash moves on to the next nickname and wraps round before the last one. The match is
    // exact, so a different case doesn't count as a clash.
    while (AI_PLAYER_NAMES[index] == playerName)
        index = (index + 1) % DRAWN;
    return AI_PLAYER_NAMES[index];
}
} // namespace

Horse Utils::getAIBHorse(std::int32_t horseNumber, std::int32_t jockeyNumber, std::int32_t trackNumber, int slot,
                         int league)
{
    const Horse player = getRaceHorse(horseNumber, jockeyNumber);
    const bool hard = player.recentForm.front() == RACE_WON || KEY_COIN_BALANCE.get() > RICH_BALANCE;

    Horse rival(slot, TOP_LEVEL, drawRival(player, knownLeague(league) / 2, hard), getRaceTrack(trackNumber));
    // Holds the league here, not an index into the stakes.
    rival.placedStakeIndex = knownLeague(league);
    rival.name = drawNickname();
    return rival;
}
