#pragma once

/// Where a horse or a jockey is bought for one team: eight offers in a strip that scrolls sideways. A purchase
/// leads back to the stable. `HorseMarket` and `JockeyMarket` say which of the two it deals in.

#include "race/AttributeRows.h"
#include "shell/Screen.h"
#include "stable/TeamHalf.h"

class Market : public Screen
{
public:
    struct Trade
    {
        int tag;
        const char* screenName;
        const TeamHalf& half;
        std::vector<Attribute> attributes;
        const char* titleKey;
        /// What the need-coins dialog calls the goods.
        const char* goodsKey;
        POPUP_ID buyPopup;
        POPUP_ID needCoinsPopup;
        const char* eventCategory;
        /// Takes the offer and the team.
        const char* eventFormat;
        const char* tutorialTip;
    };

    /// `teamSlot` is 1 to 8.
    Market(Trade trade, int teamSlot);

    void onPopupConfirmed(POPUP_ID id) override;

protected:
    void build() override;

private:
    void addOffers();
    void purchase(int offer);
    void purchaseImpl(int offer);
    void gotoShop();
    void goBack();

    Trade trade;
    int teamSlot;
    Popup* buyPopup = nullptr;
    Popup* shopPopup = nullptr;
    /// The offer that `buyPopup` asks about.
    int selectedIndex = 0;
};
