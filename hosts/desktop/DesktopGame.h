#pragma once

#include "hosts/common/LocalFacebook.h"
#include "hosts/common/LocalServices.h"
#include "hosts/desktop/DesktopPhone.h"
#include "hosts/desktop/FramePacer.h"
#include "hosts/desktop/Window.h"
#include "platform/scene/Director.h"
#include "platform/system/System.h"

union SDL_Event;

struct DesktopOptions
{
    std::filesystem::path dataDirectory;
    engine::Size size;
    bool isFullscreen = false;
};

/// The game in a window. The mouse or a finger is the touch, Escape is the back key, and a minimised window is in
/// the background.
class DesktopGame
{
public:
    /// Launches the game. Throws std::runtime_error, with a message for the player, if it cannot start.
    DesktopGame(engine::Application& application, const DesktopOptions& options);

    /// Handles the input that has come and, unless the game is in the background, steps and draws one frame.
    void runFrame();
    bool hasEnded() const { return director.hasEnded(); }

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKeyboard(const SDL_Event& event);
    void setInBackground(bool isInBackground);
    engine::Vec2 inScene(int windowX, int windowY);

    engine::Application& application;
    DesktopPhone phone;
    LocalFacebook facebook;
    engine::System system;
    LocalServices services;
    Window window;
    engine::Director director;
    FramePacer pacer;
};
