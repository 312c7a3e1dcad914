#include "shell/widgets/Overlay.h"

#include "shell/Animations.h"
#include "shell/widgets/ScreenFrame.h"

using namespace engine;

Overlay::Overlay(int dimming, const std::string& panelImage, Size panelSize)
    : panel(add<Sprite>({.at = box.centre(), .size = box.part(panelSize.width, panelSize.height), .z = 1}, panelImage))
{
    Layout::addDimmer(*this, dimming);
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
    if (isVisible())
        gotoHome();
}
