/*
 * One class covers every standard dialog, told apart by its id: `wordingOf` supplies the texts and
 * `confirm` the effect. A pressed button reaches `MenuCallback`, which closes the dialog and
 * passes only the OK answer on. Confirming credits a gift or performs the dialog's own action,
 * then tells the owner, which does whatever depends on its screen. The owner is held by reference
 * and must outlive the popup.
 */
#include "shell/widgets/Popup.h"

#include "backend/Requests.h"
#include "backend/SynchronisedClock.h"
#include "data/Coins.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "platform/scene/Director.h"
#include "shell/DeviceServices.h"
#include "shell/FreeCoins.h"
#include "shell/Routes.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "shell/Tags.h"
#include "shell/widgets/StatusBar.h"

using namespace engine;
using namespace GameConstants;

namespace
{
struct Wording
{
    std::string title;
    /// Empty where the owner sets it before each showing.
    std::string message;
    std::string ok;
    /// Empty for a dialog with one button.
    std::string cancel{};
};

Wording notice(const char* title, const char* message, const char* ok = "ok")
{
    return {text(title), text(message), text(ok)};
}

// The amount in the message has to be the one `claimGift` returns for the same id. It is cut to a
// whole number for the text only.
Wording gift(const char* title, const char* message, double coins)
{
    return {text(title), text(message, static_cast<int>(coins)), text("claim")};
}

// The message is finished text, whereas the title and both captions are keys that are looked up
// here.
Wording question(const char* title, const char* ok, std::string message = {}, const char* cancel = "cancel")
{
    return {text(title), std::move(message), text(ok), text(cancel)};
}

Wording wordingOf(POPUP_ID id)
{
    switch (id)
    {
    case POPUP_NO_BETS:
        return notice("no_bets", "no_bet_bet_to_continue");
    case POPUP_NO_BETS_TIMEOUT_SOLO:
    case POPUP_NO_BETS_TIMEOUT_ONLINE:
        return notice("no_bets", "no_bet_try_next_race");
    case POPUP_NO_VIDEO:
        return notice("no_ads_popup_title", "no_ads_popup_fail_message");
    case POPUP_UPDATE:
        return notice("update", "new_version_is_released_please_update", "update");
    case POPUP_MAINTENANCE:
        return notice("maintenance", "please_wait_till_maintenance_is_over", "exit");
    case POPUP_JOIN_BONUS:
        return gift("join_bonus", "join_bonus_message", JOIN_BONUS);
    case POPUP_DAILY_BONUS:
        return gift("daily_bonus", "daily_bonus_message", DAILY_BONUS);
    case POPUP_CREDITS_GIFT:
        return gift("thank_you", "credits_popup_message", CREDITS_BONUS);
    case POPUP_TUTORIAL_GIFT:
        return gift("the_gift_title", "tutorial_completion_popup_message", TUTORIAL_COMPLETION_BONUS);
    case POPUP_EXIT:
        return question("exit", "exit", text("do_you_wish_to_exit_game"));
    case POPUP_EARN_COINS:
        return question("earn_coins_popup_title", "earn_coins_popup_button",
                        text("earn_coins_popup_message", FreeCoins::VIDEO_REWARD));
    case POPUP_CONNECTION_FAILED:
        return question("time_out", "try_again", text("failed_to_connect_with_server"), "exit");
    case POPUP_TRAIN:
        return question("train_team_for_race", "train_team_button");
    case POPUP_COOL_OFF:
        return {"COOL-OFF TEAM", {}, "COOL-OFF", text("cancel")};
    case POPUP_STABLE_NEED_COINS:
    case POPUP_JOCKEY_NEED_COINS:
    case POPUP_HORSE_NEED_COINS:
        return question("shop_not_enough_coins", "shop");
    case POPUP_ACQUIRE_HORSE:
    case POPUP_ACQUIRE_JOCKEY:
        return question("acquire_teams", "acquire");
    case POPUP_BUY_JOCKEY:
        return question("acquire_jockey", "acquire");
    case POPUP_BUY_HORSE:
        return question("acquire_horse", "acquire");
    }
    // An id without a case gets empty texts and, having no cancel caption, a single button.
    return {};
}

/// Marks the dialog's gift as taken and returns its coins; 0 for a dialog that gives none.
double claimGift(POPUP_ID id)
{
    switch (id)
    {
    // Both bonuses clear the join bonus and restart the daily wait, so a player who has just
    // joined waits a day for the first daily bonus.
    case POPUP_JOIN_BONUS:
    case POPUP_DAILY_BONUS:
        KEY_JOIN_BONUS_PENDING.set(false);
        KEY_LAST_DAILY_BONUS_TIME.set(Utils::getDiffSeconds());
        return id == POPUP_JOIN_BONUS ? JOIN_BONUS : DAILY_BONUS;
    case POPUP_CREDITS_GIFT:
        KEY_CREDITS_GIFT_PENDING.set(false);
        return CREDITS_BONUS;
    case POPUP_TUTORIAL_GIFT:
        KEY_TUTORIAL_GIFT_PENDING.set(false);
        return TUTORIAL_COMPLETION_BONUS;
    default:
        return 0;
    }
}
} // namespace

