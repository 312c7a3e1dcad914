/*
 * Configures the general market screen to sell jockeys: it pairs the jockey half of a team with
 * this market's texts, popups and three attributes, and leaves every step of the purchase to
 * `Market`.
 */
#include "stable/JockeyMarket.h"

#include "stable/Market.h"

ScenePtr JockeyMarket::createScene(int teamSlot)
{
    using enum Attribute;
    // The event text receives the zero-based offer first, then the team: the third jockey bought
    // for team 5 reads "Jockey 2 for slot 5".
    return makeScene<Market>(Market::Trade{.tag = TAG_JOCKEY_MARKET,
                                           .screenName = "JockeyMarket",
                                           .half = JOCKEY_HALF,
                                           .attributes = {JockeySkill, JockeyStrength, JockeyStamina},
                                           .titleKey = "jockey_market",
                                           .goodsKey = "horse_race_jockey",
                                           .buyPopup = POPUP_BUY_JOCKEY,
                                           .needCoinsPopup = POPUP_JOCKEY_NEED_COINS,
                                           .eventCategory = "Buy Jockey",
                                           .eventFormat = "Jockey %d for slot %d",
                                           .tutorialTip = GameConstants::TUTORIAL_TEXTS[11]},
                             teamSlot);
}
