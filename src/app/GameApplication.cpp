#include "app/GameApplication.h"

#include "app/RouteBindings.h"
#include "data/Keys.h"
#include "platform/render/Images.h"
#include "platform/scene/Director.h"
#include "platform/system/Audio.h"
#include "platform/system/Files.h"
#include "shell/DeviceServices.h"
#include "shell/Routes.h"

namespace
{
constexpr int ANALYTICS_DISPATCH_SECONDS = 120;

constexpr engine::Size DESIGN_RESOLUTION{480, 320};
constexpr engine::Size SMALL_FRAME{480, 320};
constexpr engine::Size MEDIUM_FRAME{1024, 768};
constexpr engine::Size LARGE_FRAME{2048, 1536};

constexpr auto SEARCH_PATH = "iPhone";
constexpr auto SHEETS = {"RaceResult/horse_run_animation.plist", "RaceResult/coin_anim.plist",
                         "Splash/splash_anim.plist"};
constexpr auto PRELOADED_MUSIC = {"sounds/game_bg.mp3", "sounds/race_gallery.mp3"};
constexpr auto PRELOADED_EFFECTS = {"sounds/btt_click.mp3",       "sounds/fail.mp3",       "sounds/gratification.mp3",
                                    "sounds/h_sound_1.mp3",       "sounds/logo.mp3",       "sounds/race_lead.mp3",
                                    "sounds/race_start_bell.mp3", "sounds/race_start.mp3", "sounds/upgrade.mp3"};

double contentScaleFor(double frameHeight)
{
    const engine::Size reference = frameHeight > MEDIUM_FRAME.height  ? LARGE_FRAME
                                   : frameHeight > SMALL_FRAME.height ? MEDIUM_FRAME
                                                                      : SMALL_FRAME;
    return std::min(reference.height / DESIGN_RESOLUTION.height, reference.width / DESIGN_RESOLUTION.width);
}

void setUpView(engine::View& view)
{
    view.setDesignResolution(DESIGN_RESOLUTION);
    view.setContentScale(contentScaleFor(view.getFrameSize().height));
}

void preloadSounds()
{
    for (const char* music : PRELOADED_MUSIC)
        engine::audio().preloadMusic(music);
    for (const char* effect : PRELOADED_EFFECTS)
        engine::audio().preloadEffect(effect);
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
    engine::files().setSearchPath(SEARCH_PATH);
    KEY_MULTIPLAYER_FIRST_CONNECT.set(true);

    for (const char* sheet : SHEETS)
        engine::director().getImages().loadSheet(sheet);
    if (KEY_MUSIC_ON.get())
        preloadSounds();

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