std::unique_ptr<Popup> Popup::getPopup(POPUP_ID id, PopupOwner& owner)
{
    return std::make_unique<Popup>(id, owner);
}

// The wording is fetched twice because the base class needs the title before the body can run.
Popup::Popup(POPUP_ID id, PopupOwner& owner)
    : Dialog(wordingOf(id).title), id(id), owner(owner),
      messageLabel(panel.add<Label>({.at = panel.at(0.5, 0.56)}, "", Fonts::REGULAR, Layout::fit(12)))
{
    const Wording wording = wordingOf(id);
    // The id doubles as the node's tag.
    setTag(id);
    messageLabel.setTag(TAG_POPUP_MESSAGE);
    messageLabel.setAlignment(Align::Centre);
    messageLabel.setMaxWidth(0.9 * panel.getSize().width);
    setMessage(wording.message);

    // The tag names the button and is also the answer handed to `MenuCallback`.
    const auto addAnswer = [this](const std::string& caption, double x, int buttonTag)
    { addButton(caption, x, [this, buttonTag] { MenuCallback(buttonTag); }).setTag(buttonTag); };
    // A lone button stands in the middle at 0.5; a pair stands at 0.35 and 0.65.
    const bool hasCancelButton = !wording.cancel.empty();
    if (hasCancelButton)
        addAnswer(wording.cancel, 0.35, TAG_POPUP_CANCEL);
    addAnswer(wording.ok, hasCancelButton ? 0.65 : 0.5, TAG_POPUP_OK);
}

void Popup::setMessage(const std::string& message)
{
    messageLabel.setText(message);
}

void Popup::show(const std::string& message)
{
    setMessage(message);
    show();
}

void Popup::MenuCallback(int buttonTag)
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    // The connection dialog stays up because both its answers leave the screen, by restarting or
    // by ending the game. The others close before the owner hears of the answer, so its reaction
    // doesn't start beneath an open dialog.
    if (id != POPUP_CONNECTION_FAILED)
        gotoHome();
    // Either answer starts the wait for the next video offer.
    if (id == POPUP_EARN_COINS)
        KEY_LAST_EARN_COINS_POPUP_TIME.set(Utils::getDiffSeconds());

    // Cancelling any other dialog has no effect beyond closing it, and the owner is not told.
    if (buttonTag == TAG_POPUP_OK)
        confirm();
    else if (id == POPUP_CONNECTION_FAILED)
        director().end();
}

void Popup::confirm()
{
    // The gift is marked as taken before its coins are added. A result above zero is also what
    // identifies a gift dialog below.
    const double coins = claimGift(id);
    if (coins > 0)
    {
        Utils::incrementCoinBal(coins);
        // The coins fly on the parent, so the popup must have been added to a screen that shows
        // the balance for them to appear.
        Utils::runCoinBlastAnim(*getParent());
    }
    else if (id == POPUP_CONNECTION_FAILED)
    {
        Utils::playEffect(EFFECT_BUTTON_CLICK);
        Routes::logo();
    }
    else if (id == POPUP_UPDATE)
    {
        DeviceServices::goToRatePage();
    }
    else if (id == POPUP_EXIT || id == POPUP_MAINTENANCE)
    {
        director().end();
    }

    // Reached for every confirmed dialog, including those already dealt with above.
    owner.onPopupConfirmed(id);
    // Comes last because the owner may change stored values in its callback, as the home screen
    // does with its count of days.
    if (coins > 0)
        Utils::saveUserData();
}
