#pragma once

/// The one online league: its terms, and a play button that is live while betting is open and counts down to the next
/// window while it is not.

#include "betting/stages/StageScreen.h"

class StageCard;

class StageGlobal : public StageScreen
{
public:
    /// `runningEvent` is the next to be run at `clockSeconds`, from which the screen counts on by itself.
    [[nodiscard]] static ScenePtr createScene(std::int32_t runningEvent, std::int64_t clockSeconds);
    StageGlobal(std::int32_t runningEvent, std::int64_t clockSeconds);

protected:
    void build() override;

private:
    void updatePerSec();
    void gotoGlobalPlay();

    std::int32_t runningEvent;
    std::int64_t clockSeconds;
    StageCard* card = nullptr;
};
