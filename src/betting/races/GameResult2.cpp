/*
 * Shows the finished race as a table with each lane's bet and winnings, and leads on from there.
 * The table calls back for the texts of its coin columns and for its two buttons, replay and home.
 * Neither bets nor coins change here, as the race was collected on the screen before; leaving by
 * the home button also ends a pending tutorial.
 */
#include "betting/races/GameResult2.h"

#include "data/Coins.h"
#include "data/FinishingOrder.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "race/ResultsTable.h"
#include "shell/Sound.h"

ScenePtr GameResult2::createScene(const BettingRace& race)
{
    return makeScene<GameResult2>(race);
}

GameResult2::GameResult2(BettingRace race) : Screen(TAG_GAME_RESULT2, "GameResult2"), race(std::move(race)) {}

void GameResult2::build()
{
    const ResultsTable::Setup setup{
        .league = race.getTerms().league(),
        .jitterScore = race.getRunners().front().score,
        .timeX = 0.47,
        .coinColumns = {{text("bet"), 0.63, [this](int lane) { return betText(lane); }},
                        {text("race_result_winnings"), 0.81, [this](int lane) { return winningsText(lane); }}},
        .replayImageStem = "CommonUI/btt_pop_up",
        .onReplay = [this] { gotoGameResult1(); },
        .onHome = [this] { gotoGameMode(); }};

    // The table ducks under the guide's tip.
    const bool isGuided = KEY_BET_TUTORIAL_PENDING.get();
    Layout::addBackdrop(*this, Art::COURSE_BACKGROUND);
    const auto& table =
        add<ResultsTable>({.at = Layout::screen().at(0.5, isGuided ? 0.46 : 0.5), .z = 1}, race.getRunners(), setup);
    addStatusBar();
    if (isGuided)
        showTutorial("Tutorial/character_design_smile3.png", GameConstants::TUTORIAL_TEXTS[6])
            .pointAt(table.homeButtonPosition(), false);
}

std::string GameResult2::betText(int lane) const
{
    return race.stakeOn(lane) > 0 ? Utils::coinsText(race.stakeOn(lane)) : text("no_bet");
}

std::string GameResult2::winningsText(int lane) const
{
    // Just the winner's row can show coins. A lost bet gets the same dashes as a lane without one,
    // and so does a winner that nobody bet on.
    return race.isWon() && lane == Utils::winningLane(race.getRunners()) ? Utils::coinsText(race.winnings()) : "---";
}

// Goes back by way of the bet screen, which shows the past bets and takes none, and from which the
// race is started again.
void GameResult2::gotoGameResult1()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    const BetTerms& terms = race.getTerms();
    if (terms.isOnline)
        Routes::gameGlobal(race.getId(), true, terms.secondsToBet());
    else
        Routes::gameSolo(terms.level, true, race.getId());
}

void GameResult2::gotoGameMode()
{
    dismissTutorial();
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Utils::playBGM(BGM_GAME);
    // Checked before the kind of race, so that the tutorial ends at the game selection.
    if (KEY_BET_TUTORIAL_PENDING.get())
    {
        // With the flag cleared, `BettingRace::createOffline` draws random seeds instead of the
        // tutorial's fixed one.
        KEY_BET_TUTORIAL_PENDING.set(false);
        Routes::gameSelect();
    }
    else if (race.getTerms().isOnline)
    {
        Routes::gameMode();
    }
    else
    {
        Routes::stageSolo();
    }
}
