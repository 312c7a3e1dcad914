/*
 * Shows a race's runners as cards, each with a slip that takes a bet or a text that tells of one.
 * A press on a slip's bet button comes to `menuBet`, which places the bet on `race` and closes the
 * lanes that take no more. The end of the countdown, or a subclass's start button, leads to
 * `gotoGameResult1`, which hands the race as it then stands to the next scene.
 */
#include "betting/races/BetScreen.h"

#include "betting/races/BetSlip.h"
#include "betting/races/GameResult1.h"
#include "platform/actions/Actions.h"
#include "shell/DeviceServices.h"
#include "shell/Sound.h"
#include "shell/screens/Shop.h"
#include "shell/widgets/StatusBar.h"

#include <utility>

using namespace engine;

BetScreen::BetScreen(int tag, std::string analyticsName, BettingRace race, bool isReplay)
    : RaceCardScreen(tag, std::move(analyticsName)), isReplay(isReplay), race(std::move(race))
{
}

void BetScreen::addRace(bool withShopButton)
{
    shop = &addOverlay(Shop::CLOSED_Z, Shop::getNode(getTag()));
    Button::Callback onShop;
    if (withShopButton)
        onShop = [this] { gotoShop(); };
    const BetTerms& terms = race.getTerms();
    addRaceFrame(
        {terms.league(), race.getTrack()}, [this] { gotoGameMode(); }, onShop);

    cards =
        showRunners(race.getRunners(), {.level = terms.level, .hasFooter = true, .growsOnSmallFrame = terms.isOnline});
    for (int lane = 0; lane < LANE_COUNT; ++lane)
    {
        if (!isReplay && race.takesBetOn(lane))
            addSlip(lane);
        else
            disableRow(lane);
    }
}

void BetScreen::startCountdown(int seconds, POPUP_ID timeoutId)
{
    secondsLeft = seconds;
    StartCountdown& countdown = addCountdown();
    Popup& timeout = addPopup(timeoutId, 8);
    const auto updatePerSec = [this, &countdown, &timeout]
    {
        // The dialog is made beforehand but shown only if the time is up and the race can't start
        // for want of a bet.
        if (countdown.tick(secondsLeft) && !gotoGameResult1())
            timeout.show();
    };
    run(every(1, updatePerSec));
}

bool BetScreen::gotoGameResult1()
{
    // A replay may be watched without a bet, a live race may not.
    if (!isReplay && race.betCount() == 0)
        return false;
    Utils::playEffect(EFFECT_HORSE_SOUND);
    showScene(GameResult1::createScene(race));
    return true;
}

void BetScreen::addSlip(int lane)
{
    const BetSlip::Setup setup{.lane = lane,
                               .highestStakeIndex = race.getTerms().getMaxScrollIndex(),
                               .acceptPress = [this] { return acceptPress(true); },
                               .onBet = [this, lane](int stakeIndex) { menuBet(lane, stakeIndex); }};
    slips[lane] = &cards[lane]->add<BetSlip>({}, *cards[lane], setup);
}

void BetScreen::menuBet(int lane, int stakeIndex)
{
    // `admitsBet` comes first, so that a subclass can refuse before a stake is taken. If
    // `placeBet` fails, the slip stays as it was for another try.
    if (!admitsBet(lane) || !race.placeBet(lane, stakeIndex))
        return;
    DeviceServices::sendEvent("Bet button clicked", getAnalyticsName(), "", static_cast<long>(race.stakeOn(lane)));
    onBetPlaced();
    Utils::updateCoinBalanceDelayed(*this);
    // The lane just bet on is closed by now as well, so its slip goes in this loop too. Online,
    // the second bet also clears the slips of all the other lanes. Lanes without a slip have their
    // text already and are passed over.
    for (int other = 0; other < LANE_COUNT; ++other)
        if (slips[other] && !race.takesBetOn(other))
            disableRow(other);
}

void BetScreen::disableRow(int lane)
{
    // Empties the entry along with removing the node, so that no pointer to a removed slip is
    // left. `addRace` also comes here for lanes that never had one, which then just get the text.
    if (Node* slip = std::exchange(slips[lane], nullptr))
        slip->removeFromParent();
    showBetOn(*cards[lane], race.getRunners()[lane]);
}

void BetScreen::gotoShop()
{
    if (!acceptPress())
        return;
    shop->open();
    reportShopButton();
}

void BetScreen::onVideoSkipped()
{
    // Null until `addRace` has run.
    if (shop)
        shop->onVideoSkipped();
}

void BetScreen::gotoGameMode()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    // A replay that was opened from the results has the crowd's noise still going.
    Utils::endRaceBGM();
    if (race.getTerms().isOnline)
        Routes::gameMode();
    else
        Routes::stageSolo();
}

void BetScreen::onPopupConfirmed(POPUP_ID id)
{
    if (id == POPUP_NO_BETS_TIMEOUT_SOLO || id == POPUP_NO_BETS_TIMEOUT_ONLINE)
        gotoGameMode();
}
