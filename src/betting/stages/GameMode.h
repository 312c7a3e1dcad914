#pragma once

/// The choice between offline and online betting, with a line that tells when online betting next opens.

#include "shell/Screen.h"

class GameMode : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    GameMode();

protected:
    void build() override;

private:
    struct Choice
    {
        const char* headingKey;
        const char* image;
        const char* noteKey;
        double x;
        int z;
    };

    /// Answers the note under the picture.
    engine::Label& addChoice(const Choice& choice, engine::Button::Callback action);
    void updatePerSec();
    void gotoStageSolo();
    void gotoStageGlobal();
    void goBack();

    /// The synchronised clock is read once; from then on the screen counts its own seconds.
    std::int64_t clockSeconds = 0;
    /// None before the first tick.
    std::int32_t eventNumber = 0;
    engine::Label* onlineStatus = nullptr;
};
