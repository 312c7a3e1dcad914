/*
 * Fits the overlay with a small panel, a title whose width is limited, and buttons in one row.
 */
#include "shell/widgets/Dialog.h"

#include "shell/Style.h"

using namespace engine;

Dialog::Dialog(const std::string& title) : Overlay(150, "CommonUI/popup_small.png", {0.6137, 0.4876})
{
    // The title is a child of the panel and follows it. The buttons belong to the dialog and are
    // placed by the box, so moving the panel means adjusting `addButton` too.
    panel.setPosition(box.at(0.5, 0.4538));
    panel
        .add<Label>({.anchor = Anchor::LEFT, .at = panel.at(0.05, 0.931), .color = Colours::TITLE}, title, Fonts::BOLD,
                    Layout::fit(Fonts::TITLE_SIZE))
        .setMaxWidth(0.39 * panel.getSize().width);
}

Button& Dialog::addButton(const std::string& caption, double x, Button::Callback action)
{
    const Size size{0.2 * box.width(), 0.05 * box.width()};
    auto& button = add<Button>({.anchor = Anchor::TOP, .at = box.at(x, 0.305), .size = size, .z = 3},
                               "CommonUI/btt_pop_up@2x.png", "CommonUI/btt_pop_up_on@2x.png", std::move(action));
    button.setTitle(caption, Fonts::BOLD, Layout::fit(9));
    return button;
}
