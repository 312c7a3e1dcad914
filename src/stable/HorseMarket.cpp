/*
 * Describes the horse trade to the shared Market screen: which attributes it shows, and which
 * texts, popups and event names it uses. It has no behaviour of its own, so a change to how the
 * market works belongs in Market.
 */
#include "stable/HorseMarket.h"

#include "stable/Market.h"

ScenePtr HorseMarket::createScene(int teamSlot)
{
    using enum Attribute;
    return makeScene<Market>(
        Market::Trade{.tag = TAG_HORSE_MARKET,
                      .screenName = "HorseMarket",
                      .half = HORSE_HALF,
                      .attributes = {TopSpeed, AverageSpeed, HorseStrength, HorseSkill, TrackPreference},
                      .titleKey = "horse_market",
                      .goodsKey = "horse_race_horse",
                      .buyPopup = POPUP_BUY_HORSE,
                      .needCoinsPopup = POPUP_HORSE_NEED_COINS,
                      .eventCategory = "Buy Horse",
                      .eventFormat = "Horse %d for slot %d",
                      .tutorialTip = GameConstants::TUTORIAL_TEXTS[9]},
        teamSlot);
}
