/*
 * Sets up the bet screen of an offline race and decides which bets it takes. While the betting
 * tutorial is pending, build() shows the guide in place of the countdown; a replay gets neither.
 * From then on a null `guide` stands for ordinary play, in which each lane is admitted.
 */
#include "betting/races/GameSolo.h"

#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "shell/widgets/Toast.h"

using namespace engine;

namespace
{

/// The winner of the tutorial's race.
constexpr int TUTORIAL_LANE = 2;

} // namespace

ScenePtr GameSolo::createScene(int level, bool replay, std::int32_t raceId)
{
    return makeScene<GameSolo>(replay ? BettingRace::offline(raceId, level) : BettingRace::createOffline(level),
                               replay);
}

GameSolo::GameSolo(BettingRace race, bool replay) : BetScreen(TAG_GAME_SOLO, "GameSolo", std::move(race), replay) {}

void GameSolo::build()
{
    const bool isGuided = KEY_BET_TUTORIAL_PENDING.get();
    addRace(!isGuided);
    // Kept because tutorialBetDone() later points the guide at this button.
    startButton = &addStartButton(0.5, [this] { start(); });
    noBetsDialog = &addPopup(POPUP_NO_BETS);
    if (isGuided)
        guide = &showTutorial("Tutorial/character_design_smile.png", GameConstants::TUTORIAL_TEXTS[4]);
    else if (!isReplay)
        startCountdown(getRace().getTerms().secondsToBet(), POPUP_NO_BETS_TIMEOUT_SOLO);
}

bool GameSolo::admitsBet(int lane)
{
    if (!guide)
        return true;

    // Lane 2 is accepted and moves the guide on to the start button. Another lane only gets a
    // warning and is refused, so the player can try again.
    const bool isSmart = lane == TUTORIAL_LANE;
    add<Toast>({.at = Layout::screen().at(0.5, 0.41), .color = isSmart ? Colours::GOOD : Colours::BAD},
               text(isSmart ? "smart_bet" : "are_you_sure"), ToastStyle{.fontSize = Layout::fit(22)});
    guide->chageCharacter(isSmart ? "Tutorial/character_design_smile3.png" : "Tutorial/character_design_aah.png");
    if (isSmart)
        tutorialBetDone();
    return isSmart;
}

void GameSolo::tutorialBetDone()
{
    guide->pointAt(startButton->getBox().at(0.82, 0.62), false);
}

void GameSolo::start()
{
    dismissTutorial();
    // A false answer means the screen hasn't changed, so the popup appears here.
    if (!gotoGameResult1())
        noBetsDialog->show();
}
