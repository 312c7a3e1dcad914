/*
 * Leads from the loading picture to the home screen through three requests: server check, version,
 * time. Each is sent only after the one before was accepted, and a failure shows a dialog and
 * sends nothing more. The percentages are fixed marks for the steps reached (10, 25, 33, 72, 100),
 * not a measure of work done. `addLoader` must run before `checkServerIsOn`, because
 * `showProgress` writes through the label pointer that it sets.
 */
#include "shell/account/Splash2.h"

#include "backend/Replies.h"
#include "backend/Requests.h"
#include "backend/SynchronisedClock.h"
#include "data/GameTexts.h"
#include "data/Numbers.h"
#include "data/Text.h"
#include "platform/render/Images.h"
#include "platform/scene/Director.h"
#include "shell/Animations.h"
#include "shell/Sound.h"

using namespace engine;

namespace
{
constexpr auto BACKDROP = "Splash/bg_splashscreen@2x.png";
/// The later tips speak of things that a new player has not met yet.
int lastTipFor(int daysPlayed)
{
    // Returns the last index to draw, not a count: on day 2 the tips are 0 to 6, on day 10 they
    // are 0 to 18. The list needs at least 19 tips, as `at` in `addTip` throws on an index past
    // its end.
    if (daysPlayed < 3)
        return 6;
    if (daysPlayed < 8)
        return 12;
    return daysPlayed < 20 ? 18 : static_cast<int>(GameConstants::LOADING_TIPS.size()) - 1;
}
} // namespace

ScenePtr Splash2::createScene()
{
    return makeScene<Splash2>();
}

Splash2::~Splash2()
{
    // The same constant loads and releases the picture, so the two paths can't drift apart.
    director().getImages().release(BACKDROP);
}

void Splash2::build()
{
    Utils::scaleSprite(add<Sprite>({.anchor = Anchor::BOTTOM, .at = Layout::screen().at(0.5, 0)}, BACKDROP));
    addLoader();
    addTip();
    checkServerIsOn();
}

void Splash2::onBackKey()
{
    // This screen adds no frame and so has no back action; the back key ends the game instead.
    director().end();
}

void Splash2::addLoader()
{
    const double height = Layout::screen().height();
    auto& panel = add<Sprite>({.at = Layout::screen().centre(), .height = 0.18 * height},
                              "Splash/splash_screen_loader_bg@2x.png");

    const auto frames = Utils::getAnimationFrames("loader_anim_%04d.png", 13, 1);
    panel.add<Sprite>({.at = panel.at(0.5, 0.56), .size = {0.12 * height, 0.09 * height}}, frames.front())
        .run(forever(animate(frames, 1.0 / 24)));

    progress = &panel.add<Label>({.at = panel.at(0.5, 0.2)}, "", Fonts::REGULAR, Layout::fit(8));
    // The label also has to hold the time-out message, which is longer than a percentage.
    progress->setMaxWidth(0.88 * panel.getSize().width);
}

void Splash2::addTip()
{
    const Rect& area = Layout::screen();
    const int index = Utils::getRandomNumber(0, lastTipFor(KEY_DAYS_PLAYED.get()));
    auto& band = add<Sprite>({.at = area.at(0.5, 0.118), .size = area.part(0.84, 0.17)}, Art::TIP_BOX);
    auto& tip = band.add<Label>({.at = band.at(0.5, 0.5)}, GameConstants::LOADING_TIPS.at(std::size_t(index)),
                                Fonts::REGULAR, Layout::fit(10));
    tip.setWrapWidth(0.76 * area.width());
    tip.setAlignment(Align::Centre);
}

void Splash2::checkServerIsOn()
{
    showProgress(10);
    // The callback uses `this`, so it is wrapped in `whileOnStage`: a late reply must not reach a
    // screen that has been replaced.
    Utils::sendRequest(REQ_CHECK_SERVER, whileOnStage([this](const Reply& reply) { onServerReply(reply); }));
}

void Splash2::checkRecentVersion()
{
    Utils::sendRequest(REQ_RECENT_VERSION, whileOnStage([this](const Reply& reply) { onVersionReply(reply); }));
}

void Splash2::getGlobalUTCTime()
{
    Utils::sendRequest(REQ_GLOBAL_UTC_TIME,
                       whileOnStage([this](const Reply& reply) { calculateGlobalUTCTime(reply); }));
}

void Splash2::onServerReply(const Reply& reply)
{
    showProgress(25);
    if (reply.isAccepted())
        checkRecentVersion();
    else if (reply.outcome == Reply::REFUSED)
        addPopup(POPUP_MAINTENANCE).show();
    else
        showConnectionFailure();
}

void Splash2::onVersionReply(const Reply& reply)
{
    showProgress(33);
    if (!reply.isAccepted())
        showConnectionFailure();
    else if (Utils::doWeNeedToUpdate(reply.body))
        addPopup(POPUP_UPDATE).show();
    else
        getGlobalUTCTime();
}

void Splash2::calculateGlobalUTCTime(const Reply& reply)
{
    // The order matters: `anchorClock` sees the body only of an accepted reply. If it can't use
    // the body, that is handled like a failed request.
    if (!reply.isAccepted() || !Utils::anchorClock(reply.body))
    {
        showConnectionFailure();
        return;
    }
    showProgress(72);
    // Holds the 72% mark for a second before the home screen opens.
    run(after(1, [this] { gotoHome(); }));
}

void Splash2::gotoHome()
{
    showProgress(100);
    Utils::playBGM(BGM_GAME);
    Routes::home();
}

void Splash2::showProgress(int percent)
{
    progress->setText(std::to_string(percent) + "%");
}

void Splash2::showConnectionFailure()
{
    progress->setText(text("time_out"));
    addPopup(POPUP_CONNECTION_FAILED).show();
}
