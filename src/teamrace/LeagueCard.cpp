#include "teamrace/LeagueCard.h"

#include "data/Coins.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;
using namespace GameConstants;

namespace
{

constexpr double TEXT_SIZE = 7.5;
constexpr int COINS_PER_UNIT = 100;
constexpr Color COOL_OFF_COLOUR{31, 197, 125};

void appendText(Menu& line, const std::string& words, Color colour)
{
    line.append<Label>({.color = colour}, words, Fonts::REGULAR, Layout::fit(TEXT_SIZE));
}

void appendIcon(Menu& line, const char* icon)
{
    line.append<Sprite>({.height = 0.85 * line.getSize().height}, icon);
}

} // namespace

LeagueCard::LeagueCard(int level, Button::Callback onPlay)
    : terms(LEAGUE_LEVELS[level]), trophiesNeeded(TROPHY_TIER_THRESHOLDS[level / PER_PAGE]),
      baseLine(level % PER_PAGE == 0 ? 0.63 : 0.37)
{
    if (KEY_TROPHIES.get() < trophiesNeeded)
        lock = Lock::Trophies;
    else if (!Utils::checkCanDecrementCoinBal(terms.entryFee))
        lock = Lock::Coins;

    addCup(level);
    addOutcomes();
    addEntry(std::move(onPlay));
}

void LeagueCard::addCup(int level)
{
    add<Sprite>({.at = pointAt(0.3, -0.03), .height = 0.1315 * Layout::screen().height()},
                "StageSelect/ico_cup@2x.png");
    add<Label>({.at = pointAt(0.3, -0.12)}, RACE_LEAGUE_NAMES[level], Fonts::BOLD, Layout::fit(TEXT_SIZE));
}

void LeagueCard::addOutcomes()
{
    const std::string win = text("race_win") + ": ";
    addOutcome(0.014, text("win_or_loss") + " ", printed("+%d", terms.experienceShown), Colours::EXPERIENCE,
               Art::EXPERIENCE_ICON);
    addOutcome(-0.026, win, "+" + Utils::coinsText(terms.coinPrize), Colours::GOLD, Art::COIN_ICON);
    addOutcome(-0.066, win, printed("+%d", terms.trophiesWon), WHITE, Art::TROPHY_ICON);
    addOutcome(-0.106, text("race_loss") + ": ", printed("-%d", terms.trophiesLost), WHITE, Art::TROPHY_ICON);
}

void LeagueCard::addOutcome(double y, const std::string& caption, const std::string& value, Color colour,
                            const char* icon)
{
    Menu& line = addLine({.anchor = Anchor::LEFT, .at = pointAt(0.52, y)}, caption, Colours::MUTED);
    appendText(line, value, colour);
    appendIcon(line, icon);
}

void LeagueCard::addEntry(Button::Callback onPlay)
{
    const Rect& area = Layout::screen();
    auto& play = add<CaptionButton>(
        {.anchor = Anchor::LEFT, .at = pointAt(0.72, -0.04), .size = Size{0.177, 0.0573} * area.height()},
        "StageSelect/btt_play2@2x.png", "StageSelect/btt_play2_on@2x.png", text("race_button"),
        Layout::fit(28 / (Layout::isWide() ? 3.4 : 2.7)), std::move(onPlay));
    const double x = area.fractionOf(play.getBox().centre()).x;

    addLine({.at = pointAt(x, 0.014)}, "COOL-OFF:  " + clockText(static_cast<int>(terms.coolOffSeconds)),
            COOL_OFF_COLOUR);
    Menu& fee = addLine({.at = pointAt(x, -0.09)}, Utils::coinsText(terms.entryFee), Colours::GOLD);
    appendIcon(fee, Art::COIN_ICON);
    if (lock == Lock::None)
        return;

    play.setEnabled(false);
    fee.setOpacity(LOCKED_OPACITY);
    const bool wantsTrophies = lock == Lock::Trophies;
    const int needed = wantsTrophies ? trophiesNeeded : COINS_PER_UNIT * static_cast<int>(terms.entryFee);
    appendIcon(addLine({.at = pointAt(x, -0.125)}, text("require_coins", needed), Colours::MUTED),
               wantsTrophies ? Art::TROPHY_ICON : Art::COIN_ICON);
}

Menu& LeagueCard::addLine(const Place& place, const std::string& words, Color colour)
{
    auto& line = add<Menu>(place, 0.008 * Layout::screen().height());
    appendText(line, words, colour);
    return line;
}

Vec2 LeagueCard::pointAt(double x, double y) const
{
    return Layout::screen().at(x, baseLine + y);
}
