/*
 * Shows one attribute and, for those listed in `TRAINABLE_ROWS`, offers its training. The
 * constructor lays out the parts with blank values, and `show` then fills them in and has to be
 * called again after each change. The row doesn't train anything itself: a press goes to the
 * `onTrain` callback.
 */
#include "stable/TrainingRow.h"

#include "data/Keys.h"
#include "data/Strings.h"
#include "data/Text.h"
#include "platform/actions/Actions.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "stable/Training.h"

using namespace engine;

namespace
{

constexpr double FONT_SIZE = 7.8;
constexpr double PRICE_FONT_SIZE = 7.2;

struct RowTags
{
    Attribute attribute;
    int row;
    int value;
    int bar;
    int trainButton;
};

// This table also decides which rows get a train button. The recent races and the track preference
// aren't in it and only inform.
constexpr std::array TRAINABLE_ROWS{
    RowTags{Attribute::TopSpeed, -145, -133, -134, -151},
    RowTags{Attribute::AverageSpeed, -146, -135, -136, -152},
    RowTags{Attribute::HorseStrength, -147, -137, -138, -153},
    RowTags{Attribute::HorseSkill, -148, -139, -140, -154},
    RowTags{Attribute::JockeyStrength, -149, -141, -142, -155},
    RowTags{Attribute::JockeySkill, -150, -143, -144, -156},
    RowTags{Attribute::JockeyStamina, -164, -161, -162, -163},
};

/// The jockey's skill has a built-in caption, and the others follow it into capitals.
std::string captionOf(Attribute attribute)
{
    if (attribute == Attribute::JockeySkill)
        return "JOCKEY'S SKILL";
    return Utils::capitals(rowOf(attribute).caption());
}

AttributeLine::Style lineStyle(Size row)
{
    return {row.part(0.6, 1), Fonts::BOLD, Layout::fit(FONT_SIZE), 0.007 * Layout::screen().height()};
}

} // namespace

// The line starts with empty `Attributes`; real values arrive with the first `show`.
TrainingRow::TrainingRow(int team, Attribute attribute, Size size, Button::Callback onTrain)
    : team(team), attribute(attribute),
      line(add<AttributeLine>({.at = size.at(0.37, 0.5)}, attribute, Attributes{}, lineStyle(size)))
{
    setAnchor(Anchor::CENTRE);
    Node::setSize(size);
    line.setCaption(captionOf(attribute));

    const auto tags = std::ranges::find(TRAINABLE_ROWS, attribute, &RowTags::attribute);
    // Without an entry the three button pointers stay null and `onTrain` is dropped.
    if (tags == TRAINABLE_ROWS.end())
        return;
    setTag(tags->row);
    line.setPartTags(tags->value, tags->bar);
    addTrainButton(tags->trainButton, std::move(onTrain));
}

void TrainingRow::show(const Attributes& runner)
{
    line.show(runner);
    // This follows `line.show` so that the form text is what remains as the value.
    if (attribute == Attribute::RecentRaces)
        line.setValue(":  " + formText(runner.recentForm, " - ", KEY_TEAM_RACES_RUN[team].get()));
    if (!trainButton)
        return;

    // The price comes from the team's stored slot and not from `runner`, so an improvement has to
    // be stored before the row is shown again.
    const std::optional<double> price = trainingPrice(team, attribute);
    // Either the button or the "MAX" label is visible, never both, as they share one place.
    trainButton->setVisible(price.has_value());
    maxLabel->setVisible(!price);
    // Prices are in hundreds of coins: the flat 5 for restoring strength reads "TRAIN: 500 COINS".
    if (price)
        priceLabel->setText(printed("TRAIN: %d00 COINS", static_cast<int>(*price)));
}

void TrainingRow::pulse()
{
    // It grows by a twentieth and returns to scale 1, taking 0.2 seconds each way.
    run(sequence(scaleTo(0.2, 1.05), scaleTo(0.2, 1)));
}

void TrainingRow::addTrainButton(int buttonTag, Button::Callback onTrain)
{
    const Vec2 centre = at(0.835, 0.5);
    trainButton = &add<Button>(
        {.at = centre, .size = getSize().part(0.28, Layout::isWideInSinglePrecision() ? 1 : 0.9), .tag = buttonTag},
        "RaceHome/btt_train@2x.png", "RaceHome/btt_train_on@2x.png", std::move(onTrain));
    // The title stays empty until `show` knows the price.
    priceLabel = &trainButton->setTitle("", Fonts::REGULAR, Layout::fit(PRICE_FONT_SIZE));
    priceLabel->setColor(Colours::GOLD);
    maxLabel = &add<Label>({.at = centre, .color = AttributeLine::VALUE_COLOUR}, "MAX", Fonts::REGULAR,
                           Layout::fit(FONT_SIZE));
}
