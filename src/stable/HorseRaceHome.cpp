/*
 * Runs the stable screen: it builds the dialogs and team pages, and turns presses on a page into
 * training, a bought-off cool-off or a change of screen. Paid actions take two steps. The press
 * checks the balance, keeps the offer in pendingTraining or coolOffPrice and opens a popup;
 * onPopupConfirmed() then carries it out, where the state is checked again because time has
 * passed. Setting out for a market or a race stores the open page, and addPages() shows that page
 * when the screen is next built.
 */
#include "stable/HorseRaceHome.h"

#include "backend/Requests.h"
#include "backend/SynchronisedClock.h"
#include "data/Coins.h"
#include "data/Teams.h"
#include "data/Text.h"
#include "shell/Sound.h"
#include "shell/screens/Shop.h"
#include "shell/widgets/PageSlider.h"
#include "shell/widgets/StatusBar.h"
#include "stable/TeamPage.h"
#include "stable/Training.h"

using namespace engine;
using GameConstants::TUTORIAL_TEXTS;

namespace
{

constexpr int INCOMPLETE_TAB_OPACITY = 160;
constexpr int FIRST_PAGE_TAG = -1499;

std::vector<PageSlider::Tab> teamTabs()
{
    std::vector<PageSlider::Tab> tabs;
    tabs.reserve(TEAM_COUNT);
    // Tabs run from x = 0.15 for team 1 to 0.85 for team 8.
    for (int page = 0; page < TEAM_COUNT; ++page)
        tabs.push_back({printed("TEAM %d", page + 1), 0.15 + 0.1 * page});
    return tabs;
}

std::string trainingQuestion(Attribute attribute, double price)
{
    // The two zeros belong to the text, so a price counts in hundreds of coins: 14 reads as 1400.
    // Both formats take the same arguments in the same order.
    return printed(isSpeed(attribute) ? "%s Horse's %s for\n%.0f00 coins?" : "%s %s for\n%.0f00 coins?",
                   text("train_and_upgrade"), rowOf(attribute).caption(), price);
}

} // namespace

ScenePtr HorseRaceHome::createScene()
{
    return makeScene<HorseRaceHome>();
}

HorseRaceHome::HorseRaceHome() : Screen(TAG_HORSE_RACE_HOME, "HorseRaceHome")
{
    KEY_MULTIPLAYER_FIRST_CONNECT.set(true);
}

void HorseRaceHome::onPopupConfirmed(POPUP_ID id)
{
    switch (id)
    {
    case POPUP_TRAIN:
        trainPropertyImp(pendingTraining);
        break;
    case POPUP_COOL_OFF:
        coolOffPurchase(currentTeam(), coolOffPrice);
        break;
    case POPUP_STABLE_NEED_COINS:
        gotoShop();
        break;
    // This and the next case come from one popup, whose id offerMarket() sets before showing it.
    case POPUP_ACQUIRE_HORSE:
        gotoHorseMarket();
        break;
    case POPUP_ACQUIRE_JOCKEY:
        gotoJockeyMarket();
        break;
    default:
        break;
    }
}

void HorseRaceHome::onVideoSkipped()
{
    // The overlay is null until build() has added the dialogs.
    if (shopOverlay)
        shopOverlay->onVideoSkipped();
}

void HorseRaceHome::build()
{
    addDialogs();
    addFrame({.card = Layout::cardForScreen("RaceHome/h&j_selection_bg"),
              .cardSize = {0.8974, 0.737},
              .title = text("build_race_teams"),
              .titleAt = {0.186, 0.843},
              .buttonZ = 5,
              .statusBarZ = 8,
              .onBack = [this] { goBack(); },
              .onShop = [this] { gotoShop(); }});
    addPages();
    // The guide comes last because it takes the position of its target from the first team's page.
    showPendingTutorial();
}

// The step is worked out afresh from the stored team, so it moves on by itself after a purchase:
// nothing owned gives BuyHorse, a horse alone BuyJockey, both Race. A jockey without a horse gives
// None, and so no guide.
HorseRaceHome::Step HorseRaceHome::tutorialStep()
{
    if (!KEY_RACE_TUTORIAL_PENDING.get())
        return Step::None;
    const TeamNumbers first = Utils::getTeamNumbers(1);
    if (first.hasHorse())
        return first.hasJockey() ? Step::Race : Step::BuyJockey;
    return first.hasJockey() ? Step::None : Step::BuyHorse;
}

