#pragma once

/// The stable, home of team racing: eight pages, one for each team of a horse and a jockey. Here the player trains
/// them, buys off a cool-off, and sets out for the markets or a race.

#include "race/AttributeRows.h"
#include "shell/Screen.h"

class PageSlider;
class Shop;
class TeamPage;

class HorseRaceHome : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    HorseRaceHome();

    void onPopupConfirmed(POPUP_ID id) override;
    void onVideoSkipped() override;

protected:
    void build() override;

private:
    /// What the guide asks for. It goes by the first team alone.
    enum class Step
    {
        None,
        BuyHorse,
        BuyJockey,
        Race
    };

    [[nodiscard]] static Step tutorialStep();

    void addDialogs();
    void addPages();
    void showPendingTutorial();

    [[nodiscard]] int currentTeam() const;
    [[nodiscard]] TeamPage& pageOf(int team) const { return *pages[team - 1]; }
    void refreshTeam(int team);
    void dimTabIfIncomplete(int team);
    void rememberPage() const;

    void trainProperty(Attribute attribute);
    void trainPropertyImp(Attribute attribute);
    void askForTrainingCoins();

    void offerCoolOff(double price);
    void coolOffPurchase(int team, double price);
    void askForCoolOffCoins();

    void offerMarket(bool hasHorse, bool hasJockey);
    void gotoRaceSelect();
    void gotoHorseMarket();
    void gotoJockeyMarket();
    void gotoMarket(const Route<int>& market, Step step);
    void gotoShop();
    void goBack();

    PageSlider* slider = nullptr;
    std::array<TeamPage*, TEAM_COUNT> pages{};
    Shop* shopOverlay = nullptr;
    Popup* coolOffPopup = nullptr;
    Popup* acquirePopup = nullptr;
    Popup* trainPopup = nullptr;
    Popup* needCoinsPopup = nullptr;

    /// What the open dialog offers. The page can't change meanwhile, so it is for the current team.
    Attribute pendingTraining{};
    double coolOffPrice = 0;
};
