/*
 * Edits a line of UTF-8 text that is stored in the entry label itself. Typing and backspace each
 * copy that text, change the copy and pass it to show(), which updates the label, the placeholder
 * and the caret together.
 */
#include "platform/ui/TextField.h"

#include "platform/actions/Actions.h"
#include "platform/render/Utf8.h"
#include "platform/scene/ColorLayer.h"

namespace engine
{
namespace
{

constexpr double CARET_WIDTH = 0.07;
constexpr double BLINK_SECONDS = 0.5;

bool isPrintable(char32_t character)
{
    return character >= U' ' && character != U'\x7F' && character != REPLACEMENT_CHARACTER;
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
    // The caret of an empty field stands beside the placeholder, so it has to be placed again when
    // that text changes.
    show(getText());
}

bool TextField::onTextTyped(const std::string& text)
{
    std::string typed = getText();
    // Counts characters as the bytes that do not continue another: "é" has two bytes, one of them
    // a continuation, and so counts once.
    std::size_t characters = typed.size() - static_cast<std::size_t>(std::ranges::count_if(typed, continuesCharacter));
    for (std::string_view rest = text; !rest.empty() && characters < maxLength;)
    {
        const std::string_view from = rest;
        // takeCharacter() shortens `rest`, so the difference in size from `from` gives the bytes
        // to copy. Rejected characters are skipped without counting towards maxLength.
        if (isPrintable(takeCharacter(rest)))
        {
            typed += from.substr(0, from.size() - rest.size());
            ++characters;
        }
    }
    show(typed);
    return true;
}

bool TextField::onBackspace()
{
    std::string typed = getText();
    // Drops the continuation bytes and then the lead byte, so a whole character goes: "aé" loses
    // two bytes and leaves "a".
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
    // Without stopping the old blink, each keystroke would add another one toggling the same
    // caret. Restarting also keeps the caret visible for a full interval after typing.
    caret.stopActions();
    caret.run(every(BLINK_SECONDS, [this] { caret.setVisible(!caret.isVisible()); }));
}

} // namespace engine
