#pragma once

/// Says that a team is ready, or for how long it still rests, over a bar that shrinks and turns from red to green.
/// The bar can be pressed. It is centred on its position.

#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "stable/Cooling.h"

class CoolOffDisplay : public engine::Node
{
public:
    CoolOffDisplay(engine::Size barSize, engine::Button::Callback onPress);

    void show(const std::optional<Cooling>& cooling);

private:
    engine::Button& track;
    engine::ProgressBar& bar;
    engine::Label& status;
};
