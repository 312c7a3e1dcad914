#pragma once

/// Asks a new player for a name and registers it with the backend. It can't be dismissed: it goes when the backend
/// has answered with a user id and a fresh home screen takes over.

#include "platform/ui/TextField.h"
#include "shell/widgets/Dialog.h"

struct Reply;

class UserNamePopup : public Dialog
{
public:
    [[nodiscard]] static std::unique_ptr<UserNamePopup> getUserNamePopup();
    UserNamePopup();

    void gotoHome() override;

protected:
    engine::Claim onTouchBegan(const engine::Touch& /*touch*/) override { return engine::Claim::Swallow; }
    void onBackKey() override {}

private:
    void MenuCallback();
    void createNewUser(const std::string& name);
    void onHttpRequestCompleted(const Reply& reply);
    void showNotSaveError();
    void refuse(const char* messageKey, double startScale);

    engine::TextField& nameField;
    engine::Button& saveButton;
};
