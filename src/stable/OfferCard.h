#pragma once

/// A horse or a jockey for sale: its price, portrait, name and attributes, and a buy button that is disabled when
/// the stable has it already.

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "race/AttributeRows.h"
#include "stable/TeamHalf.h"

class OfferCard : public engine::Sprite
{
public:
    OfferCard(const TeamHalf& half, int offer, std::span<const Attribute> attributes, engine::Size size,
              engine::Button::Callback onBuy);

private:
    void addPrice(double price);
    void addAttributes(std::span<const Attribute> attributes, const Attributes& runner);
};
