/*
 * Defines the two halves as tables of keys, offers, names and functions, so that the methods below
 * serve horses and jockeys alike. A slot stores one packed number; unpacking it gives the id of
 * the offer it came from.
 */
#include "stable/TeamHalf.h"

#include "data/Coins.h"
#include "data/Text.h"

using namespace GameConstants;

// `constinit` has the table filled in before any dynamic initialisation runs, so start-up order
// can't matter.
constinit const TeamHalf HORSE_HALF{
    .slotKeys = HORSE_SLOT_KEYS,
    .offers = MARKET_HORSE_OFFERS,
    .names = MARKET_HORSE_NAMES,
    .portraitFormat = "RaceHome/horse%01d@2x.png",
    .id = &Attributes::horseId,
    .pack = Utils::getRaceHorseNum,
    .unpack = [](std::int32_t number) { return Utils::getRaceHorse(number, NO_NUMBER); },
};

constinit const TeamHalf JOCKEY_HALF{
    .slotKeys = JOCKEY_SLOT_KEYS,
    .offers = MARKET_JOCKEY_OFFERS,
    .names = MARKET_JOCKEY_NAMES,
    .portraitFormat = "RaceHome/racer%01d@2x.png",
    .id = &Attributes::jockeyId,
    .pack = Utils::getRaceJockeyNum,
    .unpack = [](std::int32_t number) { return Utils::getRaceHorse(NO_NUMBER, number); },
};

std::optional<int> TeamHalf::offerHeldBy(int team) const
{
    const std::int32_t number = key(team).get();
    if (number == NO_NUMBER)
        return std::nullopt;
    // The id is compared directly with offers, so it counts from 0 as they do.
    return unpack(number).*id;
}

bool TeamHalf::checkIfAlreadyPurchased(int offer) const
{
    for (int team = 1; team <= TEAM_COUNT; ++team)
        if (offerHeldBy(team) == offer)
            return true;
    return false;
}

bool TeamHalf::buy(int offer, int team) const
{
    if (!Utils::spendCoins(offers[offer].price))
        return false;
    // Stored only once the coins are spent. It replaces whatever the slot held.
    key(team).set(offers[offer].number);
    return true;
}

std::string TeamHalf::portrait(int offer) const
{
    // The pictures count from 1: offer 0 uses `horse1` or `racer1`.
    return printed(portraitFormat, offer + 1);
}
