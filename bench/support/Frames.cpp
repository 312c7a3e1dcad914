/*
 * Measures work by the clock and compares the director's frames with the plain SDL calls that
 * would put the same quads on screen. BareLoop first copies what the director shows into a flat
 * list, outside the timing, and then draws that list inside it. Game and bare frames share one
 * renderer and both end in finishFrame, so each pays for the driver's work. Frame comparisons add
 * up all iterations, while compareBestTimes keeps the fastest run of each side.
 */
#include "bench/support/Frames.h"

#include "platform/render/Images.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ProgressBar.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

using namespace engine;

namespace
{

/// Reading a pixel back makes the graphics driver finish what it has been given.
void finishFrame(SDL_Renderer& sdl)
{
    // One pixel is enough to force the wait. It is read before the present, after which SDL no
    // longer guarantees what the back buffer holds.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&sdl, &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
    SDL_RenderPresent(&sdl);
}

/// The sprites and labels that are on screen now, as a ready list of textures and rectangles.
class BareLoop
{
public:
    // Must run again whenever the scene has moved. Nodes that are neither sprites nor labels are
    // left out of the list.
    void copyScreen()
    {
        quads.clear();
        for (const Appearance& appearance : director().look())
        {
            const Rect pixels = inPixels(appearance.box);
            if (const auto* sprite = dynamic_cast<const Sprite*>(appearance.node))
                add(textureOf(*sprite, pixels.size), filledPart(*sprite, pixels), appearance.tint);
            else if (dynamic_cast<const Label*>(appearance.node))
                add(standInForText(*appearance.node, pixels.size), pixels, appearance.tint);
        }
    }

    void draw()
    {
        // A clip rectangle left on the shared renderer by the game's frame would cut off these
        // quads.
        SDL_RenderSetClipRect(&sdl, nullptr);
        SDL_RenderClear(&sdl);
        for (const auto& [texture, box, tint] : quads)
        {
            SDL_SetTextureColorMod(texture, tint.color.red, tint.color.green, tint.color.blue);
            SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(tint.opacity));
            SDL_RenderCopy(&sdl, texture, nullptr, &box);
        }
        finishFrame(sdl);
    }

private:
    struct BareQuad
    {
        SDL_Texture* texture;
        SDL_Rect box;
        Tint tint;
    };

    static int whole(double pixels) { return static_cast<int>(std::lround(pixels)); }

    // Turns the upward y axis of the scene into SDL's downward one. With the visible top at 640, a
    // box top at 600 and a density of 2, y becomes 80. The origin is then the upper left corner,
    // which is why add() passes bottom() as SDL's y.
    static Rect inPixels(const Rect& box)
    {
        const Vec2 density = director().getRenderer().getPixelsPerPoint();
        const Vec2 topLeft{box.left() - visibleArea().left(), visibleArea().top() - box.top()};
        return {topLeft * density, box.part(density.x, density.y)};
    }

    // A bar at 25 percent in a box 200 pixels wide yields a quad 50 wide; other sprites keep their
    // full width.
    static Rect filledPart(const Sprite& sprite, const Rect& box)
    {
        const auto* bar = dynamic_cast<const ProgressBar*>(&sprite);
        return {box.origin, box.part(bar ? bar->getPercent() / 100 : 1, 1)};
    }

    SDL_Texture* textureOf(const Sprite& sprite, Size pixels)
    {
        Images& images = director().getImages();
        Texture* texture = images.textureFor(images.get(sprite.getImage()), pixels);
        return texture ? texture->upload(sdl) : nullptr;
    }

    /// Each text gets a texture of its own, as it would with SDL_ttf.
    SDL_Texture* standInForText(const Node& label, Size pixels)
    {
        const std::tuple key{&label, whole(pixels.width), whole(pixels.height)};
        auto text = texts.find(key);
        if (text == texts.end())
            text = texts.emplace(key, Bitmap(whole(pixels.width), whole(pixels.height), {255, 255, 255, 64})).first;
        SDL_Texture* texture = text->second.upload(sdl);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    void add(SDL_Texture* texture, const Rect& box, Tint tint)
    {
        quads.push_back(
            {texture, {whole(box.left()), whole(box.bottom()), whole(box.width()), whole(box.height())}, tint});
    }

    // Bound at construction, so the director must already have its renderer and keep it while this
    // object lives.
    SDL_Renderer& sdl = director().getRenderer().getSdlRenderer();
    std::map<std::tuple<const Node*, int, int>, Texture> texts;
    std::vector<BareQuad> quads;
};

} // namespace

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void runAndDrawFrame()
{
    director().step(1.0 / 60);
    director().draw();
    finishFrame(director().getRenderer().getSdlRenderer());
}

void compareWithBareLoop(benchmark::State& state, const std::function<void()>& beforeFrame)
{
    BareLoop bare;
    // An untimed frame first keeps the costs of first use out of the sums.
    runAndDrawFrame();
    double gameTime = 0;
    double bareTime = 0;
    while (state.KeepRunning())
    {
        beforeFrame();
        gameTime += millisecondsOf(runAndDrawFrame);
        // Copied right after the game's frame, so that both sides draw the same moment of the
        // scene.
        bare.copyScreen();
        bareTime += millisecondsOf([&] { bare.draw(); });
    }
    // The counter divides the sum by the iterations: 600 ms over 300 frames is shown as 2. The
    // ratio needs no such flag, since the division would cancel out.
    state.counters["game_ms"] = {gameTime, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = gameTime / bareTime;
}

void compareBestTimes(benchmark::State& state, const Contender& subject, const Contender& baseline)
{
    // Infinity lets the first measurement win. Runs of 12, 10 and 15 ms report 10, the one least
    // disturbed by other work on the machine, and taking turns spreads slow drifts over both
    // sides.
    double subjectBest = INFINITY;
    double baselineBest = INFINITY;
    while (state.KeepRunning())
    {
        subjectBest = std::min(subjectBest, subject.measure());
        baselineBest = std::min(baselineBest, baseline.measure());
    }
    state.counters = {
        {subject.counter, subjectBest}, {baseline.counter, baselineBest}, {"ratio", subjectBest / baselineBest}};
}
