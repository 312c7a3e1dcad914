/*
 * Draws the player's profile from stored values, once, in the constructor; the labels don't follow
 * later changes. The header is placed by fractions of `box`, everything below it by fractions of
 * `panel`. From top to bottom come the header, a row with name, experience and trophies, four
 * records, and the player's id.
 */
#include "shell/account/UserProfilePopup.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "data/Strings.h"
#include "data/Text.h"
#include "platform/ui/Menu.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;
using Layout::fit;

namespace
{
// Margins as fractions of the panel's width. They leave 0.84 of it for the rules and for the
// longest id.
constexpr double LEFT = 0.08;
constexpr double RIGHT = 0.92;
constexpr Color SILVER{195, 205, 221};
constexpr Color SLATE{59, 74, 107};

std::string prizeText(double prize)
{
    // Zero is written out here and doesn't go through `coinsText`.
    return prize == 0 ? "0" : Utils::coinsText(prize);
}
} // namespace

std::unique_ptr<UserProfilePopup> UserProfilePopup::getUserProfilePopup()
{
    return std::make_unique<UserProfilePopup>();
}

UserProfilePopup::UserProfilePopup() : Overlay(180, "CommonUI/bg_user_profile@2x.png", {0.713, 0.52})
{
    addHeader();
    addRule(0.81, Colours::RULE);
    addStanding();
    addRule(0.71, Colours::RULE);
    // Records are 0.11 apart with a rule halfway between: 0.6, 0.545, 0.49 and so on down to 0.27.
    // Keep both steps when adding one, and stay clear of the id at 0.12.
    addRecord(0.6, "user_profile_no_of_bets_won", std::to_string(KEY_TOTAL_BETS_WON.get()), WHITE);
    addRule(0.545, SLATE);
    addRecord(0.49, "user_profile_no_of_races_won", std::to_string(KEY_TOTAL_RACES_WON.get()), WHITE);
    addRule(0.435, SLATE);
    addRecord(0.38, "user_profile_highest_bet_prize_winning", prizeText(KEY_BEST_BET_PRIZE.get()), Colours::GOLD);
    addRule(0.325, SLATE);
    addRecord(0.27, "user_profile_highest_race_prize_winning", prizeText(KEY_BEST_RACE_PRIZE.get()), Colours::GOLD);
    panel
        .add<Label>({.anchor = Anchor::RIGHT, .at = panel.at(RIGHT, 0.12), .color = SILVER},
                    "TAG: " + KEY_USER_ID.get(), Fonts::REGULAR, fit(7.5))
        .setMaxWidth((RIGHT - LEFT) * panel.getSize().width);
}

void UserProfilePopup::addHeader()
{
    // A fraction of the box, not of the panel, so it can't be compared with the heights used in
    // the other methods.
    constexpr double Y = 0.724;
    add<Sprite>({.anchor = Anchor::LEFT, .at = box.at(0.1708, Y), .height = 0.03434 * box.height(), .z = 3},
                "CommonUI/ico_user_profile@2x.png");
    add<Label>({.anchor = Anchor::LEFT, .at = box.at(0.21, Y), .z = 3}, text("user_profile"), Fonts::BOLD,
               fit(28 / 2.9));
    add<TintButton>({.at = box.at(0.87, Y), .size = box.part(0.04, 0.071), .z = 4},
                    "CommonUI/ico_user_profile_close@2x.png", Tint{Colours::YELLOW}, [this] { gotoHome(); });
}

void UserProfilePopup::addStanding()
{
    // The anchor decides which way a group grows: the name to the right from `LEFT`, the trophies
    // to the left from `RIGHT`, and the experience to both sides of 0.53. Longer values therefore
    // spread into the gaps and not over the margins.
    const auto addGroup = [&](Vec2 anchor, double x, const std::string& caption) -> Menu&
    {
        auto& group = panel.add<Menu>({.anchor = anchor, .at = panel.at(x, 0.76)}, 0.006 * box.width());
        group.append<Label>({.color = Colours::MUTED}, caption, Fonts::REGULAR, fit(7.5));
        return group;
    };
    const auto addValue = [&](Menu& group, const std::string& value, double fontSize, Color colour, double room)
    {
        // `room` is the share of the panel's width that a value may take, which keeps the three
        // groups from running into each other.
        group.append<Label>({.color = colour}, value, Fonts::BOLD, fit(fontSize))
            .setMaxWidth(room * panel.getSize().width);
        group.align();
    };
    const double iconHeight = 0.03 * box.height();

    Menu& player = addGroup(Anchor::LEFT, LEFT, text("user_profile_user") + ":");
    // The limit is the one that `UserNamePopup` gives its text field, applied again here in bytes.
    addValue(player, Utils::cutToBytes(Utils::getUserName(), GameConstants::NAME_LENGTH), 8, WHITE, 0.21);

    const int points = KEY_EXPERIENCE.get();
    Menu& experience = addGroup(Anchor::CENTRE, 0.53, "XP: ");
    // Whole levels first, then the points left over in smaller type. If a level took 100 points,
    // 250 would show as 2 and 50.
    addValue(experience, std::to_string(points / GameConstants::EXPERIENCE_PER_LEVEL), 8, Colours::EXPERIENCE, 0.06);
    addValue(experience, std::to_string(points % GameConstants::EXPERIENCE_PER_LEVEL), 28 / 5.2, Colours::EXPERIENCE,
             0.06);
    experience.append<Sprite>({.height = iconHeight}, Art::EXPERIENCE_ICON);

    Menu& trophies = addGroup(Anchor::RIGHT, RIGHT, "TROPHY: ");
    addValue(trophies, std::to_string(KEY_TROPHIES.get()), 8, Colours::GOLD, 0.09);
    // Icon and number come from the same key, so the cup fits the count beside it.
    trophies.append<Sprite>({.height = iconHeight}, Art::trophyTierIcon(KEY_TROPHIES.get()));
}

void UserProfilePopup::addRecord(double y, const char* captionKey, const std::string& value, Color colour)
{
    panel.add<Label>({.anchor = Anchor::LEFT, .at = panel.at(LEFT, y), .color = SILVER}, text(captionKey),
                     Fonts::REGULAR, fit(8.5));
    // Anchored at the right margin and held to half the panel, so that a large prize can't spread
    // over the whole row.
    panel.add<Label>({.anchor = Anchor::RIGHT, .at = panel.at(RIGHT, y), .color = colour}, value, Fonts::BOLD, fit(9))
        .setMaxWidth(0.5 * panel.getSize().width);
}

void UserProfilePopup::addRule(double y, Color colour)
{
    const Size size{(RIGHT - LEFT) * panel.getSize().width, 0.001 * box.width()};
    // Centred at 0.5 and 0.84 wide, the line runs from 0.08 to 0.92, exactly between the margins.
    // That works only while `LEFT` and `RIGHT` are equally far from the edges.
    panel.add<Sprite>({.at = panel.at(0.5, y), .size = size, .color = colour}, Art::PLAIN);
}
