/*
 * Runs a purchase from a press on a card to the return to the stable. A press first checks the
 * balance and opens one of two popups: the question whether to buy, or the one that leads to the
 * shop. The answer arrives later and separately in `onPopupConfirmed`, so `selectedIndex` carries
 * the chosen offer from one to the other. Coins move only after that confirmation.
 */
#include "stable/Market.h"

#include "data/Coins.h"
#include "data/Text.h"
#include "platform/ui/ScrollView.h"
#include "shell/DeviceServices.h"
#include "shell/Sound.h"
#include "shell/widgets/StatusBar.h"
#include "stable/OfferCard.h"

using namespace engine;

// The base class is initialised before the members, so the tag and the screen name are read from
// the parameter before it is moved into the field of the same name.
Market::Market(Trade trade, int teamSlot)
    : Screen(trade.tag, trade.screenName), trade(std::move(trade)), teamSlot(teamSlot)
{
}

void Market::onPopupConfirmed(POPUP_ID id)
{
    // The ids come from `trade` at run time, so they can't be the cases of a switch.
    if (id == trade.buyPopup)
        purchaseImpl(selectedIndex);
    else if (id == trade.needCoinsPopup)
        gotoShop();
}

void Market::build()
{
    // Both pointers are null until here, and `purchase` uses them unchecked, so the popups have to
    // exist before a card can be pressed.
    shopPopup = &addPopup(trade.needCoinsPopup);
    buyPopup = &addPopup(trade.buyPopup);
    addFrame({.card = Layout::cardForScreen("RaceHome/bg_shope_card"),
              .cardSize = {0.9484, 0.72},
              .title = text(trade.titleKey),
              .titleAt = {0.15, 0.833},
              .buttonZ = 4,
              .onBack = [this] { goBack(); },
              .onShop = [this] { gotoShop(); }});
    addOffers();
    if (KEY_RACE_TUTORIAL_PENDING.get())
        showTutorial("Tutorial/character_design_geeky.png", trade.tutorialTip);
}

void Market::addOffers()
{
    const Rect& screen = Layout::screen();
    // Both sides scale with the screen's height. At a height of 1000, the second size gives a card
    // of 280 by 560, a margin of 14 and a strip 616 high.
    const Size card = (Layout::isWideInSinglePrecision() ? Size{0.31, 0.54} : Size{0.28, 0.56}) * screen.height();
    const double margin = 0.05 * card.width;
    auto& strip = add<ScrollView>({.at = screen.at(0.5, 0.485), .z = 3}, ScrollView::Direction::Horizontal,
                                  Size{0.936 * screen.width(), 1.1 * card.height}, margin);

    // The strip runs from frame to frame, but at either end the cards come to rest further in.
    const Place endGap{.size = {0.0605 * screen.width() - 2 * margin, card.height}};
    strip.append(endGap);
    // The callback runs long after the loop, so it captures `offer` by value.
    for (int offer = 0; offer < OFFER_COUNT; ++offer)
        strip.append<OfferCard>({}, trade.half, offer, trade.attributes, card, [this, offer] { purchase(offer); });
    strip.append(endGap);
}

void Market::purchase(int offer)
{
    if (!acceptPress(/*passesTutorial=*/true))
        return;
    const double price = trade.half.offers[offer].price;
    // This only asks whether the balance would do; `TeamHalf::buy` does the charging after the
    // confirmation.
    if (!Utils::checkCanDecrementCoinBal(price))
    {
        shopPopup->show(text("do_you_want_more_coins", text(trade.goodsKey)));
        return;
    }
    // Set before the popup opens, because `onPopupConfirmed` learns only the popup's id and not
    // the offer.
    selectedIndex = offer;
    buyPopup->show(text("shop_acquire_dash_for_dash_coins", trade.half.names[offer], price));
}

void Market::purchaseImpl(int offer)
{
    // Paying can still fail here. The screen then stays open, with no event sent.
    if (!trade.half.buy(offer, teamSlot))
        return;
    Utils::updateCoinBalanceDelayed(*this);
    DeviceServices::sendEvent(trade.eventCategory, printed(trade.eventFormat, offer, teamSlot), "", 0);
    goBack();
}

void Market::gotoShop()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::shop(getTag(), teamSlot);
    reportShopButton();
}

void Market::goBack()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::stable();
}
