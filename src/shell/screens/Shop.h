#pragma once

/// Where the player earns free coins by watching videos or sharing the game. It is either a screen of its own, which
/// goes back to where it was opened from, or an overlay that its host keeps and `open`s:
///
///     shop = &addOverlay(Shop::CLOSED_Z, Shop::getNode(getTag()));

#include "shell/Screen.h"

class Shop : public Screen
{
public:
    static constexpr int CLOSED_Z = -1;

    enum class Form
    {
        OwnScreen,
        OverHost
    };

    /// `teamSlot` is that of the market that opens the shop, or 0.
    [[nodiscard]] static ScenePtr createScene(int openerTag, int teamSlot);
    [[nodiscard]] static std::unique_ptr<Shop> getNode(int hostTag);
    Shop(Form form, int openerTag, int teamSlot);

    /// Brings the overlay up in front of its host.
    void open();

    /// Says so while the shop is shown. A host hands on every skipped video, and a closed shop keeps quiet, so that
    /// no dialog waits there for the next visit.
    void onVideoSkipped() override;

protected:
    void build() override;
    engine::Claim onTouchBegan(const engine::Touch& /*touch*/) override { return engine::Claim::Swallow; }

private:
    struct Card;

    enum class Reward
    {
        Video,
        Share
    };

    void addHeading();
    void addVideoCard(double x, int number);
    void addCard(const Card& card);
    void earnCoin(Reward reward);
    void goBack();
    void returnToOpener() const;

    const engine::Rect box = Layout::box();
    Popup* noVideoPopup = nullptr;
    Form form;
    int openerTag;
    int teamSlot;
};
