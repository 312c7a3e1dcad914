/*
 * Runs the race on screen and settles it when the view reports the finish. `settle` collects the
 * race and shows the dialog on every viewing, but the event, the animations and the save belong to
 * the viewing that collected it. The dialog's button then passes the race on to the results table.
 */
#include "betting/races/GameResult1.h"

#include "backend/Requests.h"
#include "betting/races/GameResult2.h"
#include "data/Coins.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "race/OutcomeDialog.h"
#include "race/RaceView.h"
#include "shell/DeviceServices.h"
#include "shell/Sound.h"
#include "shell/widgets/StatusBar.h"

ScenePtr GameResult1::createScene(const BettingRace& race)
{
    return makeScene<GameResult1>(race);
}

GameResult1::GameResult1(BettingRace race) : Screen(TAG_GAME_RESULT1, "GameResult1"), race(std::move(race)) {}

void GameResult1::build()
{
    auto& view = add<RaceView>({}, race.getRunners(),
                               RaceView::Setup{.league = race.getTerms().league(),
                                               .surface = race.getTrack().type,
                                               .winnerX = 0.75,
                                               .onFinish = [this] { settle(); }});
    // A stake of 0 means no bet, so just the lanes with one get a note on the board.
    for (int lane = 0; lane < LANE_COUNT; ++lane)
        if (const double stake = race.stakeOn(lane); stake > 0)
            view.getBoard().addNote(lane, text("bet") + ": " + Utils::coinsText(stake));
}

void GameResult1::settle()
{
    // The bar comes first, so that it has the old balance to count up from.
    addStatusBar(4);
    // False for a replay of a race that was collected before. The amounts then appear without a
    // plus sign, as nothing is added.
    const bool isFirstViewing = race.collect();
    const std::string sign = isFirstViewing ? "+ " : "";
    // Tells the gain without the stake: a winning 100 online reads as 200 here, although `collect`
    // has paid out 300.
    const std::string coins = sign + (race.isWon() ? Utils::coinsText(race.winnings()) : "0");
    showOutcome(coins, sign + std::to_string(race.getTerms().experiencePerBet()));
    if (!isFirstViewing)
        return;

    if (race.isWon())
    {
        DeviceServices::sendEvent("Bet Won", coins, "", static_cast<long>(race.winnings()));
        Utils::runCoinBlastAnim(*this);
    }
    // Reached after a lost bet as well as a won one.
    Utils::updateExperienceDelayed(*this, 1);
    // The request reads its fields from the store as it is sent, so it has to come after `collect`
    // for the profile to reflect what that has stored.
    Utils::saveUserData();
}

void GameResult1::showOutcome(const std::string& coins, const std::string& experience)
{
    const auto& dialog = add<OutcomeDialog>({.z = 6}, OutcomeDialog::Setup{.heading = text("your_bet_finished"),
                                                                           .position = race.betPlace(),
                                                                           .coins = coins,
                                                                           .experience = experience,
                                                                           .onNext = [this] { gotoGameResult2(); }});
    // The flag is only read here. `GameResult2` clears it on the way out, so a replay started from
    // its table before that shows this tip again.
    if (KEY_BET_TUTORIAL_PENDING.get())
        showTutorial("Tutorial/character_design_smile4.png", GameConstants::TUTORIAL_TEXTS[5], {0.12, 0.088},
                     Tutorial::Side::Right, 7)
            .pointAt(dialog.nextButtonPosition(), false);
}

void GameResult1::gotoGameResult2()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    showScene(GameResult2::createScene(race));
}
