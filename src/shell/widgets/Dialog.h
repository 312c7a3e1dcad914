#pragma once

/// The small overlay that asks the player something: a title on its panel and buttons along its foot.

#include "platform/ui/Button.h"
#include "shell/widgets/Overlay.h"

class Dialog : public Overlay
{
protected:
    explicit Dialog(const std::string& title);

    /// `x` is a fraction of the box.
    engine::Button& addButton(const std::string& caption, double x, engine::Button::Callback action);
};
