#include "betting/stages/StageCard.h"

#include "data/GameTexts.h"
#include "data/Text.h"
#include "platform/ui/Menu.h"
#include "race/AttributeRows.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;

namespace
{

constexpr int TAG_NOTICE = -112;
constexpr int TAG_PLAY = -114;

constexpr double CAPTION_X = 0.15;
constexpr double VALUE_X = 0.28;
constexpr double FACTORS_X = 0.42;
constexpr double PLAY_X = 0.74;
constexpr double LINE_HEIGHT = 0.04;
constexpr Color FACTOR_COLOUR{130, 142, 168};

double textSize()
{
    return Layout::fit(28 / 4.5);
}

std::string factorList(int level)
{
    constexpr int PER_LINE = 3;
    std::string list;
    int count = 0;
    for (const AttributeRow& row : ATTRIBUTE_ROWS)
    {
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

StageCard::StageCard(const BetTerms& terms, double top, Button::Callback onPlay)
    : top(top),
      playButton(add<CaptionButton>({.at = pointAt(PLAY_X, 1), .size = Size{0.177, 0.0573} * Layout::screen().height()},
                                    "StageSelect/btt_play2@2x.png", "StageSelect/btt_play2_on@2x.png",
                                    text("play_button"), Layout::fit(28 / (Layout::isWide() ? 3.4 : 2.7)),
                                    std::move(onPlay))),
      notice(add<Label>({.anchor = Anchor::TOP, .at = pointAt(PLAY_X, 1.8), .color = Colours::GOLD}, "", Fonts::REGULAR,
                        textSize()))
{
    add<Label>({.anchor = Anchor::TOP_LEFT, .at = pointAt(CAPTION_X, -2)}, text("bet_info"), Fonts::BOLD,
               Layout::fit(28 / 4.2));
    playButton.setTag(TAG_PLAY);
    notice.setTag(TAG_NOTICE);
    addTerms(terms);
    addExperience(terms.experiencePerBet());
    addFactors(terms.level);
}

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

Vec2 StageCard::pointAt(double x, double line) const
{
    return Layout::screen().at(x, top - line * LINE_HEIGHT);
}

void StageCard::addTerms(const BetTerms& terms)
{
    const bool online = terms.isOnline;
    addTerm(0, "max_no_of_bets", online ? printed("%d %s", terms.mostBets(), text("bet_rows")) : text("unlimited"),
            !online);
    addTerm(1, "max_single_bet", online ? text("unlimited") : GameConstants::BET_LIMIT_LABELS[terms.level - 1],
            terms.level == TOP_LEVEL);
    addTerm(2, "bet_win_ratio", printed("1:%d", terms.payoutFactor()));
    addTerm(3, "time", clockText(terms.secondsToBet()));
}

void StageCard::addTerm(int line, const char* captionKey, const std::string& value, bool isUnlimited)
{
    add<Label>({.anchor = Anchor::TOP_LEFT, .at = pointAt(CAPTION_X, line), .color = Colours::MUTED}, text(captionKey),
               Fonts::REGULAR, textSize());
    add<Label>({.anchor = Anchor::TOP_LEFT,
                .at = pointAt(VALUE_X, line),
                .color = isUnlimited ? Colours::GOLD : Colours::MUTED},
               ":     " + value, Fonts::REGULAR, textSize());
}

void StageCard::addExperience(int points)
{
    constexpr double GAP = 2;
    auto& line = add<Menu>({.anchor = Anchor::LEFT, .at = pointAt(FACTORS_X, 0.4)}, GAP);
    line.append<Label>({.color = Colours::MUTED}, text("win_or_loss") + " ", Fonts::REGULAR, textSize());
    const auto& amount =
        line.append<Label>({.color = Colours::EXPERIENCE}, printed("+%d", points), Fonts::REGULAR, textSize());
    line.append<Sprite>({.height = 0.75 * amount.getSize().height}, Art::EXPERIENCE_ICON);
}

void StageCard::addFactors(int level)
{
    add<Label>({.anchor = Anchor::TOP_LEFT, .at = pointAt(FACTORS_X, 1.15), .color = Colours::MUTED},
               text("factors") + ": ", Fonts::REGULAR, textSize());
    add<Label>({.anchor = Anchor::TOP_LEFT, .at = pointAt(FACTORS_X, 2.1), .color = FACTOR_COLOUR}, factorList(level),
               Fonts::REGULAR, Layout::fit(28 / 4.8));
}
