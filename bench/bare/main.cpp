/// The baseline of the launch and memory benchmarks: opens a window, shows one frame and prints its peak memory.

#include "bench/support/Memory.h"

#include <SDL.h>

#include <iostream>

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 1280, 720, 0), -1, 0);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::cout << "result " << peakMegabytes() << std::endl;
    SDL_Quit();
    return 0;
}
