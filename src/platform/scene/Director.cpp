/*
 * Moves scenes through three slots: `replaceScene` fills `waiting`, `step` shifts it to `current`,
 * and the displaced scene stays in `outgoing` until the transition's time has run out. `step`
 * advances the transition, the current scene and the overlay before any swap, so a scene brought
 * on there is first advanced in the next step. `draw` paints the scene or the transition and then
 * the overlay.
 */
#include "platform/scene/Director.h"

#include "platform/render/Font.h"
#include "platform/render/Images.h"
#include "platform/render/Renderer.h"
#include "platform/system/System.h"

#include <cassert>
#include <cmath>

namespace engine
{
namespace
{

// Set while a director exists; the asserts on it allow one at a time.
Director* livingDirector = nullptr;

} // namespace

// Touches reach the overlay even during a scene change, keys only the scene's nodes. The view
// reads `this->renderer` because the parameter of that name has already been moved from.
Director::Director(std::unique_ptr<Renderer> renderer, bool decodesAhead)
    : renderer(std::move(renderer)), images(std::make_unique<Images>(decodesAhead)),
      view(this->renderer->getOutputSize()),
      input([this] { return paused ? std::vector<Appearance>() : layOut(sceneTakesInput()); },
            [this] { return sceneTakesInput() ? current->allNodes() : std::vector<Node*>(); })
{
    assert(!livingDirector);
    livingDirector = this;
    overlay->enter();
}

Director::~Director()
{
    if (current)
        current->exit();
    overlay->exit();
    // Nodes may still call on the director as they go.
    for (auto* scene : {&waiting, &current, &outgoing, &overlay})
        scene->reset();
    livingDirector = nullptr;
}

Font& Director::getFont(const std::string& name)
{
    std::unique_ptr<Font>& font = fonts[name];
    if (!font)
        font = std::make_unique<Font>(name);
    return *font;
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition how)
{
    waiting = std::move(scene);
    waitingTransition = how;
    // With a scene running, the swap waits for `step`, so a node of that scene may call this
    // without being destroyed under its own feet. A second call before then drops the scene that
    // was waiting, which never enters.
    if (current)
        current->freeze();
    else
        bringOnWaitingScene();
}

void Director::step(double seconds)
{
    if (paused || ended)
    {
        System::current().passTime(seconds);
    }
    else
    {
        System::current().beginFrame(seconds);
        advanceTransition(seconds);
        if (current)
            current->advance(seconds);
        overlay->advance(seconds);
        // A scene may call `replaceScene` while it enters, so this repeats until none is waiting.
        while (waiting)
            bringOnWaitingScene();
    }
    System::current().endFrame();
}

void Director::draw()
{
    images->keepUp(renderer->getSdlRenderer(), renderer->getPictureBox(view.getVisibleArea().size).width());
    renderer->beginFrame(view.getVisibleArea());
    if (outgoing)
        drawTransition();
    else if (current)
        drawScene(*current);
    drawScene(*overlay);
}

std::vector<Appearance> Director::look()
{
    std::vector<Appearance> seen = layOut(current != nullptr);
    std::erase_if(seen, [](const Appearance& appearance) { return !appearance.canBeSeen(); });
    return seen;
}

void Director::pause()
{
    input.touchCancelled();
    paused = true;
}

void Director::advanceTransition(double seconds)
{
    transitionTime += seconds;
    if (transitionTime + TIME_TOLERANCE >= transition.seconds)
        outgoing.reset();
}

void Director::bringOnWaitingScene()
{
    input.touchCancelled();
    if (current)
        current->exit();
    outgoing = std::move(current);
    current = std::move(waiting);
    transition = waitingTransition;
    transitionTime = 0;
    // With a duration of zero this drops the old scene at once, before the new one enters.
    advanceTransition(0);
    current->enter();
}

void Director::drawTransition()
{
    // `outgoing` is kept only while the time is short of the duration, so the divisor is not zero
    // here and progress stays below 1.
    const double progress = transitionTime / transition.seconds;
    const auto opacityOf = [](double share) { return static_cast<int>(std::lround(share * OPAQUE)); };
    if (transition.kind == Transition::Kind::CrossFade)
    {
        drawScene(*outgoing);
        renderer->blendLayer(opacityOf(progress), [this] { drawScene(*current); });
        return;
    }
    drawScene(progress < 0.5 ? *outgoing : *current);
    // Drawing the scene leaves the clip of its last node behind, which would cut the black cover
    // short.
    renderer->setClip(view.getVisibleArea());
    // Black is clear at both ends and full in the middle, where the scenes change over: progress
    // 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
    renderer->fill(view.getVisibleArea(), {BLACK, opacityOf(1 - std::abs(2 * progress - 1))});
}

void Director::drawScene(Scene& scene)
{
    for (const Appearance& appearance : scene.layOut(view.getVisibleArea()))
    {
        if (!appearance.canBeSeen())
            continue;
        renderer->setClip(appearance.clip);
        appearance.node->draw(*renderer, appearance);
    }
}

bool Director::sceneTakesInput() const
{
    return current && !isChangingScene() && !paused && !ended;
}

std::vector<Appearance> Director::layOut(bool withScene)
{
    std::vector<Appearance> appearances;
    if (withScene)
        appearances = current->layOut(view.getVisibleArea());
    std::ranges::copy(overlay->layOut(view.getVisibleArea()), std::back_inserter(appearances));
    return appearances;
}

Director& director()
{
    assert(livingDirector);
    return *livingDirector;
}

const Rect& visibleArea()
{
    return director().getView().getVisibleArea();
}

} // namespace engine
