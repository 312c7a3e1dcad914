#include "social/FacebookLink.h"

#include "backend/AccountMerge.h"
#include "backend/Player.h"
#include "backend/Requests.h"
#include "data/Text.h"
#include "platform/host/FacebookPlugin.h"
#include "platform/scene/Director.h"
#include "shell/DeviceServices.h"
#include "shell/Layout.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/Toast.h"

using namespace engine;

namespace
{
constexpr const char* PERMISSIONS = "public_profile,user_friends";
constexpr const char* GRAPH_PATH = "/me?fields=id,first_name,picture,friends";
} // namespace

FacebookLink::FacebookLink(Host host, double buttonWidth, double captionDrop, std::function<void()> onFriendsKnown)
    : host(host), onFriendsKnown(std::move(onFriendsKnown)),
      button(add<CaptionButton>({.width = buttonWidth, .hidden = true}, "CommonUI/btt_fb_login@2x.png",
                                "CommonUI/btt_fb_login_on@2x.png", "", 0, [this] { fbLogin(); })),
      caption(add<Label>({.at = {0, -captionDrop}, .hidden = true}, "", Fonts::REGULAR, Layout::fit(7)))
{
}

void FacebookLink::offerLogin(const char* captionKey)
{
    button.setVisible(true);
    button.setEnabled(true);
    caption.setVisible(true);
    caption.setText(text(captionKey));
}

void FacebookLink::fetchAndSaveFBData(bool isNewLogin)
{
    const auto onResult = [this, isNewLogin](int result, const std::string& reply)
    {
        if (result == FacebookPlugin::SUCCESS)
            onGraphReply(reply, isNewLogin);
    };
    facebook().requestGraph(GRAPH_PATH, FacebookPlugin::Method::GET, {}, whileOnStage(onResult));
}

void FacebookLink::onEnter()
{
    if (host != Host::Settings)
        return;
    offerLogin(Utils::isLoggedIn() ? "settings_login_success" : "settings_login");
    button.setEnabled(!Utils::isLoggedIn());
}

void FacebookLink::onExit()
{
    undoUnconfirmedLink();
}

void FacebookLink::fbLogin()
{
    button.setEnabled(false);
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    caption.setText(text("facebook_syncing"));

    if (!facebook().isLoggedIn())
    {
        DeviceServices::updateIsAppMovedToBackgroundBySelf(true);
        facebook().login(PERMISSIONS, whileOnStage([this](int, const std::string&) { onLoginResult(); }));
    }
    else if (host == Host::LeaderBoard)
    {
        button.setVisible(false);
    }
    else
    {
        fetchAndSaveFBData(true);
    }
}

void FacebookLink::onLoginResult()
{
    if (!facebook().isLoggedIn())
    {
        caption.setText(text("settings_login"));
        return;
    }
    button.setVisible(host == Host::Settings);
    fetchAndSaveFBData(true);
}

void FacebookLink::onGraphReply(const std::string& reply, bool isNewLogin)
{
    if (host == Host::LeaderBoard && (!isNewLogin || Utils::isLoggedIn()))
    {
        Player::fillInFBDataFromJSON(reply);
        onFriendsKnown();
        return;
    }
    dataBeforeLink = FacebookData::stored();
    if (Player::fillInFBDataFromJSON(reply))
        linkFaceBook();
    else
        showFBLinked(false);
}

void FacebookLink::linkFaceBook()
{
    Utils::sendRequest(host == Host::LeaderBoard ? REQ_LINK_FACEBOOK : REQ_LINK_FACEBOOK_SETTINGS,
                       whileOnStage([this](const Reply& reply) { onLinkReply(reply); }));
}

void FacebookLink::onLinkReply(const Reply& reply)
{
    if (!reply.isAccepted())
    {
        showFBLinked(false);
        return;
    }
    dataBeforeLink.reset();
    Utils::saveLinkedJSONData(reply.body);
    showFBLinked(true);

    const auto onSaved = [this](const Reply& saved)
    {
        if (saved.isAccepted())
            onFriendsKnown();
    };
    if (host == Host::LeaderBoard)
        Utils::sendRequest(REQ_SAVE_USER_DATA_FB, whileOnStage(onSaved));
    else
        Utils::saveUserData();
}

void FacebookLink::showFBLinked(bool isLinked)
{
    director().getRunningScene()->add<Toast>(
        {.at = Layout::screen().centre(), .color = isLinked ? Colours::GREEN : Colours::RED},
        text(isLinked ? "facebook_linked_success" : "facebook_linked_fail"),
        ToastStyle{.startScale = 2, .hasPlate = true});

    if (isLinked)
    {
        caption.setText(text("settings_login_success"));
        caption.setVisible(host == Host::Settings);
        return;
    }
    undoUnconfirmedLink();
    facebook().logout();
    offerLogin("settings_login");
}

void FacebookLink::undoUnconfirmedLink()
{
    if (dataBeforeLink)
        dataBeforeLink->save();
    dataBeforeLink.reset();
}
