#pragma once

/// The hub of the game. Every arrival offers at most one thing: to register, the join bonus, the daily bonus, or a
/// video for a player who is short of coins. The first-run tutorial starts here.

#include "shell/Screen.h"

class HomeScene : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    HomeScene() : Screen(TAG_HOME, "HomeScene") {}

    void onPopupConfirmed(POPUP_ID id) override;
    void onVideoSkipped() override;

protected:
    void build() override;
    void onBackKey() override;

private:
    void addButtons();
    void makeOffer();
    void offerBonus(POPUP_ID id, int daysPlayed);
    void startTutorial();

    void gotoGame();
    void gotoLeaderBoard();
    void gotoSettings();
    void gotoCredits();
    void gotoShop();

    Popup* noVideoPopup = nullptr;
    Overlay* settings = nullptr;
    Popup* exitPopup = nullptr;
};
