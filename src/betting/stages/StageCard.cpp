/*
 * Lays out one betting level as a plate with its terms on the left, the deciding attributes in the
 * middle and the play button on the right. All positions go through pointAt(), which shifts them
 * by the card's middle, so the same layout serves the upper and the lower place. After
 * construction only close() and open() change the card, by way of the button and the notice above
 * it.
 */
#include "betting/stages/StageCard.h"

#include "data/GameTexts.h"
#include "data/Text.h"
#include "platform/ui/Menu.h"
#include "race/AttributeRows.h"
#include "race/EventPlate.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;

namespace
{

constexpr int TAG_NOTICE = -112;
constexpr int TAG_PLAY = -114;

// The X values are fractions of the screen's width; the line values are fractions of its height,
// measured from the card's middle.
constexpr double CAPTION_X = 0.13;
constexpr double VALUE_X = 0.247;
constexpr double FACTORS_X = 0.392;
constexpr double PLAY_X = 0.74;
constexpr double FIRST_LINE_Y = 0.04;
constexpr double LINE_HEIGHT = 0.0435;
constexpr Color VALUE_COLOUR{222, 229, 242};

double textSize()
{
    return Layout::fit(8);
}

// Lists the attributes that count at this level, three to a line. Five of them give two commas, a
// comma with a line break after the third, and one more comma.
std::string factorList(int level)
{
    constexpr int PER_LINE = 3;
    std::string list;
    int count = 0;
    for (const AttributeRow& row : ATTRIBUTE_ROWS)
    {
        // Stopping here relies on the rows being sorted by `fromLevel`; a lower one placed after a
        // higher one would be left out.
        if (row.fromLevel > level)
            break;
        if (count > 0)
            list += count % PER_LINE == 0 ? ",\n" : ", ";
        list += row.caption();
        ++count;
    }
    return list;
}

} // namespace

// `middle` must stay declared before the button and the notice: members are initialised in order
// of declaration, and both of these already call pointAt(), which reads it.
StageCard::StageCard(const BetTerms& terms, double middle, Button::Callback onPlay)
    : middle(middle),
      playButton(add<CaptionButton>({.at = pointAt(PLAY_X, 0), .size = Size{0.177, 0.068} * Layout::screen().height()},
                                    "StageSelect/btt_play2@2x.png", "StageSelect/btt_play2_on@2x.png",
                                    text("play_button"), Layout::fit(10.4), std::move(onPlay))),
      notice(add<Label>({.at = pointAt(PLAY_X, EventPlate::HEADING_RISE), .color = Colours::GOLD}, "", Fonts::REGULAR,
                        textSize()))
{
    playButton.setTag(TAG_PLAY);
    notice.setTag(TAG_NOTICE);
    // The negative z keeps the plate behind the card's texts and button, although it is added
    // after the button.
    add<EventPlate>({.at = pointAt(0.5, 0), .z = -1}, text("bet_info"));
    add<Sprite>({.at = pointAt(0.849, 0), .width = Layout::across(0.062)}, badgeOf(terms.league()));
    addTerms(terms);
    addExperience(terms.experiencePerBet());
    addFactors(terms.level);
}

// An empty reason is allowed and disables the button without a notice.
void StageCard::close(const std::string& reason)
{
    playButton.setEnabled(false);
    notice.setText(reason);
}

void StageCard::open()
{
    playButton.setEnabled(true);
    notice.setText("");
}

// On the upper card, with its middle at 0.595, a `y` of 0.04 lands at 0.635 of the screen's
// height.
Vec2 StageCard::pointAt(double x, double y) const
{
    return Layout::screen().at(x, middle + y);
}

void StageCard::addTerms(const BetTerms& terms)
{
    // The two kinds of betting limit opposite things: online the number of bets, offline the size
    // of each one. Gold marks an unlimited value in the first line and the top level's value in
    // the second.
    const bool online = terms.isOnline;
    addTerm(0, "max_no_of_bets", online ? printed("%d %s", terms.mostBets(), text("bet_rows")) : text("unlimited"),
            !online);
    // Levels count from 1 but the labels from 0, hence the subtraction.
    addTerm(1, "max_single_bet", online ? text("unlimited") : GameConstants::BET_LIMIT_LABELS[terms.level - 1],
            terms.level == TOP_LEVEL);
    addTerm(2, "bet_win_ratio", printed("1:%d", terms.payoutFactor()));
    addTerm(3, "time", clockText(terms.secondsToBet()));
}

void StageCard::addTerm(int line, const char* captionKey, const std::string& value, bool isUnlimited)
{
    const double y = FIRST_LINE_Y - line * LINE_HEIGHT;
    add<Label>({.anchor = Anchor::LEFT, .at = pointAt(CAPTION_X, y), .color = Colours::MUTED}, text(captionKey),
               Fonts::REGULAR, textSize());
    add<Label>({.anchor = Anchor::LEFT, .at = pointAt(VALUE_X, y), .color = isUnlimited ? Colours::GOLD : VALUE_COLOUR},
               ":     " + value, Fonts::REGULAR, textSize());
}

void StageCard::addExperience(int points)
{
    constexpr double GAP = 2;
    auto& line = add<Menu>({.anchor = Anchor::LEFT, .at = pointAt(FACTORS_X, EventPlate::HEADING_RISE)}, GAP);
    line.append<Label>({.color = Colours::MUTED}, text("win_or_loss") + " ", Fonts::REGULAR, textSize());
    // The label is kept so that the icon can take its height from the number as laid out, at three
    // quarters of it.
    const auto& amount =
        line.append<Label>({.color = Colours::EXPERIENCE}, printed("+%d", points), Fonts::BOLD, textSize());
    line.append<Sprite>({.height = 0.75 * amount.getSize().height}, Art::EXPERIENCE_ICON);
}

/// The longest list needs the most room for its last line, which passes below the play button.
void StageCard::addFactors(int level)
{
    add<Label>({.anchor = Anchor::LEFT, .at = pointAt(FACTORS_X, FIRST_LINE_Y), .color = Colours::MUTED},
               text("factors") + ": ", Fonts::REGULAR, textSize());
    // Anchored at its top, so that further lines grow downwards and the first stays just under the
    // caption.
    add<Label>({.anchor = Anchor::TOP_LEFT,
                .at = pointAt(FACTORS_X, FIRST_LINE_Y - 0.78 * LINE_HEIGHT),
                .color = VALUE_COLOUR},
               factorList(level), Fonts::REGULAR, textSize())
        .setMaxWidth((level < TOP_LEVEL ? 0.262 : 0.31) * Layout::screen().width());
}
