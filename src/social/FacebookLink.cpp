/*
 * Takes the player from the login button to a linked account. A press logs in where needed, then
 * asks Facebook for the profile, whose reply is written to the store. For a new link the backend
 * is asked next, and only its consent makes the stored id last and merges in an earlier profile.
 * The host decides which texts and requests are used and whether the friends are reported. The
 * stored Facebook data is shared by all these steps, so the order in which they read and restore
 * it matters.
 */
#include "social/FacebookLink.h"

#include "backend/AccountMerge.h"
#include "backend/FacebookData.h"
#include "backend/Player.h"
#include "backend/Requests.h"
#include "data/Text.h"
#include "platform/host/FacebookPlugin.h"
#include "platform/scene/Director.h"
#include "shell/DeviceServices.h"
#include "shell/Layout.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/Toast.h"

using namespace engine;

namespace
{
constexpr const char* PERMISSIONS = "public_profile,user_friends";
constexpr const char* GRAPH_PATH = "/me?fields=id,first_name,picture,friends";

constexpr int TAG_LEADERBOARD_LOGIN_BUTTON = -138;
constexpr int TAG_LEADERBOARD_LOGIN_TEXT = -137;
constexpr int TAG_SETTINGS_LOGIN_BUTTON = 100;
constexpr int TAG_SETTINGS_LOGIN_TEXT = 104;
/// When the outcome's message has landed.
constexpr double TOAST_ARRIVAL_SECONDS = 1.1;

/// What a merge can change that the status bar shows.
struct Progress
{
    double coins;
    std::int32_t experience;
    std::int32_t trophies;

    // Taken before and after a merge, so that comparing the two tells whether the status bar needs
    // to move.
    static Progress stored() { return {KEY_COIN_BALANCE.get(), KEY_EXPERIENCE.get(), KEY_TROPHIES.get()}; }
    bool operator==(const Progress&) const = default;
};
} // namespace

FacebookLink::FacebookLink(Host host, double buttonWidth, double captionDrop, std::function<void()> onFriendsKnown)
    : host(host), onFriendsKnown(std::move(onFriendsKnown)),
      button(add<CaptionButton>({.width = buttonWidth, .hidden = true}, "CommonUI/btt_fb_login@2x.png",
                                "CommonUI/btt_fb_login_on@2x.png", "", 0, [this] { fbLogin(); })),
      caption(add<Label>({.at = {0, -captionDrop}, .hidden = true}, "", Fonts::REGULAR, Layout::fit(8.5)))
{
    button.setTag(host == Host::LeaderBoard ? TAG_LEADERBOARD_LOGIN_BUTTON : TAG_SETTINGS_LOGIN_BUTTON);
    caption.setTag(host == Host::LeaderBoard ? TAG_LEADERBOARD_LOGIN_TEXT : TAG_SETTINGS_LOGIN_TEXT);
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
    // Has to follow `offerLogin`, which enables the button; a linked player sees it but cannot
    // press it.
    button.setEnabled(!Utils::isLoggedIn());
}

void FacebookLink::fbLogin()
{
    // Disabled at once, so a second press cannot start another login while this one is under way.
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
    // The plugin's own state decides, not the result passed to the callback, so a cancelled login
    // and a failed one are treated alike.
    if (!facebook().isLoggedIn())
    {
        caption.setText(text("settings_login"));
        return;
    }
    button.setVisible(host == Host::Settings);
    fetchAndSaveFBData(true);
}

// A stored id means "linked" and shuts the button for good. So a profile's first id is kept only once the backend has
// agreed, however the player leaves the screen, or the game, before that.
void FacebookLink::onGraphReply(const std::string& reply, bool isNewLogin)
{
    // Both must be read before the reply is taken in, because that overwrites the stored data, the
    // id included.
    const FacebookData before = FacebookData::stored();
    const bool wasLinked = Utils::isLoggedIn();
    const bool isUsable = Player::fillInFBDataFromJSON(reply);

    // An existing link, or a fetch without a new login, needs no request to the backend here; the
    // list only has to learn of the friends.
    if (host == Host::LeaderBoard && (wasLinked || !isNewLogin))
    {
        // The fetch has stored an id, which would count as a link, so the earlier one is put back.
        if (!wasLinked)
            KEY_FACEBOOK_ID.set(before.id);
        onFriendsKnown();
    }
    else if (isUsable)
    {
        // The order matters: the request takes the new account from the store, and only then is
        // the store put back to wait for the answer.
        linkFaceBook();
        before.save();
    }
    else
    {
        showFBLinked(false);
    }
}

void FacebookLink::linkFaceBook()
{
    // The account travels with the callback, since the store no longer holds it when the answer
    // arrives.
    const auto onReply = [this, account = FacebookData::stored()](const Reply& reply) { onLinkReply(reply, account); };
    Utils::sendRequest(host == Host::LeaderBoard ? REQ_LINK_FACEBOOK : REQ_LINK_FACEBOOK_SETTINGS,
                       whileOnStage(onReply));
}

void FacebookLink::onLinkReply(const Reply& reply, const FacebookData& account)
{
    if (!reply.isAccepted())
    {
        showFBLinked(false);
        return;
    }
    // The leaderboard has both hosts' buttons, and each can bring the same earlier profile.
    const Progress before = Progress::stored();
    if (KEY_FACEBOOK_ID.get() != account.id)
        Utils::saveLinkedJSONData(reply.body);
    // Comes after the comparison above; saved earlier, it would make the ids equal and the merge
    // would be skipped.
    account.save();
    showFBLinked(true);
    if (Progress::stored() != before)
        showMergedProgress();

    const auto onSaved = [this](const Reply& saved)
    {
        if (saved.isAccepted())
            onFriendsKnown();
    };
    // The leaderboard reports the friends only once the save has been accepted; the settings save
    // without such a report.
    if (host == Host::LeaderBoard)
        Utils::sendRequest(REQ_SAVE_USER_DATA_FB, whileOnStage(onSaved));
    else
        Utils::saveUserData();
}

// The status bar was built before the merge, and would go on showing what the player had on this device alone.
void FacebookLink::showMergedProgress()
{
    if (Screen* screen = Screen::running())
    {
        // The count starts as the toast lands: its default wait of 0.3 and arrival of 0.8 seconds
        // make 1.1.
        Utils::updateCoinBalanceDelayed(*screen, TOAST_ARRIVAL_SECONDS);
        Utils::updateExperienceDelayed(*screen, TOAST_ARRIVAL_SECONDS);
        Utils::updateTrophyDelayed(*screen, TOAST_ARRIVAL_SECONDS);
    }
}

void FacebookLink::showFBLinked(bool isLinked)
{
    // Added to the running scene and not to this node, so the message is centred on the screen and
    // does not depend on this node's place.
    director().getRunningScene()->add<Toast>(
        {.at = Layout::screen().centre(), .color = isLinked ? Colours::GOOD : Colours::BAD},
        text(isLinked ? "facebook_linked_success" : "facebook_linked_fail"), ToastStyle{.startScale = 2});

    if (isLinked)
    {
        caption.setText(text("settings_login_success"));
        caption.setVisible(host == Host::Settings);
        return;
    }
    // Ends the Facebook session as well, so that the next press goes through the login again
    // instead of finding one still open.
    facebook().logout();
    offerLogin("settings_login");
}
