/*
 * Registers a new player under the name typed in. `MenuCallback` checks the length, then
 * `createNewUser` stores the name and sends the request while the button is disabled. A reply with
 * a user id stores the id and opens the home screen. Any other reply ends in `showNotSaveError`,
 * which shows a toast and frees the button for another try.
 */
#include "shell/account/UserNamePopup.h"

#include "backend/Replies.h"
#include "backend/Requests.h"
#include "data/Text.h"
#include "shell/Animations.h"
#include "shell/DeviceServices.h"
#include "shell/Routes.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "shell/widgets/Toast.h"

using namespace engine;

std::unique_ptr<UserNamePopup> UserNamePopup::getUserNamePopup()
{
    return std::make_unique<UserNamePopup>();
}

// Both members are references to children of the dialog's panel, so they have to be bound here,
// after the `Dialog` base has been built.
UserNamePopup::UserNamePopup()
    : Dialog(text("user_name")), nameField(panel.add<TextField>({.at = panel.at(0.5, 0.416), .z = 1}, Fonts::BOLD,
                                                                Layout::fit(11), GameConstants::NAME_LENGTH)),
      saveButton(addButton(text("save"), 0.5, [this] { MenuCallback(); }))
{
    panel.add<Sprite>({.at = nameField.getPosition(), .size = panel.getSize().part(0.84, 0.17)},
                      "CommonUI/name_field.png");
    panel.add<Label>({.at = panel.at(0.5, 0.755)}, text("user_name_popup_message"), Fonts::REGULAR, Layout::fit(11));
    nameField.setPlaceholder(text("enter_user_name"), {122, 134, 162});
}

void UserNamePopup::gotoHome()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::home();
}

void UserNamePopup::MenuCallback()
{
    // `size` counts bytes, so a letter that takes several bytes counts more than once.
    if (nameField.getText().size() < GameConstants::SHORTEST_NAME)
    {
        refuse("user_name_invalid_message", 3);
        return;
    }
    createNewUser(nameField.getText());
    // Stays disabled until the reply comes, so that a second press can't register the player
    // twice.
    saveButton.setEnabled(false);
    saveButton.run(Utils::getPulse());
}

void UserNamePopup::createNewUser(const std::string& name)
{
    // The request is given no name as an argument, so the name is stored before it is sent.
    KEY_USER_NAME.set(name);
    Utils::sendRequest(REQ_CREATE_USER, whileOnStage([this](const Reply& reply) { onHttpRequestCompleted(reply); }));
}

void UserNamePopup::onHttpRequestCompleted(const Reply& reply)
{
    // An empty id stands for both a failed request and an accepted reply without an id, so one
    // test covers the two.
    const std::string userId = reply.isAccepted() ? Utils::getUserID(reply.body) : "";
    if (userId.empty())
    {
        showNotSaveError();
        return;
    }
    // Stored before `gotoHome`, so that the new home screen already finds a registered player.
    KEY_USER_ID.set(userId);
    KEY_USER_REGISTERED.set(true);
    gotoHome();
    DeviceServices::hideSystemUI();
    Utils::saveUserData();
}

void UserNamePopup::showNotSaveError()
{
    refuse("user_name_not_saved_to_server_message", 2);
    // The pulse may be stopped halfway, so scale and opacity are put back by hand.
    saveButton.stopActions();
    saveButton.setScale(1);
    saveButton.setOpacity(OPAQUE);
    saveButton.setEnabled(true);
}

void UserNamePopup::refuse(const char* messageKey, double startScale)
{
    KEY_USER_REGISTERED.set(false);
    add<Toast>({.at = box.centre(), .color = Colours::BAD}, text(messageKey),
               ToastStyle{.startScale = startScale, .fontSize = Layout::fit(10)});
}
