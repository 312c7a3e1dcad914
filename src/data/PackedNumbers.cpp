/*
 * Packs a horse, a jockey or a track into one number and reads it back, with one table of bit
 * fields serving both directions. getRaceHorse joins an unpacked horse and jockey into a scored
 * runner, and isHorseMoreUpgraded builds two such runners to compare their ratings. Packed horses
 * and jockeys leave the sign bit clear, which frees negative numbers to mean an absent part.
 */
#include "data/PackedNumbers.h"

#include "data/Numbers.h"

namespace
{
/// A run of bits that holds a value less its `base`.
struct BitField
{
    int shift;
    int width;
    int base = 0;

    // The value must lie between `base` and `base + mask()`, because higher bits are cut off.
    // TOP_SPEED takes 30 to 61 and stores 45 as 15 << 8.
    std::int32_t pack(int value) const { return ((value - base) & mask()) << shift; }
    int unpack(std::int32_t number) const { return (number >> shift & mask()) + base; }
    int mask() const { return (1 << width) - 1; }
};

constexpr BitField AVERAGE_SPEED{28, 3, 10};
constexpr BitField HORSE_STRENGTH{21, 7};
constexpr BitField TRACK_PREFERENCE{20, 1};
constexpr BitField HORSE_SKILL{13, 7};
constexpr BitField TOP_SPEED{8, 5, 30};
// The most recent race has the highest bit, 7, and the oldest has bit 3.
constexpr std::array<BitField, 5> RECENT_FORM{{{7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}}};
// Horses and jockeys both keep their id, 0 to 7, in the lowest three bits.
constexpr BitField ID{0, 3};

// A wider field here would also need a larger MAX_JOCKEY_NUMBER in data/Keys.h.
constexpr BitField JOCKEY_STAMINA{17, 8};
constexpr BitField JOCKEY_STRENGTH{10, 7};
constexpr BitField JOCKEY_SKILL{3, 7};

constexpr BitField LANDSCAPE{2, 1};
constexpr BitField SURFACE{1, 1};
constexpr BitField DISTANCE{0, 1};

void unpackHorse(std::int32_t number, Attributes& runner)
{
    runner.averageSpeed = AVERAGE_SPEED.unpack(number);
    runner.horseStrength = HORSE_STRENGTH.unpack(number);
    runner.trackPreference = static_cast<TRACK_TYPE>(TRACK_PREFERENCE.unpack(number));
    runner.horseSkill = HORSE_SKILL.unpack(number);
    runner.topSpeed = TOP_SPEED.unpack(number);
    runner.horseId = ID.unpack(number);
}

void unpackForm(std::int32_t number, Attributes& runner)
{
    for (std::size_t i = 0; i < RECENT_FORM.size(); ++i)
        runner.recentForm[i] = static_cast<RECENT_PERFORMANCE_RESULT>(RECENT_FORM[i].unpack(number));
}

void unpackJockey(std::int32_t number, Attributes& runner)
{
    runner.jockeyStamina = JOCKEY_STAMINA.unpack(number);
    runner.jockeyStrength = JOCKEY_STRENGTH.unpack(number);
    runner.jockeySkill = JOCKEY_SKILL.unpack(number);
    runner.jockeyId = ID.unpack(number);
}
} // namespace

namespace Utils
{
std::int32_t getRaceHorseNum(const Attributes& runner)
{
    std::int32_t number = AVERAGE_SPEED.pack(runner.averageSpeed) | HORSE_STRENGTH.pack(runner.horseStrength) |
                          TRACK_PREFERENCE.pack(runner.trackPreference) | HORSE_SKILL.pack(runner.horseSkill) |
                          TOP_SPEED.pack(runner.topSpeed) | ID.pack(runner.horseId);
    for (std::size_t i = 0; i < RECENT_FORM.size(); ++i)
        number |= RECENT_FORM[i].pack(runner.recentForm[i]);
    return number;
}

std::int32_t getRaceJockeyNum(const Attributes& runner)
{
    return JOCKEY_STAMINA.pack(runner.jockeyStamina) | JOCKEY_STRENGTH.pack(runner.jockeyStrength) |
           JOCKEY_SKILL.pack(runner.jockeySkill) | ID.pack(runner.jockeyId);
}

Horse getRaceHorse(std::int32_t horseNumber, std::int32_t jockeyNumber, std::int32_t trackNumber, int slot, int league)
{
    // 0 is a valid packed number, so only the sign tells whether a part is there.
    const bool complete = horseNumber >= 0 && jockeyNumber >= 0;

    Attributes attributes;
    if (horseNumber >= 0)
        unpackHorse(horseNumber, attributes);
    if (jockeyNumber >= 0)
        unpackJockey(jockeyNumber, attributes);
    // The form counts only for a full pair; a horse without a jockey keeps five losses, the
    // default.
    if (complete)
        unpackForm(horseNumber, attributes);

    // Team races are scored at the top level, so every factor counts. The attributes must be
    // complete by now, as the constructor works out the score and times.
    Horse runner(slot, TOP_LEVEL, attributes, getRaceTrack(trackNumber));
    if (complete)
        runner.placedStakeIndex = knownLeague(league);
    return runner;
}

bool isHorseMoreUpgraded(std::int32_t horseNumber1, std::int32_t jockeyNumber1, std::int32_t horseNumber2,
                         std::int32_t jockeyNumber2)
{
    // The order of these checks decides the case of two empty teams: the first check answers true,
    // in line with equal ratings below.
    if (horseNumber1 < 0 && jockeyNumber1 < 0)
        return true;
    if (horseNumber2 < 0 && jockeyNumber2 < 0)
        return false;
    // The default track will do here, because `upgradeRating` doesn't depend on it.
    return getRaceHorse(horseNumber2, jockeyNumber2).upgradeRating >=
           getRaceHorse(horseNumber1, jockeyNumber1).upgradeRating;
}

Track getRaceTrack(std::int32_t trackNumber)
{
    // Only the lowest three bits are read, so 8, binary 1000, gives the same track as 0.
    return {static_cast<TRACK_TYPE>(SURFACE.unpack(trackNumber)),
            static_cast<TRACK_LANDSCAPE>(LANDSCAPE.unpack(trackNumber)),
            static_cast<TRACK_DISTANCE>(DISTANCE.unpack(trackNumber))};
}

std::int32_t getRandomRaceTrackNum()
{
    // Nine numbers for eight tracks: 8 is track 0 again, and rooms and records carry it as 8.
    return getRandomNumberLong(0, 8);
}

int knownLeague(int league)
{
    return league >= 0 && league < LEAGUE_COUNT ? league : 0;
}
} // namespace Utils
