/*
 * Lays out one offer as a sprite whose parts are all placed and sized as fractions of the card.
 * The constructor sets the size, then adds the portrait, name, price, attribute lines and buy
 * button from the `TeamHalf` it is given. Nothing is updated afterwards, so a card shows the state
 * at the moment it was made.
 */
#include "stable/OfferCard.h"

#include "data/Text.h"
#include "race/AttributeLine.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;

namespace
{

constexpr Color PRICE_COLOUR{63, 14, 18};

} // namespace

OfferCard::OfferCard(const TeamHalf& half, int offer, std::span<const Attribute> attributes, Size size,
                     Button::Callback onBuy)
    : Sprite("RaceHome/h&j_shop_item_card@2x.png")
{
    // This comes first because `addPrice` and `addAttributes` measure themselves by `getSize()`.
    Sprite::setSize(size);
    add<Sprite>({.at = at(0.5, 0.785), .height = 0.2 * size.height}, half.portrait(offer));
    add<Label>({.at = at(0.5, 0.648)}, half.names[offer], Fonts::BOLD, 0.098 * size.width);
    addPrice(half.offers[offer].price);
    addAttributes(attributes, half.unpack(half.offers[offer].number));
    // Ownership is looked up once, across all teams, so a jockey held by team 2 can't be bought
    // for team 5 either.
    add<CaptionButton>({.at = at(0.5, 0.1), .size = {0.64 * size.width, 0.21 * size.width}},
                       "StageSelect/btt_play2@2x.png", "RaceHome/btt_buy_on@2x.png", text("buy"), 0.11 * size.width,
                       std::move(onBuy))
        .setEnabled(!half.checkIfAlreadyPurchased(offer));
}

void OfferCard::addPrice(double price)
{
    // Prices are kept in hundreds of coins and the two zeros are part of the text: a price of 15
    // reads "1500". The cast drops any fraction.
    add<Label>({.anchor = Anchor::LEFT, .at = at(0.03, 0.945), .color = PRICE_COLOUR},
               printed("%ld00\nCOINS", static_cast<std::int64_t>(price)), Fonts::REGULAR, 0.045 * getSize().height)
        .setMaxWidth(0.32 * getSize().width);
}

void OfferCard::addAttributes(std::span<const Attribute> attributes, const Attributes& runner)
{
    constexpr double TOP = 0.592;
    constexpr double HEIGHT = 0.415;
    // The lines share a fixed height and sit in the middle of their shares. Three attributes give
    // a pitch of about 0.138, with lines at about 0.523, 0.385 and 0.246.
    const double pitch = HEIGHT / static_cast<double>(attributes.size());
    const AttributeLine::Style style{getSize().part(0.84, 0.05), Fonts::BOLD, 0.079 * getSize().width,
                                     0.0085 * getSize().height};

    double y = TOP - pitch / 2;
    for (const Attribute attribute : attributes)
    {
        auto& line = add<AttributeLine>({.at = at(0.5, y)}, attribute, runner, style);
        if (const std::optional<Gauge>& gauge = rowOf(attribute).gauge)
            line.setValueColour(Colours::paler(gauge->colour, 0.62));
        // This and the next case replace the text that the line was built with.
        if (attribute == Attribute::JockeyStamina)
            line.setValue(printed("%d", runner.jockeyStamina));
        if (attribute == Attribute::TrackPreference)
            line.setValue(runner.trackPreference == TRACK_DIRT ? "DIRT" : "TURF");
        y -= pitch;
    }
}
