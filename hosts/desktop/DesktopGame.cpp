/*
 * Runs the game in an SDL window, one runFrame() at a time: wait until the frame is due, pass
 * SDL's events on, step the director, then draw. Mouse and key events go to the director's input,
 * while window events go to the application as moves to and from the background. Whether the game
 * is in the background is read from director.isPaused() and not stored here.
 */
#include "hosts/desktop/DesktopGame.h"

#include "hosts/common/DeviceFacts.h"
#include "hosts/desktop/DesktopIdentity.h"
#include "platform/host/Application.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

namespace
{
constexpr int BACKGROUND_WAIT_MILLISECONDS = 250;
} // namespace

// Members are built in the order the header declares them, and that order matters: the System
// comes before the services, which fill in its build settings, and the window before the director,
// which takes its renderer. Destruction runs the other way, so the director goes before the
// window.
DesktopGame::DesktopGame(engine::Application& application, const DesktopOptions& options)
    : application(application), phone(options.dataDirectory), facebook(desktopIdentity),
      system({.dataDirectory = options.dataDirectory, .phone = &phone, .facebook = &facebook}),
      services(options.dataDirectory), window(application, options.size, options.isFullscreen),
      director(window.makeRenderer(), /*decodesAhead=*/true), pacer(application.getFrameInterval())
{
    application.applicationDidFinishLaunching();
    reportDeviceFacts(localCountry());
    // The time spent launching must not count as part of the first frame.
    pacer.restart();
}

void DesktopGame::runFrame()
{
    if (director.isPaused())
    {
        // Given no event to fill, SDL leaves what has come in the queue for the loop below. The
        // timeout keeps director.step() being called while nothing happens, and the restart keeps
        // the wait out of the measured seconds.
        SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MILLISECONDS);
        pacer.restart();
    }
    const double seconds = pacer.waitForFrame();

    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
    director.step(seconds);

    // Asked again, because an event handled above may have changed it.
    if (!director.isPaused())
    {
        director.draw();
        director.getRenderer().present();
    }
}

void DesktopGame::handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        director.end();
        break;
    case SDL_WINDOWEVENT:
        if (const auto change = event.window.event; change == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true);
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 change == SDL_WINDOWEVENT_SHOWN)
            setInBackground(false);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        handleKeyboard(event);
        break;
    default:
        handleMouse(event);
    }
}

/// SDL reports a finger as the left button too.
void DesktopGame::handleMouse(const SDL_Event& event)
{
    engine::Input& input = director.getInput();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        input.touchBegan(inScene(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        input.touchEnded(inScene(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEMOTION)
        input.touchMoved(inScene(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        input.wheel(inScene(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
}

// Backspace acts on the press, so holding the key repeats it. Escape acts on the release and
// closes a showing video first; the game gets the back key only when closeVideo() found none.
void DesktopGame::handleKeyboard(const SDL_Event& event)
{
    engine::Input& input = director.getInput();
    if (event.type == SDL_TEXTINPUT)
        input.typeText(event.text.text);
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE)
        input.backspace();
    else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE && !phone.closeVideo())
        input.backKey();
}

void DesktopGame::setInBackground(bool isInBackground)
{
    // SDL can report one change with several events, such as shown and restored, and the
    // application should hear of it once.
    if (isInBackground == director.isPaused())
        return;
    if (isInBackground)
        application.applicationDidEnterBackground();
    else
        application.applicationWillEnterForeground();
}

engine::Vec2 DesktopGame::inScene(int windowX, int windowY)
{
    // Mouse positions are in window units, while the picture box is in output pixels. In a window
    // 800 wide with an output of 1600, x = 200 is the fraction 0.25 and so pixel 400.
    const engine::Renderer& renderer = director.getRenderer();
    const engine::Size size = window.getSize();
    const engine::Vec2 pixel = renderer.getOutputSize().at(windowX / size.width, windowY / size.height);

    const engine::Rect& area = engine::visibleArea();
    const engine::Vec2 fromTopLeft = renderer.getPictureBox(area.size).fractionOf(pixel);
    // Window y runs downwards and scene y upwards, so the fraction is turned over.
    return area.at(fromTopLeft.x, 1 - fromTopLeft.y);
}
