/*
 * Gives screens their shared behaviour: building on entry, the back key, overlays and the guide.
 * `onEnter` runs the subclass's `build`; if that calls `addFrame`, the frame's back action is kept
 * for `onBackKey`. Buttons that ask `acceptPress` are held back by the current visibility of the
 * overlays and the guide, so hiding those is enough to free them. Actions made by `clickingTo`
 * skip that check.
 */
#include "shell/Screen.h"

#include "platform/scene/Director.h"
#include "shell/DeviceServices.h"
#include "shell/Sound.h"
#include "shell/widgets/StatusBar.h"

using namespace engine;

Screen::Screen(int tag, std::string analyticsName) : analyticsName(std::move(analyticsName))
{
    setTag(tag);
}

Screen* Screen::running()
{
    // `makeScene` copies the screen's tag to its scene, so the scene's own tag finds the screen
    // among its children.
    const Scene* scene = director().getRunningScene();
    return scene ? dynamic_cast<Screen*>(scene->findChild(scene->getTag())) : nullptr;
}

bool Screen::isClickable(bool passesTutorial) const
{
    // `passesTutorial` lifts the guide's block alone. Entries are never taken out of `overlays`,
    // so an overlay must be hidden, not destroyed, while its screen lives.
    return std::ranges::none_of(overlays, &Node::isVisible) && (passesTutorial || !isTutorialShowing());
}

bool Screen::acceptPress(bool passesTutorial) const
{
    if (!isClickable(passesTutorial))
        return false;
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    return true;
}

Popup& Screen::addPopup(POPUP_ID id, int z)
{
    return addOverlay(z, Popup::getPopup(id, *this));
}

ScreenFrame::Parts Screen::addFrame(const ScreenFrame& frame)
{
    backAction = frame.onBack;
    const ScreenFrame::Parts parts = frame.addTo(*this);
    if (frame.statusBarZ)
        addStatusBar(*frame.statusBarZ);
    return parts;
}

void Screen::addStatusBar(int z)
{
    adopt({.z = z, .tag = TAG_STATUS_BAR}, StatusBar::getNode());
}

Tutorial& Screen::showTutorial(const std::string& character, const std::string& tip, Vec2 at, Tutorial::Side tipSide,
                               int z)
{
    dismissTutorial();
    tutorial = &adopt({.at = Layout::screen().at(at.x, at.y), .z = z}, Tutorial::getTutorial(character, tip, tipSide));
    return *tutorial;
}

void Screen::dismissTutorial()
{
    if (tutorial)
        tutorial->disappear();
}

void Screen::reportShopButton() const
{
    DeviceServices::sendEvent("Shop button clicked", analyticsName, "", 0);
}

void Screen::onBackKey()
{
    if (backAction)
        backAction();
}

void Screen::onEnter()
{
    build();
    if (!analyticsName.empty())
        DeviceServices::setScreenName(analyticsName);
}

std::function<void()> clickingTo(const Route<>& route)
{
    // Captured by reference: the route must outlive the button, so don't pass a temporary.
    return [&route]
    {
        Utils::playEffect(EFFECT_BUTTON_CLICK);
        route();
    };
}
