#pragma once

namespace engine
{
/// The bits per pixel that an application wants of its drawing surface.
struct ContextAttributes
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// A game as its host sees it. The host asks how to make the window, makes the System and the Director, and then
/// reports the launch and every move to the background and back, all on the main thread.
class Application
{
public:
    virtual ~Application() = default;

    virtual const char* getTitle() const = 0;
    virtual ContextAttributes getContextAttributes() const = 0;
    /// The seconds from one frame to the next.
    virtual double getFrameInterval() const = 0;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};
} // namespace engine
