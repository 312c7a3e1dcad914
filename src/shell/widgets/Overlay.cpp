/*
 * Puts the panel over a dimmer and toggles the whole node's visibility to open and close.
 */
#include "shell/widgets/Overlay.h"

#include "shell/Animations.h"
#include "shell/Tags.h"
#include "shell/widgets/ScreenFrame.h"

using namespace engine;

// `panel` is placed with the help of `box`, which must stay declared before it.
Overlay::Overlay(int dimming, const std::string& panelImage, Size panelSize)
    : panel(add<Sprite>({.at = box.centre(), .size = box.part(panelSize.width, panelSize.height), .z = 1}, panelImage))
{
    panel.setTag(TAG_POPUP_PANEL);
    Layout::addDimmer(*this, dimming).setTag(TAG_POPUP_DIMMER);
    setCascading(true);
    setGlobalZ(Layer::OVERLAY);
    setVisible(false);
}

void Overlay::addTitle(const std::string& title, Vec2 at)
{
    addTabTitle(*this, title, box.at(at.x, at.y), panel.getBox().left());
}

void Overlay::onEnter()
{
    setScale({1, 0});
    run(Utils::getPopupSeq(box.size));
}

void Overlay::onBackKey()
{
    // `gotoHome` is virtual, so a hidden overlay must not run it.
    if (isVisible())
        gotoHome();
}
