#pragma once

/// Who made the game, and a gift for the first visit.

#include "shell/Screen.h"

class Credits : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    Credits() : Screen(engine::NO_TAG, "Credits") {}

protected:
    void build() override;

private:
    void addRoles(const engine::Rect& box);
};
