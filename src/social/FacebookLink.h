#pragma once

/// The Facebook button with its caption, and all that follows from pressing it: the login, the fetch of the player's
/// Facebook data, and the link of that account to the profile on the backend, which brings a returning player's
/// progress back. Whatever arrives after it has left the stage is dropped.

#include "platform/ui/Button.h"

struct FacebookData;
struct Reply;

class FacebookLink : public engine::Node
{
public:
    enum class Host
    {
        /// Links only a profile that has no Facebook id yet, and hides the button once it has served.
        LeaderBoard,
        /// Always links, and says so in the caption.
        Settings
    };

    /// The button is centred on the node's position, the caption `captionDrop` below it. The leaderboard is told
    /// when the friends can be asked for.
    FacebookLink(Host host, double buttonWidth, double captionDrop, std::function<void()> onFriendsKnown = {});

    /// Shows the button, ready to be pressed, over the text of this key.
    void offerLogin(const char* captionKey);
    void hideCaption() { caption.setVisible(false); }

    /// For a login that is already active.
    void fetchAndSaveFBData(bool isNewLogin);

protected:
    void onEnter() override;

private:
    void fbLogin();
    void onLoginResult();
    void onGraphReply(const std::string& reply, bool isNewLogin);
    void linkFaceBook();
    void onLinkReply(const Reply& reply, const FacebookData& account);
    void showFBLinked(bool isLinked);
    void showMergedProgress();

    Host host;
    std::function<void()> onFriendsKnown;
    engine::Button& button;
    engine::Label& caption;
};
