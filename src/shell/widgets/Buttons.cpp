/*
 * Gives the base button a complete face for each state, so that pressing or disabling swaps faces
 * instead of changing one. The button owns its faces; `CaptionButton` also keeps plain pointers to
 * them, because a new caption has to reach all three. Whoever replaces a face must therefore renew
 * its pointer.
 */
#include "shell/widgets/Buttons.h"

#include "shell/Style.h"

using namespace engine;

namespace
{
// Half the padding lands on each side: content of 20 by 10 with padding of 6 by 6 gives a face of
// 26 by 16, with 3 around it.
std::unique_ptr<Node> padded(std::unique_ptr<Node> content, Size padding)
{
    auto face = std::make_unique<Node>();
    face->setSize({content->getSize().width + padding.width, content->getSize().height + padding.height});
    face->adopt({.anchor = Anchor::CENTRE, .at = face->at(0.5, 0.5)}, std::move(content));
    return face;
}
} // namespace

CaptionButton::CaptionButton(const std::string& image, const std::string& pressedImage, const std::string& caption,
                             double fontSize, Callback action)
    : Button(SpriteButton::buttonWithAnimFrame(image, caption, fontSize), std::move(action)), caption(caption),
      fontSize(fontSize)
{
    auto pressed = SpriteButton::buttonWithAnimFrame(pressedImage, caption, fontSize);
    auto disabled = SpriteButton::buttonWithAnimFrame(image, caption, fontSize);
    disabled->setColor(Colours::DISABLED);
    disabled->setOpacity(220);
    disabled->changeLabelOpacity(120);

    // Taken before the moves below, after which `pressed` and `disabled` are null. The cast holds
    // because the constructor passed a `SpriteButton` to the base as the normal face.
    faces = {static_cast<SpriteButton*>(&getNormalFace()), pressed.get(), disabled.get()};
    setPressedFace(std::move(pressed));
    setDisabledFace(std::move(disabled));
}

void CaptionButton::setCaption(const std::string& newCaption)
{
    caption = newCaption;
    for (SpriteButton* face : faces)
        face->changeLabel(caption);
}

void CaptionButton::setDisabledImage(const std::string& image)
{
    auto disabled = SpriteButton::buttonWithAnimFrame(image, caption, fontSize);
    // Without this `setCaption` would go on writing to the face that is being replaced.
    faces.back() = disabled.get();
    setDisabledFace(std::move(disabled));
}

TintButton::TintButton(const std::string& image, Tint pressed, Callback action) : Button(image, std::move(action))
{
    auto face = SpriteButton::buttonWithAnimFrame(image);
    face->setColor(pressed.color);
    face->setOpacity(pressed.opacity);
    setPressedFace(std::move(face));
}

PaddedButton::PaddedButton(std::unique_ptr<Node> content, Size padding, Callback action)
    : Button(padded(std::move(content), padding), std::move(action))
{
}

std::unique_ptr<Sprite> iconOfHeight(const std::string& image, double height)
{
    auto icon = std::make_unique<Sprite>(image);
    // Scales both sides by one factor, so the proportions stay: a picture of 40 by 80 at height 20
    // becomes 10 by 20. The picture's own height must not be zero.
    icon->setSize(icon->getSize() * (height / icon->getSize().height));
    return icon;
}
