/*
 * Holds SDL's video subsystem and one window for as long as the object lives.
 */
#include "bench/support/BenchWindow.h"

#include <SDL.h>

#include <stdexcept>

BenchWindow::BenchWindow()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        // The hint must be set before the second attempt, because SDL picks its driver while it
        // initialises video.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    window = SDL_CreateWindow("Quindle benchmark", 0, 0, WIDTH, HEIGHT, 0);
    if (!window)
        throw std::runtime_error(SDL_GetError());
}

BenchWindow::~BenchWindow()
{
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<engine::Renderer> BenchWindow::makeRenderer() const
{
    return engine::Renderer::forWindow(*window, false);
}
