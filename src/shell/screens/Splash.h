#pragma once

/// The maker's logo, with which every start and restart begins.

#include "shell/Screen.h"

class Splash : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    Splash();
    ~Splash() override;

protected:
    void build() override;
    void onBackKey() override;

private:
    /// By way of the loading screen.
    static void gotoHome();
};
