/*
 * Keeps a caption centred, fitted and faded with its picture by passing each change of size or
 * opacity on to the label.
 */
#include "shell/widgets/SpriteButton.h"

#include "shell/Style.h"
#include "shell/Tags.h"

using namespace engine;

namespace
{
constexpr int labelOpacityFor(int opacity)
{
    // Multiplying first matters in whole numbers: 100 gives 75, while 3 / 4 alone would be 0.
    return opacity * 3 / 4;
}
} // namespace

std::unique_ptr<SpriteButton> SpriteButton::buttonWithAnimFrame(const std::string& image, const std::string& caption,
                                                                double fontSize)
{
    return std::make_unique<SpriteButton>(image, caption, fontSize);
}

SpriteButton::SpriteButton(const std::string& image, const std::string& caption, double fontSize)
    : Sprite(image), label(add<Label>({.at = at(0.5, 0.5), .tag = TAG_BUTTON_LABEL, .opacity = labelOpacityFor(OPAQUE)},
                                      caption, Fonts::BOLD, fontSize))
{
}

void SpriteButton::setSize(Size value)
{
    Sprite::setSize(value);
    label.setPosition(at(0.5, 0.5));
    label.setMaxWidth(0.9 * value.width);
}

void SpriteButton::setOpacity(int value)
{
    Sprite::setOpacity(value);
    // Works from what the picture now holds, and so replaces an opacity set through
    // `changeLabelOpacity`.
    label.setOpacity(labelOpacityFor(getOpacity()));
}
