/*
 * Times frames of a synthetic scene, 300 endlessly moving sprites and 100 still labels on a
 * director made here, against a bare SDL loop that copies the same quads.
 */
#include "bench/support/BenchWindow.h"
#include "bench/support/Frames.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "tests/support/TestSystem.h"

using namespace engine;

namespace
{

/// Spreads a number of things evenly over the screen, the same way in every run.
Vec2 spot(int index)
{
    // The factors share no divisor with 101 and 97, so x repeats only after 101 indexes and y
    // after 97. Index 3 gives 10 / 100.0 = 0.1 across and 62 / 96.0, about 0.65, up.
    return visibleArea().at(index * 37 % 101 / 100.0, index * 53 % 97 / 96.0);
}

void frameOf300SpritesAnd100Labels(benchmark::State& state)
{
    const TestSystem system;
    const BenchWindow window;
    // Declared after the window, so that it is destroyed first, along with the renderer it was
    // given.
    Director director(window.makeRenderer(), true);

    auto scene = std::make_unique<Scene>();
    for (int i = 0; i < 300; ++i)
        scene->add<Sprite>({.at = spot(i), .width = 48}, "CommonUI/ico_money@2x.png")
            .run(forever(sequence(moveTo(2, spot(i + 7)), moveTo(2, spot(i)))));
    for (int i = 0; i < 100; ++i)
        scene->add<Label>({.at = spot(i + 3)}, "Runner " + std::to_string(i), "fonts/Roboto-Regular.ttf", 20);
    director.replaceScene(std::move(scene));
    compareWithBareLoop(state);
}
BENCHMARK(frameOf300SpritesAnd100Labels)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
