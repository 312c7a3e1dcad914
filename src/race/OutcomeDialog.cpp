/*
 * Lays out the whole result in the constructor, as children of one panel placed by fractions of
 * its size. Whether the position is 1 is settled first and later picks both the verdict's words
 * and the sound. The sound waits for `onEnter`, so building the dialog is silent.
 */
#include "race/OutcomeDialog.h"

#include "data/TeamRaceRecords.h"
#include "data/Text.h"
#include "shell/Layout.h"
#include "shell/Sound.h"
#include "shell/Style.h"

using namespace engine;

namespace
{

constexpr double TEXT_SIZE = 28.0 / 3;

/// The middle of the medal, with the heading above it and the ribbon below, as a fraction of the panel's width.
constexpr double MEDAL_X = 0.318;

} // namespace

OutcomeDialog::OutcomeDialog(const Setup& setup)
    : isWon(setup.position == 1),
      panel(
          add<Sprite>({.at = Layout::screen().centre(), .size = {Layout::across(0.674), Layout::across(0.381)}, .z = 1},
                      "RaceResult/game_result_popupbg@2x.png")),
      nextButton(panel.add<Button>({.at = panel.at(0.9575, 0.5), .width = Layout::across(0.085), .z = 1},
                                   "RaceResult/btt_next@2x.png", setup.onNext))
{
    Layout::addDimmer(*this, 120);
    addText({.at = panel.at(MEDAL_X, 0.82)}, setup.heading, TEXT_SIZE);
    addPosition(setup.position);
    addText({.at = panel.at(MEDAL_X, 0.1615), .color = Colours::GOLD}, text(isWon ? "you_won" : "you_lost"), TEXT_SIZE);

    const bool hasTrophies = !setup.trophies.empty();
    // Three boxes need more room than two: their centres lie at 0.72, 0.5 and 0.28 with trophies,
    // and at 0.65 and 0.35 without.
    const double spread = hasTrophies ? 0.22 : 0.15;
    addReward("RaceResult/money_score_container@2x.png", 0.5 + spread, setup.coins);
    if (hasTrophies)
    {
        Node& box = addReward("RaceResult/game_result_score_bg@2x.png", 0.5, setup.trophies);
        box.add<Sprite>({.at = box.at(0.12, 0.5), .height = 0.7 * box.getSize().height}, setup.trophyIcon);
    }
    addReward("RaceResult/xp_score_container@2x.png", 0.5 - spread, setup.experience);
}

void OutcomeDialog::onEnter()
{
    Utils::playEffect(isWon ? EFFECT_GRATIFICATION : EFFECT_FAIL);
}

void OutcomeDialog::addPosition(int position)
{
    const Label& number = addText({.at = panel.at(0.3, 0.495)}, std::to_string(position), 56);
    // Without a runner the number stands alone, as there is no place to give an ending to.
    if (position < 1)
        return;
    // Steps from the number's middle almost to its right edge, so the ending follows the width of
    // the digit.
    const Vec2 shoulder = panel.at(0.3, 0.52) + number.at(0.45, 0);
    // Drops the first character, since the digit is already drawn large; this relies on positions
    // of one digit.
    addText({.anchor = Anchor::BOTTOM_LEFT, .at = shoulder}, Utils::positionText(position).substr(1),
            Fonts::TITLE_SIZE);
}

Node& OutcomeDialog::addReward(const char* boxImage, double y, const std::string& amount)
{
    auto& box =
        panel.add<Sprite>({.at = panel.at(0.7, y), .size = {Layout::across(0.21), Layout::across(0.05)}}, boxImage);
    // The amount is centred right of the box's middle and spans at most about 0.27 to 0.93 of its
    // width, clear of the trophy icon around 0.12.
    addText({.at = panel.at(0.73, y)}, amount, 12).setMaxWidth(0.66 * box.getSize().width);
    return box;
}

Label& OutcomeDialog::addText(const Place& place, const std::string& words, double fontSize)
{
    auto& label = panel.add<Label>(place, words, Fonts::BOLD, Layout::fit(fontSize));
    // The shadow grows with the text up to 2: size 12 gets about 0.86, while 56 would get 4 and is
    // capped.
    label.setShadow(Vec2{1, -1} * std::min(2.0, fontSize / 14));
    return label;
}
