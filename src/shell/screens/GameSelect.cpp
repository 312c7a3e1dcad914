/*
 * Offers racing and betting, and limits the choice while one of them is being taught. `build`
 * reads the pending tutorials once into two flags. These decide which poster gets the guide and,
 * in `choose`, which press may pass it.
 */
#include "shell/screens/GameSelect.h"

#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"

using namespace engine;
using GameConstants::TUTORIAL_TEXTS;

ScenePtr GameSelect::createScene()
{
    return makeScene<GameSelect>();
}

void GameSelect::build()
{
    addFrame({.card = Layout::cardForScreen("GameNBetSelect/bg_mode_selection_card"),
              .title = text("game_selection"),
              .titleAt = {0.178, 0.86},
              .onBack = clickingTo(Routes::home)});

    teachesBetting = KEY_BET_TUTORIAL_PENDING.get();
    // At most one flag is set, since the screen holds a single guide. With both tutorials pending,
    // betting is taught first.
    teachesRacing = !teachesBetting && KEY_RACE_TUTORIAL_PENDING.get();
    addMode("GameNBetSelect/race_mode_selectio@2x.png", Layout::columns().left,
            teachesRacing ? TUTORIAL_TEXTS[7] : nullptr, [this] { gotoRace(); });
    addMode("GameNBetSelect/bet_mode_selectio@2x.png", Layout::columns().right,
            teachesBetting ? TUTORIAL_TEXTS[1] : nullptr, [this] { gotoBet(); });
}

void GameSelect::addMode(const char* poster, double x, const char* tip, Button::Callback action)
{
    const bool isTaught = tip != nullptr;
    const Vec2 middle = Layout::screen().at(x, 0.48);
    // The guide has a default z of 4, so the taught poster at 5 stands in front of its dimmer and
    // the other, at 3, lies behind.
    add<Button>({.at = middle, .size = Layout::box().part(0.276, 0.499), .z = isTaught ? 5 : 3}, poster,
                std::move(action));
    if (isTaught)
        showTutorial("Tutorial/character_design_smile.png", tip).pointAt(middle, /*withDimmer=*/true);
}

void GameSelect::choose(const Route<>& route, bool isTaught)
{
    // While the guide shows, a press on the other mode ends here without a sound.
    if (!acceptPress(/*passesTutorial=*/isTaught))
        return;
    dismissTutorial();
    route();
}
