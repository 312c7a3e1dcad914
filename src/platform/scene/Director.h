#pragma once

/// Runs the show: it holds the running scene, changes scenes, steps time and draws. A host makes one
/// after its `System`, and then feeds it input, calls `step` once a frame and `draw` when it wants a picture.

#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transition.h"
#include "platform/scene/View.h"

#include <map>

namespace engine
{

class Font;
class Images;

class Director
{
public:
    /// The frame is the renderer's output as it is now. See `Images` for `decodesAhead`.
    Director(std::unique_ptr<Renderer> renderer, bool decodesAhead);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    [[nodiscard]] View& getView() { return view; }
    [[nodiscard]] Input& getInput() { return input; }
    [[nodiscard]] Renderer& getRenderer() { return *renderer; }
    [[nodiscard]] Images& getImages() { return *images; }
    [[nodiscard]] Font& getFont(const std::string& name);

    /// `scene` is the running scene from this moment. The old one stands still at once and leaves the stage
    /// in the next `step`, just before the new one enters. No scene gets input until the transition is over.
    void replaceScene(std::unique_ptr<Scene> scene, Transition how = Transition::none());

    /// Null before the first scene.
    [[nodiscard]] Scene* getRunningScene() const { return waiting ? waiting.get() : current.get(); }
    [[nodiscard]] bool isChangingScene() const { return waiting || outgoing; }

    /// The host's own layer: in front of every scene, first to get touches, and deaf to the back key.
    [[nodiscard]] Scene& getOverlay() { return *overlay; }

    /// One frame: replies, timers, actions, a scene change, and last the commit of all that was stored.
    void step(double seconds);

    /// Draws the frame; the host then captures or presents it through the renderer.
    void draw();

    /// The nodes that can be seen in the running scene and the overlay, in drawing order.
    [[nodiscard]] std::vector<Appearance> look();

    /// While paused, steps move nothing but the clocks, and input goes nowhere.
    void pause();
    void resume() { paused = false; }
    [[nodiscard]] bool isPaused() const { return paused; }

    /// Asks the host to end the game.
    void end() { ended = true; }
    [[nodiscard]] bool hasEnded() const { return ended; }

private:
    void advanceTransition(double seconds);
    void bringOnWaitingScene();
    void drawTransition();
    void drawScene(Scene& scene);
    [[nodiscard]] bool sceneTakesInput() const;
    [[nodiscard]] std::vector<Appearance> layOut(bool withScene);

    // Scenes hold textures and fonts, and textures belong to the renderer: each goes before what it needs.
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Images> images;
    std::map<std::string, std::unique_ptr<Font>> fonts;
    View view;
    Input input;
    std::unique_ptr<Scene> overlay = std::make_unique<Scene>();
    std::unique_ptr<Scene> outgoing;
    std::unique_ptr<Scene> current;
    std::unique_ptr<Scene> waiting;

    Transition transition;
    Transition waitingTransition;
    double transitionTime = 0;
    bool paused = false;
    bool ended = false;
};

/// The director that the host has made.
[[nodiscard]] Director& director();

/// The part of the design area that is on screen.
[[nodiscard]] const Rect& visibleArea();

} // namespace engine
