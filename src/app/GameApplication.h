#pragma once

#include "platform/host/Application.h"

/// The start-up object: it sets up the view and the resources and runs the logo screen. It keeps no state, and has
/// nothing to save on the way to the background, because every change is stored when it happens.
class GameApplication final : public engine::Application
{
public:
    static GameApplication* getInstance();

    const char* getTitle() const override { return "Quindle"; }
    engine::ContextAttributes getContextAttributes() const override;
    double getFrameInterval() const override { return 1.0 / 60; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    GameApplication() = default;
};
