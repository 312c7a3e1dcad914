/*
 * Scores a runner from its attributes, level and track, and turns that score into race and leg
 * times. The constructor drives it: calculateScore sets the top speed, average speed and factor
 * parts and returns their sum, and the times are then worked out from the parts and the sum, so
 * scoring has to come first.
 */
#include "data/Horse.h"

// Every device must arrive at the same bits: the order of the float operations in this file is part of the rules.
namespace
{
constexpr float BEST_TOP_SPEED = 48;
constexpr float BEST_AVERAGE_SPEED = 16;
constexpr float FULL_PERCENT = 100;

float points(int attribute, float best, float weight)
{
    return static_cast<float>(attribute) / best * weight;
}

float formPoints(const RecentForm& form)
{
    // The weights add up to 100, so five wins earn the full 20 points. Wins in the first and third
    // places give 30 + 20 = 50 percent, which is 10 points.
    constexpr std::array WEIGHTS{30, 25, 20, 15, 10};

    int percent = 0;
    for (std::size_t i = 0; i < form.size(); ++i)
        if (form[i] == RACE_WON)
            percent += WEIGHTS[i];
    return points(percent, FULL_PERCENT, 20);
}

/// The higher the level, the more of the attributes count.
float factorPoints(const Attributes& runner, int level, Track track)
{
    float strength = points(runner.horseStrength, FULL_PERCENT, 20);
    if (track.landscape == LANDSCAPE_UP_HILL)
        strength += points(runner.horseStrength, FULL_PERCENT, 10);
    const float skill = points(runner.horseSkill, FULL_PERCENT, 20);
    const float preference = runner.trackPreference == track.type ? 10 : 0;
    const float form = formPoints(runner.recentForm);
    const float jockeyStamina = points(runner.jockeyStamina, FULL_PERCENT, 10);
    const float jockeySkill = points(runner.jockeySkill, FULL_PERCENT, 10);
    const float jockeyStrength = points(runner.jockeyStrength, FULL_PERCENT, 10);

    // A level outside 1 to 5 counts every factor, in step with getMaxPointsForLevel, which falls
    // back to the highest maximum.
    switch (level)
    {
    case 1:
    case 2:
        return jockeySkill;
    case 3:
        return strength + form + jockeySkill;
    case 4:
        return strength + preference + form + jockeySkill;
    case 5:
        return strength + skill + preference + form + jockeySkill;
    default:
        return strength + skill + preference + form + jockeyStamina + jockeySkill + jockeyStrength;
    }
}

float legTime(float speedScore)
{
    return 5 - speedScore * 2.67F / 30;
}
} // namespace

Horse::Horse(int lane, int raceLevel, const Attributes& attributes, Track raceTrack)
    : Attributes(attributes), slot(lane), level(raceLevel), track(raceTrack), name(lane == 0 ? "You" : "Opponent")
{
    score = calculateScore(track);
    // Full points give 15 - 8 = 7 and no points give 15.
    raceTime = 15 - score * 8 / getMaxPointsForLevel(level);
    firstLegTime = legTime(topSpeedScore);
    secondLegTime = legTime(averageSpeedScore);
    // The last leg takes what remains, so the legs add up to the race time. At level 1 on a
    // sprint, full marks give 7 - 2.33 - 3.22 = 1.45.
    lastLegTime = raceTime - firstLegTime - secondLegTime;
}

float Horse::calculateScore(Track conditions)
{
    const float top = points(topSpeed, BEST_TOP_SPEED, 20);
    const float average = points(averageSpeed, BEST_AVERAGE_SPEED, 20);
    const float riding = points(jockeySkill, FULL_PERCENT, 10);
    // Taken before the distance bonus below, so the track has no part in it.
    upgradeRating = top + average + points(horseSkill, FULL_PERCENT, 20) + riding;

    topSpeedScore = top;
    averageSpeedScore = average;
    // The bonus raises one leg's score from at most 20 to at most 30 for speeds up to the best. At
    // level 1 the average score is replaced afterwards, so a long track adds nothing there.
    if (conditions.distance == DISTANCE_SPRINT)
        topSpeedScore += points(topSpeed, BEST_TOP_SPEED, 10);
    else
        averageSpeedScore += points(averageSpeed, BEST_AVERAGE_SPEED, 10);

    // The first level leaves the average speed out, so the middle leg is run on top speed and riding.
    if (level == 1)
        averageSpeedScore = static_cast<float>(double{top} + double{riding} * 0.25) * 20 / 22.5F;

    factorScore = factorPoints(*this, level, conditions);
    return factorScore + topSpeedScore + averageSpeedScore;
}

float Horse::getMaxPointsForLevel(int level)
{
    constexpr std::array<float, TOP_LEVEL> MAX_POINTS{60, 70, 120, 130, 150, 170};
    return level >= 1 && level <= TOP_LEVEL ? MAX_POINTS[level - 1] : MAX_POINTS.back();
}
