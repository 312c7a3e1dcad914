#pragma once

/// Says that a team is ready, or for how long it still rests, over a bar that shrinks and turns from red to green.
/// The bar can be pressed. It is centred on its position.

#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "stable/Cooling.h"

class CoolOffDisplay : public engine::Node
{
public:
    struct Tags
    {
        int bar;
        int track;
        int status;
    };

    CoolOffDisplay(engine::Size barSize, engine::Button::Callback onPress);

    /// Those of the first team's display; the other teams' follow on.
    void setPartTags(Tags first, int team);
    void show(const std::optional<Cooling>& cooling);

private:
    engine::Button& track;
    engine::ProgressBar& bar;
    engine::Label& status;
};
