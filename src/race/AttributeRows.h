#pragma once

/// The one table of what a runner's attributes are called, how their values are printed and how their bars are
/// coloured and filled. Runner cards, market offers and team pages all draw from it.

#include "data/Horse.h"
#include "platform/render/Color.h"

#include <array>
#include <optional>

/// In the order of a runner card.
enum class Attribute
{
    TopSpeed,
    JockeySkill,
    AverageSpeed,
    RecentRaces,
    HorseStrength,
    TrackPreference,
    HorseSkill,
    JockeyStrength,
    JockeyStamina
};

namespace STAT_BAR_COLOURS
{
inline constexpr engine::Color TOP_SPEED{243, 14, 57};
inline constexpr engine::Color JOCKEY_SKILL{2, 119, 189};
inline constexpr engine::Color AVERAGE_SPEED{184, 196, 28};
inline constexpr engine::Color HORSE_STRENGTH{248, 151, 28};
inline constexpr engine::Color HORSE_SKILL{196, 29, 99};
inline constexpr engine::Color JOCKEY_STRENGTH{119, 15, 146};
inline constexpr engine::Color JOCKEY_STAMINA{31, 197, 125};
} // namespace STAT_BAR_COLOURS

/// An attribute that is a number, and the values at which its bar is empty and full.
struct Gauge
{
    int Attributes::*field;
    const char* format;
    engine::Color colour;
    int empty = 0;
    int full = 100;

    [[nodiscard]] double percent(const Attributes& runner) const;
};

struct AttributeRow
{
    Attribute attribute;
    const char* captionKey;
    /// The lowest betting level whose races weigh the attribute.
    int fromLevel;
    /// Recent races and the preferred track have none.
    std::optional<Gauge> gauge = {};

    [[nodiscard]] std::string caption() const;
    [[nodiscard]] std::string value(const Attributes& runner) const;
};

inline constexpr std::array ATTRIBUTE_ROWS{
    AttributeRow{Attribute::TopSpeed, "top_speed", 1,
                 Gauge{&Attributes::topSpeed, "%d Mph", STAT_BAR_COLOURS::TOP_SPEED, 29, 48}},
    AttributeRow{Attribute::JockeySkill, "jockeys_skill", 1,
                 Gauge{&Attributes::jockeySkill, "%d%%", STAT_BAR_COLOURS::JOCKEY_SKILL}},
    AttributeRow{Attribute::AverageSpeed, "average_speed", 2,
                 Gauge{&Attributes::averageSpeed, "%d Mph", STAT_BAR_COLOURS::AVERAGE_SPEED, 9, 16}},
    AttributeRow{Attribute::RecentRaces, "recent_races", 3},
    AttributeRow{Attribute::HorseStrength, "horses_strength", 3,
                 Gauge{&Attributes::horseStrength, "%d %%", STAT_BAR_COLOURS::HORSE_STRENGTH}},
    AttributeRow{Attribute::TrackPreference, "track_preference", 4},
    AttributeRow{Attribute::HorseSkill, "horses_skill", 5,
                 Gauge{&Attributes::horseSkill, "%d%%", STAT_BAR_COLOURS::HORSE_SKILL}},
    AttributeRow{Attribute::JockeyStrength, "jockeys_strength", 6,
                 Gauge{&Attributes::jockeyStrength, "%d%%", STAT_BAR_COLOURS::JOCKEY_STRENGTH}},
    AttributeRow{Attribute::JockeyStamina, "jockeys_stamina", 6,
                 Gauge{&Attributes::jockeyStamina, "%d%%", STAT_BAR_COLOURS::JOCKEY_STAMINA}},
};

/// A "W" or an "L" for each of the latest races, and a "_" for each that has yet to be run.
[[nodiscard]] std::string formText(const RecentForm& form, std::string_view separator,
                                   int racesRun = std::tuple_size_v<RecentForm>);

[[nodiscard]] constexpr const AttributeRow& rowOf(Attribute attribute)
{
    return ATTRIBUTE_ROWS[static_cast<std::size_t>(attribute)];
}
