/*
 * Derives a whole betting race from a seed. randomizeBits mixes the seed with a fixed pattern, and
 * the low 16 bits of the result then choose each lane's attributes and name from pools by way of a
 * table of bit positions. getHorses ties this together: it builds the runners, which score
 * themselves on the race's track, and then adds their names and stakes. Changing a pattern, a
 * position or a pool entry changes the races that existing seeds stand for.
 */
#include "data/RaceGenerator.h"

#include "data/GameTexts.h"
#include "data/GeneratorPools.h"

using namespace GameConstants;

namespace
{
// Chosen by the last decimal digit of the seed, so the order of the entries matters.
constexpr std::array<std::int32_t, 10> SCRAMBLE_PATTERNS{0xAAAA, 0xD045, 0x3518, 0x4931, 0xA72E,
                                                         0x5AAA, 0x9275, 0xE89A, 0x4EA4, 0xC954};

/// The low 16 bits of a number; position 0 is the highest of them.
struct BitText
{
    std::int32_t value;

    bool isSet(int position) const { return (value >> (15 - position) & 1) != 0; }

    /// The number that the bits at these positions spell, the first being the highest.
    template <std::size_t Width>
    std::size_t read(const std::array<int, Width>& positions) const
    {
        // With the bits 0xE89F, positions {0, 9} read 1 and then 0, which spells 2.
        std::size_t number = 0;
        for (const int position : positions)
            number = number * 2 + (isSet(position) ? 1 : 0);
        return number;
    }
};

/// The bit positions that choose each attribute of a lane's runner.
struct LaneBits
{
    // The width of a list sets how many pool entries it can reach: 2 positions reach 4, 3 reach 8,
    // 4 reach 16 and 6 reach 64. The pools need at least that many entries.
    std::array<int, 2> topSpeed;
    std::array<int, 3> averageSpeed;
    std::array<int, 6> horseStrength;
    int trackPreference;
    std::array<int, 6> horseSkill;
    std::array<int, 6> jockeyStamina;
    std::array<int, 6> jockeySkill;
    std::array<int, 6> jockeyStrength;
    std::array<int, 4> name;
};

// One block for each lane, in lane order. Lists share positions, so one bit can steer several
// attributes at once. The order inside a list counts too: {0, 9} and {9, 0} can pick different
// entries.
constexpr std::array<LaneBits, LANE_COUNT> LANE_BITS{{
    {.topSpeed = {0, 9},
     .averageSpeed = {6, 5, 4},
     .horseStrength = {15, 14, 13, 12, 11, 10},
     .trackPreference = 3,
     .horseSkill = {6, 5, 4, 3, 2, 1},
     .jockeyStamina = {3, 6, 9, 12, 15, 2},
     .jockeySkill = {11, 10, 9, 8, 7, 6},
     .jockeyStrength = {5, 4, 3, 2, 1, 0},
     .name = {0, 1, 2, 3}},
    {.topSpeed = {2, 8},
     .averageSpeed = {12, 11, 10},
     .horseStrength = {7, 6, 5, 4, 3, 2},
     .trackPreference = 1,
     .horseSkill = {13, 12, 11, 10, 9, 8},
     .jockeyStamina = {4, 7, 10, 13, 0, 3},
     .jockeySkill = {0, 15, 14, 13, 12, 11},
     .jockeyStrength = {12, 11, 10, 9, 8, 7},
     .name = {4, 5, 6, 7}},
    {.topSpeed = {4, 7},
     .averageSpeed = {15, 14, 13},
     .horseStrength = {2, 1, 0, 15, 14, 13},
     .trackPreference = 2,
     .horseSkill = {0, 2, 4, 6, 8, 10},
     .jockeyStamina = {1, 0, 15, 14, 13, 12},
     .jockeySkill = {14, 13, 12, 11, 10, 9},
     .jockeyStrength = {8, 7, 6, 5, 4, 3},
     .name = {8, 9, 10, 11}},
    {.topSpeed = {1, 5},
     .averageSpeed = {0, 3, 6},
     .horseStrength = {1, 3, 5, 7, 9, 11},
     .trackPreference = 4,
     .horseSkill = {13, 15, 0, 2, 4, 6},
     .jockeyStamina = {12, 14, 1, 3, 5, 7},
     .jockeySkill = {4, 6, 8, 10, 12, 14},
     .jockeyStrength = {9, 11, 13, 15, 0, 2},
     .name = {12, 13, 14, 15}},
    {.topSpeed = {3, 6},
     .averageSpeed = {9, 12, 15},
     .horseStrength = {1, 4, 7, 10, 11, 0},
     .trackPreference = 5,
     .horseSkill = {2, 5, 8, 11, 14, 1},
     .jockeyStamina = {8, 10, 12, 14, 1, 3},
     .jockeySkill = {0, 3, 6, 9, 12, 15},
     .jockeyStrength = {5, 7, 9, 11, 13, 15},
     .name = {0, 2, 4, 6}},
}};

Attributes attributesOf(int lane, BitText bits)
{
    const LaneBits& at = LANE_BITS[lane];
    // Each lane owns two neighbouring form patterns, and one bit picks between them: lane 3 takes
    // pattern 6, or 7 if the bit at position 7 is set.
    return {
        .topSpeed = TOP_SPEED_POOLS[lane][bits.read(at.topSpeed)],
        .averageSpeed = AVERAGE_SPEED_POOL[bits.read(at.averageSpeed)],
        .recentForm = RECENT_PERFORMANCE_PATTERNS[2 * lane + (bits.isSet(2 * lane + 1) ? 1 : 0)],
        .horseStrength = HORSE_STRENGTH_POOL[bits.read(at.horseStrength)],
        .trackPreference = bits.isSet(at.trackPreference) ? TRACK_TURF : TRACK_DIRT,
        .horseSkill = HORSE_SKILL_POOL[bits.read(at.horseSkill)],
        .jockeyStamina = JOCKEY_STAMINA_POOL[bits.read(at.jockeyStamina)],
        .jockeySkill = JOCKEY_SKILL_POOL[bits.read(at.jockeySkill)],
        .jockeyStrength = JOCKEY_STRENGTH_POOL[bits.read(at.jockeyStrength)],
        .horseId = -1,
        .jockeyId = -1,
    };
}
} // namespace

