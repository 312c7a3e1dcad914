#pragma once

#include "platform/render/Geometry.h"

#include <memory>

struct SDL_Window;

namespace engine
{
class Application;
class Renderer;
} // namespace engine

/// The game's window. It stays hidden until it has a renderer. Failures throw std::runtime_error.
class Window
{
public:
    Window(const engine::Application& application, engine::Size size, bool isFullscreen);

    /// The renderer must go before the window does.
    std::unique_ptr<engine::Renderer> makeRenderer();

    /// In the units of mouse events, which on a dense display are larger than pixels.
    engine::Size getSize() const;

private:
    /// Keeps SDL's video running.
    struct Video
    {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
};
