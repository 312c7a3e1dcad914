/*
 * Each visit builds the buttons and three hidden dialogs, then reads the saved keys to choose an
 * offer. The answer to a bonus or video dialog returns through `onPopupConfirmed`; by then the
 * popup has credited any coins and stored its times, so only the follow-up is left to do here. The
 * tutorial begins straight after building, unless a join bonus is pending, when it waits for the
 * claim. Button handlers go through `acceptPress` before they act.
 */
#include "shell/screens/HomeScene.h"

#include "backend/SynchronisedClock.h"
#include "data/Coins.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "shell/DeviceServices.h"
#include "shell/FreeCoins.h"
#include "shell/account/UserNamePopup.h"
#include "shell/widgets/Buttons.h"

using namespace engine;

namespace
{
constexpr int DAY_SECONDS = 86400;
constexpr int VIDEO_OFFER_INTERVAL = 6 * 3600;
/// With this much the player is not offered a video.
constexpr double COMFORTABLE_BALANCE = 100;
/// From this many days on the reminder comes daily instead of every other day.
constexpr int REGULAR_PLAYER_DAYS = 10;

constexpr double BUTTON_Y = 0.18;
constexpr int BONUS_Z = 6;

// The stored time is written when either button of the video dialog is pressed, so an offer put
// away with the back key is still due on the next visit. The gap has to exceed six hours: an
// answer at second 10000 blocks the offer up to and including second 31600.
bool isVideoOfferDue(double now)
{
    return FreeCoins::hasVideosLeftToday() && now - KEY_LAST_EARN_COINS_POPUP_TIME.get() > VIDEO_OFFER_INTERVAL &&
           !Utils::checkCanDecrementCoinBal(COMFORTABLE_BALANCE);
}
} // namespace

ScenePtr HomeScene::createScene()
{
    return makeScene<HomeScene>();
}

void HomeScene::build()
{
    const Rect& area = Layout::screen();
    noVideoPopup = &addPopup(POPUP_NO_VIDEO);
    settings = &addOverlay(7, Routes::settings());
    exitPopup = &addPopup(POPUP_EXIT, 8);

    Layout::addBackdrop(*this, "HomeScene/bg_intro1@2x.jpg");
    add<Sprite>({.at = area.at(0.5, 0.64), .size = Size{0.8273, 0.5664} * area.height(), .z = 1},
                "HomeScene/game_tittle_txt@2x.png");
    addStatusBar();
    addButtons();

    // Has to come before `makeOffer`, which may schedule a new reminder that this call would
    // otherwise cancel.
    DeviceServices::unscheduleAllLocalNotifications();
    makeOffer();
    // With the join bonus pending, two things would compete for the player, so `onPopupConfirmed`
    // starts the tutorial instead.
    if (!KEY_JOIN_BONUS_PENDING.get())
        startTutorial();
}

void HomeScene::onPopupConfirmed(POPUP_ID id)
{
    if (id == POPUP_JOIN_BONUS)
        startTutorial();
    else if (id == POPUP_DAILY_BONUS)
    {
        // Counted at the claim: the back key puts the offer away, and it comes back on every visit until then.
        KEY_DAYS_PLAYED.add(1);
    }
    else if (id == POPUP_EARN_COINS)
        FreeCoins::watchAds();
}

void HomeScene::onVideoSkipped()
{
    // Null until `build` has run.
    if (noVideoPopup)
        noVideoPopup->show();
}

void HomeScene::onBackKey()
{
    exitPopup->show();
}

