#pragma once

/// The confirmation dialog. Its id decides its texts and what its buttons do: bonuses, quitting and restarting it
/// sees to itself, and its owner is told of every OK after the dialog has closed. It takes no touches beside its
/// buttons; the owner holds back its own controls.

#include "shell/widgets/Dialog.h"

enum POPUP_ID
{
    POPUP_NO_BETS = 7000,
    POPUP_JOIN_BONUS,
    POPUP_EXIT,
    POPUP_TRAIN,
    POPUP_COOL_OFF,
    POPUP_NO_BETS_TIMEOUT_SOLO,
    POPUP_NO_BETS_TIMEOUT_ONLINE,
    POPUP_DAILY_BONUS,
    POPUP_STABLE_NEED_COINS,
    POPUP_ACQUIRE_HORSE,
    POPUP_ACQUIRE_JOCKEY,
    POPUP_JOCKEY_NEED_COINS,
    POPUP_BUY_JOCKEY,
    POPUP_HORSE_NEED_COINS,
    POPUP_BUY_HORSE,
    POPUP_EARN_COINS,
    POPUP_NO_VIDEO,
    POPUP_CREDITS_GIFT,
    POPUP_TUTORIAL_GIFT,
    POPUP_CONNECTION_FAILED,
    POPUP_UPDATE,
    POPUP_MAINTENANCE
};

class PopupOwner
{
public:
    virtual void onPopupConfirmed(POPUP_ID /*id*/) {}

protected:
    ~PopupOwner() = default;
};

class Popup : public Dialog
{
public:
    [[nodiscard]] static std::unique_ptr<Popup> getPopup(POPUP_ID id, PopupOwner& owner);
    Popup(POPUP_ID id, PopupOwner& owner);

    void setMessage(const std::string& message);

    using Overlay::show;
    void show(const std::string& message);

    /// An owner may change it between showings. The texts and the node's tag stay those of the first id.
    POPUP_ID id;

private:
    void MenuCallback(int buttonTag);
    void confirm();

    PopupOwner& owner;
    engine::Label& messageLabel;
};
