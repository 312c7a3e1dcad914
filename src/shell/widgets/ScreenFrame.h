#pragma once

/// The surroundings of a menu screen: a background, a card with the title on its tab, and a pad below that carries
/// the back button and perhaps the shop button. A screen fills in what differs from the usual.

#include "platform/ui/Button.h"
#include "shell/Layout.h"
#include "shell/Style.h"

struct ScreenFrame
{
    /// What a screen may want to change later.
    struct Parts
    {
        engine::Sprite* background = nullptr;
        engine::Sprite* card = nullptr;
        engine::Button* backButton = nullptr;
        /// Null without `onShop`.
        engine::Button* shopButton = nullptr;
    };

    /// The places and sizes below are fractions of this.
    engine::Rect area = Layout::screen();
    /// Empty for a frame that lies over another.
    std::string background = Art::MENU_BACKGROUND;
    std::string card{};
    engine::Size cardSize{0.8984, 0.779};
    std::string title{};
    engine::Vec2 titleAt{0.182, 0.86};
    double padY = 0.1098;
    int padZ = 1;
    int buttonZ = 3;
    /// Nothing for no status bar.
    std::optional<int> statusBarZ = 1;
    /// Neither action is gated or clicks by itself.
    engine::Button::Callback onBack{};
    engine::Button::Callback onShop{};

    Parts addTo(engine::Node& screen) const;
};

/// The lettering of a gold title tab that is centred on `at` and begins at `tabLeft`.
engine::Label& addTabTitle(engine::Node& parent, const std::string& title, engine::Vec2 at, double tabLeft);
