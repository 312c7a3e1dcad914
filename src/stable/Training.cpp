/*
 * Works out the next training of an attribute and carries it out. `trainingPrice` and `train` both
 * go through `nextLesson`, so the price shown and the price charged follow the same rules. Nothing
 * is cached: each call reads the team's stored numbers again.
 */
#include "stable/Training.h"

#include "data/Coins.h"
#include "data/Teams.h"
#include "stable/TeamHalf.h"

#include <algorithm>

using namespace GameConstants;

namespace
{

constexpr double RESTORING_PRICE = 5;
constexpr int UNTRAINED_SKILL = 40;
constexpr double HORSE_SKILL_PRICE_STEP = 50;
constexpr double JOCKEY_SKILL_PRICE_STEP = 25;

/// One training: what it costs and the value it leads to.
struct Lesson
{
    double price;
    int result;
};

Lesson speedLesson(int speed, std::span<const TrainingCost> costs)
{
    // The table has to rise by one speed per entry. If it began at 50, a speed of 52 would pick
    // index 3, the entry for 53.
    const TrainingCost& next = costs[speed + 1 - costs.front().speed];
    return {next.cost, next.speed};
}

Lesson skillLesson(int skill, double priceStep)
{
    // At a step of 50, a skill of 43 costs 3 * 50 = 150 and becomes 44. Up to 40 the step is free.
    return {std::max(0, skill - UNTRAINED_SKILL) * priceStep, skill + 1};
}

const TeamHalf& halfWith(Attribute attribute)
{
    const bool isJockeys = attribute == Attribute::JockeySkill || attribute == Attribute::JockeyStrength ||
                           attribute == Attribute::JockeyStamina;
    return isJockeys ? JOCKEY_HALF : HORSE_HALF;
}

std::optional<Lesson> nextLesson(int team, Attribute attribute)
{
    const std::optional<Gauge>& gauge = rowOf(attribute).gauge;
    // An empty half is ruled out before its value is read.
    if (!gauge || !halfWith(attribute).offerHeldBy(team))
        return std::nullopt;

    const int value = Utils::getTeam(team).*gauge->field;
    if (value >= gauge->full)
        return std::nullopt;

    switch (attribute)
    {
    case Attribute::TopSpeed:
        return speedLesson(value, TOP_SPEED_TRAINING_COSTS);
    case Attribute::AverageSpeed:
        return speedLesson(value, AVERAGE_SPEED_TRAINING_COSTS);
    case Attribute::HorseSkill:
        return skillLesson(value, HORSE_SKILL_PRICE_STEP);
    case Attribute::JockeySkill:
        return skillLesson(value, JOCKEY_SKILL_PRICE_STEP);
    default:
        // Strength and stamina end up here: one payment leads straight to the full value, however
        // little is lacking.
        return Lesson{RESTORING_PRICE, gauge->full};
    }
}

} // namespace

std::optional<double> trainingPrice(int team, Attribute attribute)
{
    const std::optional<Lesson> lesson = nextLesson(team, attribute);
    return lesson ? std::optional(lesson->price) : std::nullopt;
}

bool train(int team, Attribute attribute)
{
    const std::optional<Lesson> lesson = nextLesson(team, attribute);
    // The coins go first, so a payment that fails leaves the slot as it was.
    if (!lesson || !Utils::spendCoins(lesson->price))
        return false;

    Horse runner = Utils::getTeam(team);
    // A lesson exists only for an attribute with a gauge, so the optional holds one here.
    runner.*rowOf(attribute).gauge->field = lesson->result;
    const TeamHalf& half = halfWith(attribute);
    // Only the trained half is packed and stored; the other half's key isn't touched.
    half.key(team).set(half.pack(runner));
    return true;
}
