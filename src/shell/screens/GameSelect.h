#pragma once

/// The choice between team racing and betting. While the tutorial lasts, only the mode it teaches can be chosen.

#include "shell/Screen.h"

class GameSelect : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    GameSelect() : Screen(TAG_GAME_SELECT, "GameSelect") {}

protected:
    void build() override;

private:
    /// With a tip, the guide points at this mode.
    void addMode(const char* poster, double x, const char* tip, engine::Button::Callback action);
    void gotoRace() { choose(Routes::stable, teachesRacing); }
    void gotoBet() { choose(Routes::gameMode, teachesBetting); }
    void choose(const Route<>& route, bool isTaught);

    bool teachesBetting = false;
    bool teachesRacing = false;
};
