#pragma once

/// The fixture of a test that needs the scene graph: a director that draws into memory, one pixel a point,
/// with an empty scene on stage.

#include "platform/actions/Actions.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/system/Files.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

#include <cmath>

class StageTest : public SystemTest
{
protected:
    static constexpr const char* FONT = "fonts/Roboto-Regular.ttf";

    engine::Scene& show(engine::Transition transition = engine::Transition::none())
    {
        director.replaceScene(std::make_unique<engine::Scene>(), transition);
        return *director.getRunningScene();
    }

    void wait(double seconds)
    {
        for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames)
            director.step(FRAME_SECONDS);
    }

    void tap(engine::Vec2 point)
    {
        input.touchBegan(point);
        input.touchEnded(point);
    }

    void drag(engine::Vec2 from, engine::Vec2 to)
    {
        input.touchBegan(from);
        for (int frame = 1; frame <= 10; ++frame)
        {
            input.touchMoved(from + (to - from) * (frame / 10.0));
            director.step(FRAME_SECONDS);
        }
        input.touchEnded(to);
    }

    engine::Bitmap shot()
    {
        director.draw();
        return director.getRenderer().capture();
    }

    engine::Color colorAt(int x, int y)
    {
        const engine::Bitmap frame = shot();
        const engine::Bitmap::Pixel pixel = frame.at(x, frame.getHeight() - 1 - y);
        return {pixel.red, pixel.green, pixel.blue};
    }

    /// Saves a picture and answers the name to ask for it by.
    std::string imageOf(const engine::Bitmap& bitmap, const std::string& name)
    {
        EXPECT_TRUE(bitmap.savePng(directory.path() / name));
        return directory.path() / name;
    }

    std::vector<std::string> log;
    engine::Director director{engine::Renderer::offscreen({200, 100}), true};
    engine::Input& input = director.getInput();
    engine::Scene& scene = show();
};
