/*
 * Builds one league's card from its entry in the table of league levels. The constructor settles
 * the lock first, because the entry part reads it to decide whether to disable the button and name
 * what is missing. Positions go through one helper that measures from the card's middle, and texts
 * go through another that returns the line, so that a value or an icon can be added behind the
 * words.
 */
#include "teamrace/LeagueCard.h"

#include "data/Coins.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "race/EventPlate.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;
using namespace GameConstants;

namespace
{

constexpr double OUTCOME_SIZE = 9.5;
constexpr int COINS_PER_UNIT = 100;

void appendIcon(Menu& line, const char* icon)
{
    // The height is read from the line at the moment of the call, so callers put the text in
    // first.
    line.append<Sprite>({.height = 0.85 * line.getSize().height}, icon);
}

} // namespace

// The level must be a valid index into the league table. Two neighbouring levels share a page and
// a trophy threshold: levels 4 and 5 both take threshold 2, with 4 in the upper place and 5 in the
// lower.
LeagueCard::LeagueCard(int level, Button::Callback onPlay)
    : terms(LEAGUE_LEVELS[level]), trophiesNeeded(TROPHY_TIER_THRESHOLDS[level / PER_PAGE]),
      middle(level % PER_PAGE == 0 ? 0.597 : 0.333)
{
    // Trophies are looked at first, so a player short of both is told about the trophies.
    if (KEY_TROPHIES.get() < trophiesNeeded)
        lock = Lock::Trophies;
    else if (!Utils::checkCanDecrementCoinBal(terms.entryFee))
        lock = Lock::Coins;

    add<EventPlate>({.at = pointAt(0.5, 0)}, RACE_LEAGUE_NAMES[level]);
    add<Sprite>({.at = pointAt(0.195, -0.026), .height = 0.17 * Layout::screen().height()},
                "StageSelect/ico_cup@2x.png");
    addOutcomes();
    addEntry(std::move(onPlay));
}

void LeagueCard::addOutcomes()
{
    const std::string win = text("race_win") + ": ";
    addOutcome(pointAt(0.29, 0.01), text("win_or_loss") + " ", printed("+%d", TEAM_RACE_EXPERIENCE),
               Colours::EXPERIENCE, Art::EXPERIENCE_ICON);
    addOutcome(pointAt(0.29, -0.06), win, "+" + Utils::coinsText(terms.coinPrize), Colours::GOLD, Art::COIN_ICON);
    addOutcome(pointAt(0.53, 0.01), win, printed("+%d", terms.trophiesWon), WHITE, Art::TROPHY_ICON);
    addOutcome(pointAt(0.53, -0.06), text("race_loss") + ": ", printed("-%d", terms.trophiesLost), WHITE,
               Art::TROPHY_ICON);
}

void LeagueCard::addOutcome(Vec2 at, const std::string& caption, const std::string& value, Color colour,
                            const char* icon)
{
    Menu& line = addLine({.anchor = Anchor::LEFT, .at = at}, caption, Colours::MUTED, OUTCOME_SIZE);
    line.append<Label>({.color = colour}, value, Fonts::BOLD, Layout::fit(OUTCOME_SIZE));
    appendIcon(line, icon);
}

void LeagueCard::addEntry(Button::Callback onPlay)
{
    const Rect& area = Layout::screen();
    auto& play =
        add<CaptionButton>({.anchor = Anchor::LEFT, .at = pointAt(0.72, 0), .size = Size{0.177, 0.068} * area.height()},
                           "StageSelect/btt_play2@2x.png", "StageSelect/btt_play2_on@2x.png", text("race_button"),
                           Layout::fit(10.4), std::move(onPlay));
    // The button hangs by its left edge and is sized by the screen's height, so its centre shifts
    // with the screen's proportions. The lines above and below it are centred on this measured
    // value instead of a fixed fraction.
    const double x = area.fractionOf(play.getBox().centre()).x;

    addLine({.at = pointAt(x, EventPlate::HEADING_RISE)},
            "COOL-OFF:  " + clockText(static_cast<int>(terms.coolOffSeconds)), Colours::GOOD);
    Menu& fee = addLine({.at = pointAt(x, -0.057)}, Utils::coinsText(terms.entryFee), Colours::GOLD);
    appendIcon(fee, Art::COIN_ICON);
    if (lock == Lock::None)
        return;

    play.setEnabled(false);
    fee.setOpacity(LOCKED_OPACITY);
    const bool wantsTrophies = lock == Lock::Trophies;
    // The fee is held in units of 100 coins, so a fee of 3 asks for 300. The same text serves both
    // locks, and the icon behind it tells which is meant.
    const int needed = wantsTrophies ? trophiesNeeded : COINS_PER_UNIT * static_cast<int>(terms.entryFee);
    appendIcon(addLine({.at = pointAt(x, -0.094)}, text("require_coins", needed), Colours::MUTED),
               wantsTrophies ? Art::TROPHY_ICON : Art::COIN_ICON);
}

Menu& LeagueCard::addLine(const Place& place, const std::string& words, Color colour, double fontSize)
{
    auto& line = add<Menu>(place, 0.008 * Layout::screen().height());
    line.append<Label>({.color = colour}, words, Fonts::REGULAR, Layout::fit(fontSize));
    return line;
}

Vec2 LeagueCard::pointAt(double x, double y) const
{
    return Layout::screen().at(x, middle + y);
}