namespace Utils
{
// Seed 7 takes the pattern at index 7 and gives 7 | 0xE89A = 0xE89F. Negative seeds take the first
// pattern, since their remainder could be a negative index.
std::int32_t randomizeBits(std::int32_t seed)
{
    // An OR, not an XOR: stored races and other devices rely on it.
    return seed | SCRAMBLE_PATTERNS[seed < 0 ? 0 : seed % 10];
}

// For 7 the scrambled bits are 0xE89F: position 0 is set and positions 6 and 7 are clear, so the
// track is turf, downhill and a sprint.
Track getTrack(std::int32_t seed)
{
    const BitText bits{randomizeBits(seed)};
    return {bits.isSet(0) ? TRACK_TURF : TRACK_DIRT, bits.isSet(6) ? LANDSCAPE_UP_HILL : LANDSCAPE_DOWN_HILL,
            bits.isSet(7) ? DISTANCE_LONG : DISTANCE_SPRINT};
}

// For seed 7 the runners come from 0xE89F, which is 59551. Its last digit is 1, so the track comes
// from 0xE89F | 0xD045 = 0xF8DF.
Runners getHorses(int level, std::int32_t seed, const Stakes& stakes)
{
    const BitText bits{randomizeBits(seed)};
    // This scrambles a second time, which the scores of stored races rely on.
    const Track track = getTrack(bits.value);

    Runners runners;
    for (int lane = 0; lane < LANE_COUNT; ++lane)
    {
        Horse& runner = runners[lane];
        // This replaces the whole runner, so the name and the stake have to be set after it.
        runner = Horse(lane, level, attributesOf(lane, bits), track);
        runner.name = RACER_NAME_POOLS[lane][bits.read(LANE_BITS[lane].name)];
        // A stake outside the table, NO_STAKE included, means no bet. Both stake indices then stay
        // 0, which is also a valid stake, so check `betPlaced` before reading them.
        runner.betPlaced = stakes[lane] >= 0 && stakes[lane] < STAKE_COUNT;
        if (runner.betPlaced)
            runner.pickerStakeIndex = runner.placedStakeIndex = stakes[lane];
    }
    return runners;
}
} // namespace Utils
