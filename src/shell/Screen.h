#pragma once

/// What all screens have in common. A screen names its tag, describes itself in `build`, and asks `acceptPress`
/// before a button acts:
///
///     ScenePtr StageSolo::createScene() { return makeScene<StageSolo>(); }
///     StageSolo::StageSolo() : Screen(TAG_STAGE_SOLO, "StageSolo") {}
///     void StageSolo::build() { addFrame({.card = CARD, .title = text("betting_events"), .onBack = ...}); }
///
/// Once a screen is being replaced its timers and buttons are dead. A reply is tied to it with `whileOnStage`.

#include "shell/Routes.h"
#include "shell/Tags.h"
#include "shell/widgets/Popup.h"
#include "shell/widgets/ScreenFrame.h"
#include "shell/widgets/Tutorial.h"

class Screen : public engine::Node, public PopupOwner
{
public:
    /// The screen of the running scene, or null.
    [[nodiscard]] static Screen* running();

    /// False while one of the screen's dialogs or overlays shows, and while the guide does, unless the press is one
    /// that the guide lets through.
    [[nodiscard]] bool isClickable(bool passesTutorial = false) const;

    /// If the screen is clickable, plays the click and answers true.
    [[nodiscard]] bool acceptPress(bool passesTutorial = false) const;

    /// Tells the player that a video left before its end pays nothing. Only the screens that start videos, or lay
    /// a shop over themselves, have anything to say.
    virtual void onVideoSkipped() {}

    /// Adds the dialog of an id, hidden. `onPopupConfirmed` hears of its OK.
    Popup& addPopup(POPUP_ID id, int z = 7);

    /// Adds a hidden panel that holds back the screen's buttons while it shows.
    template <typename Panel>
    Panel& addOverlay(int z, std::unique_ptr<Panel> panel)
    {
        overlays.push_back(panel.get());
        return adopt({.z = z}, std::move(panel));
    }

protected:
    /// The name goes to analytics when the screen has been built; a screen without one reports nothing.
    explicit Screen(int tag, std::string analyticsName = {});

    /// Runs once, when the screen is shown.
    virtual void build() = 0;

    /// Also adds the status bar, and gives the back key the back button's action.
    ScreenFrame::Parts addFrame(const ScreenFrame& frame);
    void addStatusBar(int z = 1);

    /// Puts up the guide at these fractions of the screen, in place of an earlier one.
    Tutorial& showTutorial(const std::string& character, const std::string& tip, engine::Vec2 at = {0.92, 0.88},
                           Tutorial::Side tipSide = Tutorial::Side::Left, int z = 4);
    [[nodiscard]] bool isTutorialShowing() const { return tutorial && tutorial->isVisible(); }
    void dismissTutorial();

    [[nodiscard]] const std::string& getAnalyticsName() const { return analyticsName; }

    /// Tells analytics that this screen's shop button was pressed.
    void reportShopButton() const;

    void onBackKey() override;

private:
    void onEnter() final;

    std::string analyticsName;
    std::function<void()> backAction;
    std::vector<const Node*> overlays;
    Tutorial* tutorial = nullptr;
};

/// The action of a button that always works: the click, and then the route.
[[nodiscard]] std::function<void()> clickingTo(const Route<>& route);

/// A scene that holds a new screen and carries its tag.
template <typename ScreenType, typename... Arguments>
[[nodiscard]] ScenePtr makeScene(Arguments&&... arguments)
{
    auto scene = std::make_unique<engine::Scene>();
    scene->setTag(scene->add<ScreenType>({}, std::forward<Arguments>(arguments)...).getTag());
    return scene;
}
