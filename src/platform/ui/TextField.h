#pragma once

/// One line of text that the player types, centred on the node's position, with a blinking caret and a
/// placeholder while it is empty. The foremost visible field has the focus.

#include "platform/scene/Label.h"

namespace engine
{

class TextField : public Node
{
public:
    /// `maxLength` counts characters, not bytes.
    TextField(const std::string& font, double fontSize, std::size_t maxLength);

    void setPlaceholder(const std::string& text, Color color);

    /// Always valid UTF-8 without control characters.
    [[nodiscard]] const std::string& getText() const { return entry.getText(); }

protected:
    bool onTextTyped(const std::string& text) override;
    bool onBackspace() override;

private:
    void show(const std::string& text);

    std::size_t maxLength;
    Label& entry;
    Label& placeholder;
    Node& caret;
};

} // namespace engine
