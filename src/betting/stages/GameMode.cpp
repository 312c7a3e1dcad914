/*
 * Offers the two kinds of betting and keeps the online note up to date. build() reads the
 * synchronised clock once, and updatePerSec() then derives the next event and the note from
 * `clockSeconds` before counting it on. The online choice hands both numbers to the next screen,
 * which therefore continues from the same count. A pending tutorial puts the guide at the offline
 * choice.
 */
#include "betting/stages/GameMode.h"

#include "backend/SynchronisedClock.h"
#include "betting/stages/OnlineSchedule.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Numbers.h"
#include "data/Text.h"
#include "platform/actions/Actions.h"
#include "shell/Sound.h"

using namespace engine;

namespace
{

constexpr int TAG_ONLINE_STATUS = -112;

/// The guide's dimmer lies between the two.
constexpr int OFFLINE_Z = 5;
constexpr int ONLINE_Z = 3;

// At clock 700 the cycle is 100 seconds old, so betting is open. At 800 it is 200 seconds old,
// past the 180 of the window, and the note counts the 400 seconds to the next one.
std::string onlineStatusAt(std::int64_t clock)
{
    if (OnlineSchedule::isWindowOpen(clock))
        return text("online_betting_is_active");
    return text("next_online_bet_strats_in") + ": " + clockText(OnlineSchedule::secondsToNextWindow(clock));
}

} // namespace

ScenePtr GameMode::createScene()
{
    return makeScene<GameMode>();
}

GameMode::GameMode() : Screen(TAG_GAME_MODE, "GameMode") {}

void GameMode::build()
{
    addFrame({.card = Layout::cardForScreen("GameNBetSelect/bg_mode_selection_card"),
              .title = text("bet_mode_selection"),
              .titleAt = {0.2, 0.86},
              .onBack = [this] { goBack(); }});

    const Layout::Columns columns = Layout::columns();
    addChoice({"offline", "GameNBetSelect/ico_solo_mode@2x.png", "offline_bets_are_active", columns.left, OFFLINE_Z},
              [this] { gotoStageSolo(); });
    // The note reads as loading until the first tick replaces it.
    onlineStatus = &addChoice({"online", "GameNBetSelect/ico_multy_mode@2x.png", "loading", columns.right, ONLINE_Z},
                              [this] { gotoStageGlobal(); });
    onlineStatus->setTag(TAG_ONLINE_STATUS);

    if (KEY_BET_TUTORIAL_PENDING.get())
        showTutorial("Tutorial/character_design_geeky.png", GameConstants::TUTORIAL_TEXTS[2])
            .pointAt(Layout::screen().at(columns.left, 0.5), true);

    clockSeconds = Utils::saturatedInt(Utils::getDiffSeconds());
    run(every(1, [this] { updatePerSec(); }));
}

// The note is added last because its label is the one returned; the caller keeps it only for the
// online choice.
Label& GameMode::addChoice(const Choice& choice, Button::Callback action)
{
    const Rect& area = Layout::screen();
    const auto addText = [&](double y, const char* key, const char* font, double fontSize) -> Label&
    {
        return add<Label>({.at = area.at(choice.x, y), .z = choice.z, .color = Colours::GOLD}, text(key), font,
                          Layout::fit(fontSize));
    };

    addText(0.7, choice.headingKey, Fonts::BOLD, 13);
    add<Button>({.at = area.at(choice.x, 0.5), .height = 0.28 * area.height(), .z = choice.z}, choice.image,
                std::move(action));
    return addText(0.29, choice.noteKey, Fonts::REGULAR, 10);
}

void GameMode::updatePerSec()
{
    // At clock 700 this is event 1, whose race is due at 780; from 780 on it is event 2.
    eventNumber = OnlineSchedule::nextEvent(clockSeconds);
    onlineStatus->setText(onlineStatusAt(clockSeconds));
    ++clockSeconds;
}

void GameMode::gotoStageSolo()
{
    dismissTutorial();
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::stageSolo();
}

void GameMode::gotoStageGlobal()
{
    // The number is 0 until the first tick, and can also be below 1 for a clock far before the
    // first event. Such a press leads nowhere.
    if (acceptPress() && eventNumber >= 1)
        Routes::stageGlobal(eventNumber, clockSeconds);
}

void GameMode::goBack()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::gameSelect();
}
