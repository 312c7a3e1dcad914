#pragma once

/// The six levels of offline betting, on a page for each league. A level that the balance or the stable doesn't allow
/// says what it needs.

#include "betting/stages/StageScreen.h"

class PageSlider;
class StageCard;

class StageSolo : public StageScreen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    StageSolo();

protected:
    void build() override;

private:
    StageCard& addLevel(int level, PageSlider& pages, bool isGuided);
    void gotoSoloPlay(int level);
};
