#pragma once

/// The loading screen. Behind a tip and a turning loader it asks whether the server is up, whether this version is
/// current and what time it is, and then opens the home screen. A failure stops it with a dialog.

#include "shell/Screen.h"

struct Reply;

class Splash2 : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    Splash2() : Screen(TAG_SPLASH2) {}
    ~Splash2() override;

protected:
    void build() override;
    void onBackKey() override;

private:
    void addLoader();
    void addTip();

    void checkServerIsOn();
    void checkRecentVersion();
    void getGlobalUTCTime();
    void onServerReply(const Reply& reply);
    void onVersionReply(const Reply& reply);
    void calculateGlobalUTCTime(const Reply& reply);
    void gotoHome();

    void showProgress(int percent);
    void showConnectionFailure();

    engine::Label* progress = nullptr;
};
