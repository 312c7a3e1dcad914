#include "platform/ui/TextField.h"

#include "platform/actions/Actions.h"
#include "platform/scene/ColorLayer.h"

#include <bit>

namespace engine
{
namespace
{

constexpr double CARET_WIDTH = 0.07;
constexpr double BLINK_SECONDS = 0.5;

bool continuesCharacter(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

/// The length in bytes of the printable character that `text` starts with, or 0 if it starts with none.
std::size_t printableLength(std::string_view text)
{
    const auto first = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(first));
    if (length == 0)
        return first >= ' ' && first <= '~' ? 1 : 0;
    const bool isWhole = length >= 2 && length <= 4 && length <= text.size() &&
                         std::ranges::all_of(text.substr(1, length - 1), continuesCharacter);
    return isWhole ? length : 0;
}

} // namespace

TextField::TextField(const std::string& font, double fontSize, std::size_t maxLength)
    : maxLength(maxLength), entry(add<Label>({}, "", font, fontSize)), placeholder(add<Label>({}, "", font, fontSize)),
      caret(add<ColorLayer>({.size = {fontSize * CARET_WIDTH, fontSize}}))
{
    setCascading(true);
    show("");
}

void TextField::setPlaceholder(const std::string& text, Color color)
{
    placeholder.setText(text);
    placeholder.setColor(color);
    show(getText());
}

bool TextField::onTextTyped(const std::string& text)
{
    std::string typed = getText();
    std::size_t characters = typed.size() - static_cast<std::size_t>(std::ranges::count_if(typed, continuesCharacter));
    for (std::string_view rest = text; !rest.empty() && characters < maxLength;)
    {
        const std::size_t length = printableLength(rest);
        typed += rest.substr(0, length);
        characters += length > 0 ? 1 : 0;
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    show(typed);
    return true;
}

bool TextField::onBackspace()
{
    std::string typed = getText();
    while (!typed.empty() && continuesCharacter(typed.back()))
        typed.pop_back();
    if (!typed.empty())
        typed.pop_back();
    show(typed);
    return true;
}

void TextField::show(const std::string& text)
{
    entry.setText(text);
    placeholder.setVisible(text.empty());

    const double gap = caret.getSize().width * 1.5;
    caret.setPosition({text.empty() ? placeholder.getBox().left() - gap : entry.getBox().right() + gap, 0});
    caret.setVisible(true);
    caret.stopActions();
    caret.run(every(BLINK_SECONDS, [this] { caret.setVisible(!caret.isVisible()); }));
}

} // namespace engine
