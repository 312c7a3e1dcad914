#pragma once

/// A short message that swoops onto the screen, stays a moment and removes itself:
///
///     add<Toast>({.at = Layout::screen().centre(), .color = Colours::BAD}, text("are_you_sure"));

#include "platform/scene/Label.h"

struct ToastStyle
{
    double startScale = 3;
    double fontSize = 20;
    /// Seconds before it appears.
    double wait = 0.3;
    /// A dark ribbon behind it, edged in its colour, keeps it apart from the texts that it lands on.
    bool hasRibbon = true;
};

class Toast : public engine::Label
{
public:
    explicit Toast(const std::string& message, ToastStyle style = {});
};