void HorseRaceHome::addDialogs()
{
    shopOverlay = &addOverlay(Shop::CLOSED_Z, Shop::getNode(getTag()));
    coolOffPopup = &addPopup(POPUP_COOL_OFF);
    acquirePopup = &addPopup(POPUP_ACQUIRE_HORSE);
    trainPopup = &addPopup(POPUP_TRAIN);
    needCoinsPopup = &addPopup(POPUP_STABLE_NEED_COINS);
}

void HorseRaceHome::addPages()
{
    // The gate ties page changes to isClickable(). The pending offers rely on this, since they
    // don't record which team they were made for.
    slider = &add<PageSlider>({}, *this,
                              PageSlider::Setup{.tabs = teamTabs(),
                                                .tabY = 0.77,
                                                .fontSize = 9.33,
                                                .glowSize = {0.17, 0.08},
                                                .underlineSize = {0.082, 0.005},
                                                .pagesZ = 4,
                                                .gate = [this] { return isClickable(); }});

    const TeamPage::Actions actions{.onHorseMarket = [this] { gotoHorseMarket(); },
                                    .onJockeyMarket = [this] { gotoJockeyMarket(); },
                                    .onRace = [this] { gotoRaceSelect(); },
                                    .onTrain = [this](Attribute attribute) { trainProperty(attribute); }};
    for (int page = 0; page < TEAM_COUNT; ++page)
    {
        // Index 0 holds team 1 with tag -1499, and index 7 holds team 8 with tag -1492.
        pages[page] = &slider->page(page).add<TeamPage>({.tag = FIRST_PAGE_TAG + page}, page + 1, actions);
        dimTabIfIncomplete(page + 1);
    }
    // The key holds a page index from 0, not a team number.
    slider->showPage(KEY_STABLE_PAGE.get());
}

void HorseRaceHome::showPendingTutorial()
{
    // At the rim of an add button, where the hand ends above the caption.
    constexpr Vec2 RIM{0.7, 0.76};
    const auto guide = [this](const char* character, const char* tip, const Rect& button, Vec2 spot)
    { showTutorial(character, tip).pointAt(button.at(spot.x, spot.y), false); };

    const TeamPage& page = pageOf(1);
    switch (tutorialStep())
    {
    case Step::BuyHorse:
        guide("Tutorial/character_design_smile2.png", TUTORIAL_TEXTS[8], page.getHorseCard().addButtonBox(), RIM);
        break;
    case Step::BuyJockey:
        guide("Tutorial/character_design_smile3.png", TUTORIAL_TEXTS[10], page.getJockeyCard().addButtonBox(), RIM);
        break;
    case Step::Race:
        guide("Tutorial/character_design_smile4.png", TUTORIAL_TEXTS[12], page.getRaceButton().getBox(), {0.82, 0.5});
        break;
    case Step::None:
        break;
    }
}

int HorseRaceHome::currentTeam() const
{
    return slider->getCurrentPage() + 1;
}

void HorseRaceHome::refreshTeam(int team)
{
    pageOf(team).refresh();
    dimTabIfIncomplete(team);
}

void HorseRaceHome::dimTabIfIncomplete(int team)
{
    slider->tabCaption(team - 1).setOpacity(Utils::getTeamNumbers(team).isComplete() ? OPAQUE : INCOMPLETE_TAB_OPACITY);
}

void HorseRaceHome::rememberPage() const
{
    KEY_STABLE_PAGE.set(slider->getCurrentPage());
}

// Only asks the question; the coins are spent in trainPropertyImp() once the player agrees. An
// attribute without a price ends the press with no dialog.
void HorseRaceHome::trainProperty(Attribute attribute)
{
    if (!acceptPress())
        return;
    refreshTeam(currentTeam());
    const std::optional<double> price = trainingPrice(currentTeam(), attribute);
    if (!price)
        return;
    if (!Utils::checkCanDecrementCoinBal(*price))
    {
        askForTrainingCoins();
        return;
    }
    pendingTraining = attribute;
    trainPopup->show(trainingQuestion(attribute, *price));
}

