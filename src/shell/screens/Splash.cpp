/*
 * Fades the logo in over 0.8 seconds with its sound while the images are preloaded, and 1.6
 * seconds after building cross-fades to the loading screen.
 */
#include "shell/screens/Splash.h"

#include "platform/actions/Actions.h"
#include "platform/render/Images.h"
#include "platform/scene/Director.h"
#include "shell/Preloading.h"
#include "shell/Sound.h"

using namespace engine;

namespace
{
constexpr auto LOGO = "Splash/kestrova_game2.png";
} // namespace

ScenePtr Splash::createScene()
{
    return makeScene<Splash>();
}

Splash::Splash() : Screen(TAG_SPLASH)
{
    Utils::stopBGM();
}

Splash::~Splash()
{
    // Gives up the logo's image with the screen.
    director().getImages().release(LOGO);
}

void Splash::build()
{
    Sprite& logo = Layout::addBackdrop(*this, LOGO);
    // Starts from invisible, so that the fade has something to do.
    logo.setOpacity(0);
    logo.run(fadeIn(0.8));
    Utils::playEffect(EFFECT_LOGO);

    director().getImages().preload(LOGO);
    preloadImages();
    run(after(1.6, gotoHome));
}

void Splash::gotoHome()
{
    Routes::loading.by(Transition::crossFade(1.2));
}

void Splash::onBackKey()
{
    director().end();
}
