#pragma once

/// Something to press, anchored at its centre. It shows one face at a time: normal, pressed or disabled.
/// A face is any node, mostly a sprite or a label; without a pressed face the normal one dips instead.
/// The action runs when a touch that began on the button is released on it.

#include "platform/scene/Label.h"

#include <functional>

namespace engine
{

class Button : public Node
{
public:
    using Callback = std::function<void()>;

    /// The button takes the size of its normal face.
    Button(std::unique_ptr<Node> face, Callback action);
    Button(const std::string& image, Callback action);
    Button(const std::string& image, const std::string& pressedImage, Callback action);

    /// Further faces, which are given the button's size.
    void setPressedFace(std::unique_ptr<Node> face);
    void setDisabledFace(std::unique_ptr<Node> face);

    [[nodiscard]] Node& getNormalFace() const { return *normalFace; }

    /// A caption centred over every face, which shrinks if it would not fit.
    Label& setTitle(const std::string& text, const std::string& font, double fontSize);

    /// Stretches the faces; the title keeps its size.
    void setSize(Size value) override;

    /// A disabled button lets touches through to what lies behind it.
    void setEnabled(bool value);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    bool onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    void replaceFace(Node*& face, std::unique_ptr<Node> replacement);
    void setPressed(bool value);
    void arrange();

    Callback action;
    Node* normalFace = nullptr;
    Node* pressedFace = nullptr;
    Node* disabledFace = nullptr;
    Label* title = nullptr;
    bool enabled = true;
    bool pressed = false;
};

} // namespace engine
