/*
 * Adds a menu screen's furniture straight to the screen's own node and returns pointers to the
 * parts that may be altered later.
 */
#include "shell/widgets/ScreenFrame.h"

using namespace engine;

ScreenFrame::Parts ScreenFrame::addTo(Node& screen) const
{
    const auto addButton = [&](const char* image, double x, const Button::Callback& action)
    {
        const Place place{.at = area.at(x, padY), .width = Layout::roundButtonWidth(area), .z = buttonZ};
        return action ? &screen.add<Button>(place, image, action) : nullptr;
    };

    // An empty name adds no picture and leaves the pointer null, as a missing action does for a
    // button below.
    Sprite* backdrop = background.empty() ? nullptr : &Layout::addBackdrop(screen, background);
    auto& cardImage =
        screen.add<Sprite>({.at = area.centre(), .size = area.part(cardSize.width, cardSize.height), .z = 1}, card);
    screen.add<Sprite>({.at = area.at(0.5, padY), .size = area.part(0.665, 0.05), .z = padZ},
                       "CommonUI/button_pad@2x.png");
    if (!title.empty())
        addTabTitle(screen, title, area.at(titleAt.x, titleAt.y), cardImage.getBox().left());
    return {backdrop, &cardImage, addButton(Art::BACK_BUTTON, 0.243, onBack),
            addButton(Art::SHOP_BUTTON, 0.757, onShop)};
}

Label& addTabTitle(Node& parent, const std::string& title, Vec2 at, double tabLeft)
{
    constexpr double LETTERED_SHARE = 0.8;
    auto& label = parent.add<Label>({.at = at, .z = 3, .color = Colours::TITLE}, title, Fonts::BOLD,
                                    Layout::fit(Fonts::TITLE_SIZE));
    // The text is centred on `at`, so twice the distance to the left edge is the whole tab: with
    // `at.x` 60 and `tabLeft` 10 the lettering may be 80 wide.
    label.setMaxWidth(2 * (at.x - tabLeft) * LETTERED_SHARE);
    return label;
}