void HomeScene::addButtons()
{
    const auto addButton = [this](const char* image, double x, double width, int z, void (HomeScene::*action)())
    {
        add<TintButton>({.at = Layout::screen().at(x, BUTTON_Y), .width = width, .z = z}, image, Tint{.opacity = 150},
                        std::bind_front(action, this));
    };
    // Play and settings get the upper layer, and they are the same two whose handlers pass
    // `passesTutorial`, so layer and handler have to change together.
    constexpr int UNDER_DIMMER = 2;
    constexpr int OVER_DIMMER = 5;
    const double small = Layout::roundButtonWidth();
    const double large = Layout::fit(0.1235 * Layout::screen().width());

    addButton("HomeScene/btt_play@2x.png", 0.5, large, OVER_DIMMER, &HomeScene::gotoGame);
    addButton("HomeScene/btt_leader_bord@2x.png", 0.31, small, UNDER_DIMMER, &HomeScene::gotoLeaderBoard);
    addButton("HomeScene/btt_settings@2x.png", 0.19, small, OVER_DIMMER, &HomeScene::gotoSettings);
    addButton("HomeScene/btt_credits@2x.png", 0.69, small, UNDER_DIMMER, &HomeScene::gotoCredits);
    addButton(Art::SHOP_BUTTON, 0.81, small, UNDER_DIMMER, &HomeScene::gotoShop);
}

void HomeScene::makeOffer()
{
    // Read from the same clock with which the popup stamps the stored times, so that the
    // differences make sense.
    const double now = Utils::getDiffSeconds();
    const int daysPlayed = KEY_DAYS_PLAYED.get();
    // Measured from the last claim, not from midnight: after a claim at 20:00 the next bonus is
    // due once it is past 20:00 the following day.
    const bool isNewDay = now - KEY_LAST_DAILY_BONUS_TIME.get() > DAY_SECONDS;
    if (isNewDay)
        KEY_VIDEOS_WATCHED_TODAY.set(0);

    // The first match wins. Claiming the join bonus also stamps the daily bonus time, so the two
    // don't follow each other within a day.
    if (!KEY_USER_REGISTERED.get())
    {
        addOverlay(7, UserNamePopup::getUserNamePopup()).show();
    }
    else if (KEY_JOIN_BONUS_PENDING.get())
    {
        offerBonus(POPUP_JOIN_BONUS, daysPlayed);
    }
    else if (isNewDay)
    {
        offerBonus(POPUP_DAILY_BONUS, daysPlayed);
    }
    else if (isVideoOfferDue(now))
    {
        addPopup(POPUP_EARN_COINS, BONUS_Z).show();
    }
}

void HomeScene::offerBonus(POPUP_ID id, int daysPlayed)
{
    addPopup(id, BONUS_Z).show();
    // `daysPlayed` was read before this bonus is claimed. With 9 the repeat is 172800 seconds,
    // with 10 it is 86400.
    const int repeatSeconds = daysPlayed >= REGULAR_PLAYER_DAYS ? DAY_SECONDS : 2 * DAY_SECONDS;
    DeviceServices::scheduleLocalNotification(DAY_SECONDS, text("daily_bonus_notification"), text("daily_bonus"), "",
                                              repeatSeconds, NOTIFY_DAILY_BONUS);
}

void HomeScene::startTutorial()
{
    // Both keys must still be pending. The arrow's target repeats the position of the play button
    // in `addButtons`, so moving the button means changing it here too.
    if (KEY_BET_TUTORIAL_PENDING.get() && KEY_RACE_TUTORIAL_PENDING.get())
        showTutorial("Tutorial/character_design_hi.png", GameConstants::TUTORIAL_TEXTS[0], {0.12, 0.36},
                     Tutorial::Side::Right)
            .pointAt(Layout::screen().at(0.5, BUTTON_Y), /*withDimmer=*/true);
}

void HomeScene::gotoGame()
{
    if (!acceptPress(/*passesTutorial=*/true))
        return;
    dismissTutorial();
    Routes::gameSelect();
}

void HomeScene::gotoLeaderBoard()
{
    if (acceptPress())
        Routes::leaderBoard();
}

void HomeScene::gotoSettings()
{
    if (acceptPress(/*passesTutorial=*/true))
        settings->show();
}

void HomeScene::gotoCredits()
{
    if (acceptPress())
        Routes::credits();
}

void HomeScene::gotoShop()
{
    // The tag tells the shop where its back button leads; the slot matters only to the markets,
    // hence 0.
    if (acceptPress())
        Routes::shop(TAG_HOME, 0);
}
