#pragma once

/// A window of the size that the benchmarks are stated for. Without a display SDL draws off screen.

#include "platform/render/Renderer.h"

class BenchWindow
{
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    BenchWindow();
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    /// Without vsync. It must go before the window does.
    [[nodiscard]] std::unique_ptr<engine::Renderer> makeRenderer() const;

private:
    SDL_Window* window;
};
