#pragma once

/// The kinds of button that recur. One that is only a picture is a plain `engine::Button`.

#include "platform/ui/Button.h"
#include "shell/widgets/SpriteButton.h"

#include <array>

/// A bar with a caption, a picture for being pressed, and a greyed look for being disabled.
class CaptionButton : public engine::Button
{
public:
    CaptionButton(const std::string& image, const std::string& pressedImage, const std::string& caption,
                  double fontSize, Callback action);

    void setCaption(const std::string& caption);
    /// Shows this picture with the caption while the button is disabled, in place of the greyed normal picture.
    void setDisabledImage(const std::string& image);

private:
    std::string caption;
    double fontSize;
    /// Normal, pressed and disabled, in that order.
    std::array<SpriteButton*, 3> faces{};
};

/// A picture that takes another tint while it is pressed.
class TintButton : public engine::Button
{
public:
    TintButton(const std::string& image, engine::Tint pressed, Callback action);
};

/// For an icon or a text that is too small for a finger: it can be pressed over `padding` more than its own size.
class PaddedButton : public engine::Button
{
public:
    PaddedButton(std::unique_ptr<Node> content, engine::Size padding, Callback action);
};

[[nodiscard]] std::unique_ptr<engine::Sprite> iconOfHeight(const std::string& image, double height);