// If the training fails, the price tells why: one that still exists means the coins fell short, so
// the shop is offered. Without a price there is nothing left to sell, and no dialog opens.
void HorseRaceHome::trainPropertyImp(Attribute attribute)
{
    const int team = currentTeam();
    const bool hasTrained = train(team, attribute);
    refreshTeam(team);
    if (hasTrained)
    {
        Utils::playEffect(EFFECT_UPGRADE);
        Utils::updateCoinBalanceDelayed(*this);
        pageOf(team).pulse(attribute);
    }
    else if (trainingPrice(team, attribute))
    {
        askForTrainingCoins();
    }
    Utils::saveUserData();
}

void HorseRaceHome::askForTrainingCoins()
{
    needCoinsPopup->show(text("do_you_want_to_get_more"));
}

void HorseRaceHome::offerCoolOff(double price)
{
    if (!Utils::checkCanDecrementCoinBal(price))
    {
        askForCoolOffCoins();
        return;
    }
    // The price is fixed when the question is shown. If 140 seconds are left it is about 14, and
    // that is charged even if the player agrees 20 seconds later, when a new offer would be about
    // 12.
    coolOffPrice = price;
    coolOffPopup->show(printed("Cool-Off team for %.0f00 coins?", price));
}

void HorseRaceHome::coolOffPurchase(int team, double price)
{
    // The cool-off may have run out while the player was thinking it over.
    if (!coolingOf(team, Utils::getDiffSeconds()))
        return;
    // On failure no coins were taken and the cool-off still runs.
    if (!buyOffCooling(team, price))
    {
        askForCoolOffCoins();
        return;
    }
    Utils::playEffect(EFFECT_UPGRADE);
    Utils::updateCoinBalanceDelayed(*this);
}

void HorseRaceHome::askForCoolOffCoins()
{
    needCoinsPopup->show(text("do_you_want_more_coins_for_dash", "Cooling-Off"));
}

void HorseRaceHome::offerMarket(bool hasHorse, bool hasJockey)
{
    // The id decides where a yes leads, so it is set before the popup shows. A team that lacks
    // both goes to the horse market first; only the text differs from that of a team that has its
    // jockey.
    acquirePopup->id = hasHorse ? POPUP_ACQUIRE_JOCKEY : POPUP_ACQUIRE_HORSE;
    if (hasHorse)
        acquirePopup->show(text("shop_acquire_jockey_step"));
    else
        acquirePopup->show(text(hasJockey ? "shop_acquire_horse_step" : "shop_acquire_team_step"));
}

void HorseRaceHome::gotoRaceSelect()
{
    if (!acceptPress(/*passesTutorial=*/true))
        return;
    rememberPage();

    const int team = currentTeam();
    const TeamNumbers numbers = Utils::getTeamNumbers(team);
    // The cool-off is tested before completeness, so a resting team gets the offer to end it even
    // if a horse or jockey is missing.
    if (const std::optional<Cooling> cooling = coolingOf(team, Utils::getDiffSeconds()))
    {
        offerCoolOff(cooling->price());
    }
    else if (!numbers.isComplete())
    {
        offerMarket(numbers.hasHorse(), numbers.hasJockey());
    }
    else
    {
        Utils::playEffect(EFFECT_HORSE_SOUND);
        Routes::raceSelect(numbers.horse, numbers.jockey, Utils::getRandomRaceTrackNum(), team);
    }
}

void HorseRaceHome::gotoHorseMarket()
{
    gotoMarket(Routes::horseMarket, Step::BuyHorse);
}

void HorseRaceHome::gotoJockeyMarket()
{
    gotoMarket(Routes::jockeyMarket, Step::BuyJockey);
}

// The argument to acceptPress() is true only while the guide asks for this very purchase: in step
// BuyHorse, the horse button passes true and the jockey button false.
void HorseRaceHome::gotoMarket(const Route<int>& market, Step step)
{
    if (!acceptPress(tutorialStep() == step))
        return;
    rememberPage();
    market(currentTeam());
}

void HorseRaceHome::gotoShop()
{
    if (!acceptPress())
        return;
    shopOverlay->open();
    reportShopButton();
}

void HorseRaceHome::goBack()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    // Leaving this way forgets the page, so the stable next opens on team 1.
    KEY_STABLE_PAGE.set(0);
    Routes::gameSelect();
}
