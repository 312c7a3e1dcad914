/*
 * Opens the SDL window and makes the renderer that draws in it. The order is fixed: the Video
 * member starts SDL's video, createWindow() then sets the OpenGL attributes and makes the window
 * hidden, and makeRenderer() shows it. What SDL refuses along the way is thrown through fail(),
 * but a missing icon is only reported.
 */
#include "hosts/desktop/Window.h"

#include "platform/host/Application.h"
#include "platform/render/Renderer.h"
#include "platform/system/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace
{
constexpr auto ICON = "icon.png";

[[noreturn]] void fail(const std::string& reason)
{
    throw std::runtime_error("Cannot open a window: " + reason);
}

/// SDL falls back on a driver that shows nothing, which nobody wants unless they asked for it.
bool hasDisplay()
{
    // Video must be running by now: without it SDL gives a null name, which a string_view cannot
    // be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void askFor(const engine::ContextAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

SDL_Window* createWindow(const engine::Application& application, engine::Size size, bool isFullscreen)
{
    if (!hasDisplay())
        fail("there is no display. quindle-drive plays without one.");
    // SDL reads these attributes when it creates the window, so they must be set first.
    askFor(application.getContextAttributes());

    SDL_Rect box{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                 static_cast<int>(size.height)};
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (isFullscreen)
    {
        // The bounds of display 0 replace the size that was asked for. The desktop flavour of full
        // screen keeps the display's current mode.
        SDL_GetDisplayBounds(0, &box);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(application.getTitle(), box.x, box.y, box.w, box.h, flags);
    if (!window)
        fail(SDL_GetError());
    return window;
}
} // namespace

Window::Video::Video()
{
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking an X11 compositor to step aside for this window. Like the hint above,
    // it is set before any window exists.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(SDL_GetError());
}

Window::Video::~Video()
{
    // The window is declared after the Video member, so it has been destroyed by the time this
    // runs.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const engine::Application& application, engine::Size size, bool isFullscreen)
    : window(createWindow(application, size, isFullscreen), SDL_DestroyWindow)
{
    if (const engine::SdlPtr<SDL_Surface> icon{IMG_Load(engine::files().resolve(ICON).c_str())})
        SDL_SetWindowIcon(window.get(), icon.get());
    else
        engine::files().reportMissing(ICON);
}

std::unique_ptr<engine::Renderer> Window::makeRenderer()
{
    auto renderer = engine::Renderer::forWindow(*window, /*vsync=*/true);
    // Where a renderer with vsync cannot be had, one without it will do, since the frame pacer
    // also holds the rate.
    if (!renderer)
        renderer = engine::Renderer::forWindow(*window, /*vsync=*/false);
    if (!renderer)
        fail(SDL_GetError());
    SDL_ShowWindow(window.get());
    return renderer;
}

engine::Size Window::getSize() const
{
    // Starting from 1 keeps inScene() from dividing by zero if SDL writes nothing.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}
