#pragma once

/// A team is a horse and a jockey, bought in different markets and stored under different keys. This is all that
/// tells the two halves apart outside a market's own texts.

#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/PackedNumbers.h"

#include <span>

struct TeamHalf
{
    std::span<const IntKey, TEAM_COUNT> slotKeys;
    std::span<const GameConstants::MarketOffer, OFFER_COUNT> offers;
    const GameConstants::Texts<OFFER_COUNT>& names;
    const char* portraitFormat;
    int Attributes::*id;
    std::int32_t (*pack)(const Attributes&);
    Horse (*unpack)(std::int32_t number);

    /// Where this half of team 1 to 8 is stored.
    [[nodiscard]] const IntKey& key(int team) const { return slotKeys[team - 1]; }

    /// Which of the market's offers the team holds, however trained or tired; nothing for an empty half.
    [[nodiscard]] std::optional<int> offerHeldBy(int team) const;
    [[nodiscard]] bool checkIfAlreadyPurchased(int offer) const;

    /// Charges the offer's price and gives it to the team, if the balance covers it.
    [[nodiscard]] bool buy(int offer, int team) const;

    [[nodiscard]] std::string portrait(int offer) const;
};

extern const TeamHalf HORSE_HALF;
extern const TeamHalf JOCKEY_HALF;
