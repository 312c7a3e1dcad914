#pragma once

/// A panel in the middle of a dimmed screen, laid out in `Layout::box()`. It is built hidden and springs up when it
/// comes on stage, so only one that is shown at once is seen to do so. The back key closes it, and still reaches
/// the screen.

#include "shell/Layout.h"

class Overlay : public engine::Node
{
public:
    void show() { setVisible(true); }

    /// Closes the overlay.
    virtual void gotoHome() { setVisible(false); }

protected:
    /// `panelSize` is in fractions of the box.
    Overlay(int dimming, const std::string& panelImage, engine::Size panelSize);

    /// The title on the panel's gold tab, centred on these fractions of the box.
    void addTitle(const std::string& title, engine::Vec2 at);

    void onEnter() override;
    void onBackKey() override;

    const engine::Rect box = Layout::box();
    engine::Sprite& panel;
};
