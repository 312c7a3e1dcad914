/*
 * Lets the player step through the stakes and bet on one lane. The step buttons move `ladder`,
 * after which `showStake` writes the new stake and sets which of them still work; the bet button
 * passes the ladder's index to `onBet`. Placing the bet is left to the owner, which takes the slip
 * away afterwards and calls `showBetOn` for the same card.
 */
#include "betting/races/BetSlip.h"

#include "data/GameTexts.h"
#include "data/Text.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;

namespace
{

constexpr int TAG_FIRST_BET = 2000;
constexpr int TAG_FIRST_PLUS = 3000;
constexpr int TAG_FIRST_MINUS = 3500;
constexpr int TAG_FIRST_STAKE = 4000;

/// Fractions of the card's height.
constexpr double STAKE_Y = 0.2;
constexpr double BET_Y = 0.085;

/// How far a text padded with blanks must move for its letters to be centred, in font sizes.
double paddingShift(std::string_view padded)
{
    constexpr double BLANK_WIDTH = 0.26;
    // With two blanks before and one behind, the shift is (1 - 2) * 0.26 / 2 = -0.13, a move to
    // the left. The text must hold something other than blanks, or both searches answer `npos`.
    const auto before = static_cast<double>(padded.find_first_not_of(' '));
    const auto behind = static_cast<double>(padded.size() - 1 - padded.find_last_not_of(' '));
    return (behind - before) * BLANK_WIDTH / 2;
}

} // namespace

BetSlip::BetSlip(const RunnerCard& card, Setup slipSetup)
    : setup(std::move(slipSetup)), ladder(setup.highestStakeIndex), fontSize(card.headlineSize())
{
    // Set before the children are made, as their widths are fractions of this size.
    Node::setSize(card.getSize());
    stake = &add<Label>({.tag = TAG_FIRST_STAKE + setup.lane, .color = Colours::GOLD}, "", Fonts::BOLD, fontSize);
    stake->setMaxWidth(0.7 * getSize().width);
    minus = &addStepButton("BetLobby/ico_reduce_money", 0.15, &StakeLadder::minusScrollerBet);
    plus = &addStepButton("BetLobby/ico_add_money", 0.85, &StakeLadder::addScrollerBet);
    minus->setTag(TAG_FIRST_MINUS + setup.lane);
    plus->setTag(TAG_FIRST_PLUS + setup.lane);
    addBetButton();
    // Has to come last, since it writes to the label and to both step buttons.
    showStake();
}

Button& BetSlip::addStepButton(const std::string& imageStem, double x, void (StakeLadder::*step)())
{
    const auto press = [this, step]
    {
        if (!setup.acceptPress())
            return;
        (ladder.*step)();
        showStake();
    };
    auto& button = add<Button>({.at = at(x, STAKE_Y), .width = 0.152 * getSize().width}, imageStem + "@2x.png", press);
    button.setDisabledFace(std::make_unique<Sprite>(imageStem + "_off@2x.png"));
    return button;
}

void BetSlip::addBetButton()
{
    const auto press = [this]
    {
        // The index is read at the press, not when the button is made, so the bet is for the stake
        // on show.
        if (setup.acceptPress())
            setup.onBet(ladder.getIndex());
    };
    add<CaptionButton>(
        {.at = at(0.5, BET_Y), .size = Size{0.64, 0.19} * getSize().width, .tag = TAG_FIRST_BET + setup.lane},
        "BetLobby/btt_bet@2x.png", "BetLobby/btt_bet_on@2x.png", text("bet"), 0.11 * getSize().width, press)
        .setDisabledImage("BetLobby/btt_place_bet@2x.png");
}

void BetSlip::showStake()
{
    stake->setText(GameConstants::BET_PICKER_LABELS[ladder.getIndex()]);
    // Follows `setText`, because the shift is worked out from the label's new text.
    stake->setPosition(at(0.5, STAKE_Y) + Vec2{paddingShift(stake->getText()) * fontSize, 0});
    minus->setEnabled(ladder.offersLower());
    plus->setEnabled(ladder.offersRaise());
}

// Writes at the same two heights as the slip's stake and button, so a slip must be off the card
// first.
void showBetOn(RunnerCard& card, const Horse& runner)
{
    card.addHeadline(text(runner.betPlaced ? "bet_placed" : "no_bet"), STAKE_Y);
    if (runner.betPlaced)
        card.addHeadline(GameConstants::BET_AMOUNT_LABELS[runner.placedStakeIndex], BET_Y, Colours::GOLD);
}
