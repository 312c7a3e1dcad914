/*
 * Holds up to three faces as child nodes and shows one of them, depending on whether the button is
 * enabled and pressed. The touch handlers and setEnabled() change that state through setPressed(),
 * and arrange() then works out visibility, position and scale afresh. Changing a face or the size
 * ends in arrange() as well, so the faces follow the state at all times.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Sprite.h"

namespace engine
{
namespace
{

constexpr double PRESSED_SCALE = 0.93;
constexpr double TITLE_ROOM = 0.9;

} // namespace

Button::Button(std::unique_ptr<Node> face, Callback action) : action(std::move(action))
{
    setAnchor(Anchor::CENTRE);
    setCascading(true);
    // Node::setSize is named outright because Button::setSize ends in arrange(), which
    // dereferences normalFace, still null here. The size must be set before replaceFace(), which
    // gives it to the face.
    Node::setSize(face->getSize());
    replaceFace(normalFace, std::move(face));
}

Button::Button(const std::string& image, Callback action) : Button(std::make_unique<Sprite>(image), std::move(action))
{
}

Button::Button(const std::string& image, const std::string& pressedImage, Callback action)
    : Button(image, std::move(action))
{
    setPressedFace(std::make_unique<Sprite>(pressedImage));
}

void Button::setPressedFace(std::unique_ptr<Node> face)
{
    replaceFace(pressedFace, std::move(face));
}

void Button::setDisabledFace(std::unique_ptr<Node> face)
{
    replaceFace(disabledFace, std::move(face));
}

Label& Button::setTitle(const std::string& text, const std::string& font, double fontSize)
{
    if (title)
        title->removeFromParent();
    title = &add<Label>({.at = at(0.5, 0.5), .z = 1}, text, font, fontSize);
    title->setMaxWidth(getSize().width * TITLE_ROOM);
    return *title;
}

void Button::setSize(Size value)
{
    Node::setSize(value);
    for (Node* face : {normalFace, pressedFace, disabledFace})
        if (face)
            face->setSize(value);
    if (title)
    {
        title->setPosition(at(0.5, 0.5));
        title->setMaxWidth(value.width * TITLE_ROOM);
    }
    arrange();
}

void Button::setEnabled(bool value)
{
    enabled = value;
    // Also ends a press in progress: if the button is disabled under a finger, onTouchEnded()
    // finds it disabled and skips the action.
    setPressed(false);
}

Claim Button::onTouchBegan(const Touch& touch)
{
    if (!enabled || !getSceneBox().contains(touch.position))
        return Claim::None;
    setPressed(true);
    return Claim::Swallow;
}

bool Button::onTouchMoved(const Touch& touch)
{
    // Sliding off the button lifts it and sliding back presses it again, as long as the touch
    // lasts.
    setPressed(enabled && getSceneBox().contains(touch.position));
    return false;
}

void Button::onTouchEnded(const Touch& touch)
{
    // The button is put back at rest before the action runs, so the action may change its faces or
    // state without being overruled afterwards.
    setPressed(false);
    if (enabled && action && getSceneBox().contains(touch.position))
        action();
}

void Button::onTouchCancelled()
{
    setPressed(false);
}

void Button::replaceFace(Node*& face, std::unique_ptr<Node> replacement)
{
    if (face)
        face->removeFromParent();
    face = &adopt({.anchor = Anchor::CENTRE, .size = getSize()}, std::move(replacement));
    arrange();
}

void Button::setPressed(bool value)
{
    pressed = value;
    arrange();
}

void Button::arrange()
{
    // Disabled wins over pressed, and a state without a face of its own falls back on the normal
    // one.
    const Node* shown = normalFace;
    if (!enabled && disabledFace)
        shown = disabledFace;
    else if (pressed && pressedFace)
        shown = pressedFace;

    for (Node* face : {normalFace, pressedFace, disabledFace})
    {
        if (face)
        {
            face->setPosition(at(0.5, 0.5));
            face->setVisible(face == shown);
        }
    }
    // With a separate pressed face the normal one is hidden during a press, so the dip to 0.93 is
    // seen only without one.
    normalFace->setScale(pressed ? PRESSED_SCALE : 1);
}

} // namespace engine
