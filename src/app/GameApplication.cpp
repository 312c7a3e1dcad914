#include "app/GameApplication.h"

#include "app/RouteBindings.h"
#include "data/Keys.h"
#include "platform/render/Images.h"
#include "platform/scene/Director.h"
#include "platform/system/Audio.h"
#include "platform/system/Files.h"
#include "shell/DeviceServices.h"
#include "shell/Routes.h"
#include "shell/Sound.h"

using namespace GameConstants;

namespace
{
constexpr int ANALYTICS_DISPATCH_SECONDS = 120;

/// The width of window in which the panels show all their pixels.
constexpr double FULL_DETAIL_WIDTH = 1440;

constexpr auto SEARCH_PATH = "iPhone";
constexpr auto SHEETS = {"RaceResult/horse_run_animation.plist", "RaceResult/coin_anim.plist",
                         "Splash/splash_anim.plist"};

double contentScaleFor(double frameHeight)
{
    const Resolution reference = frameHeight > MEDIUM_RESOLUTION_SIZE.height  ? LARGE_RESOLUTION_SIZE
                                 : frameHeight > SMALL_RESOLUTION_SIZE.height ? MEDIUM_RESOLUTION_SIZE
                                                                              : SMALL_RESOLUTION_SIZE;
    return std::min(reference.height / DESIGN_RESOLUTION_SIZE.height, reference.width / DESIGN_RESOLUTION_SIZE.width);
}

void setUpView(engine::View& view)
{
    view.setDesignResolution({DESIGN_RESOLUTION_SIZE.width, DESIGN_RESOLUTION_SIZE.height});
    view.setContentScale(contentScaleFor(view.getFrameSize().height));
}
} // namespace

GameApplication* GameApplication::getInstance()
{
    static GameApplication instance;
    return &instance;
}

engine::ContextAttributes GameApplication::getContextAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::applicationDidFinishLaunching()
{
    DeviceServices::setDispatchInterval(ANALYTICS_DISPATCH_SECONDS);
    DeviceServices::setScreenName("GameApplication");

    setUpView(engine::director().getView());
    engine::director().getImages().fitDetail(engine::director().getView().getFrameSize().width, FULL_DETAIL_WIDTH);
    engine::files().setSearchPath(SEARCH_PATH);
    KEY_MULTIPLAYER_FIRST_CONNECT.set(true);

    for (const char* sheet : SHEETS)
        engine::director().getImages().loadSheet(sheet);
    if (KEY_MUSIC_ON.get())
        Utils::preloadSounds();

    bindRoutes();
    Routes::logo.by(engine::Transition::none());
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    engine::director().pause();
    engine::audio().pauseAll();
}

void GameApplication::applicationWillEnterForeground()
{
    engine::director().resume();
    engine::audio().resumeAll();
}
