#pragma once

/// The horse or the jockey on a team's page, in screen coordinates. A filled card has the portrait, the name, the
/// cool-off and the attributes; an empty one invites the player to the market.

#include "platform/ui/Button.h"
#include "race/AttributeRows.h"
#include "stable/CoolOffDisplay.h"
#include "stable/TeamHalf.h"

class TrainingRow;

class TeamCard : public engine::Node
{
public:
    struct Design
    {
        const TeamHalf& half;
        const char* blankPortrait;
        const char* invitationKey;
        std::vector<Attribute> attributes;
        /// The card's middle, as a fraction of the screen's height.
        double y;
        /// Of the first team's list; those of the other teams follow on.
        int listTag;
        CoolOffDisplay::Tags coolOffTags;
        int marketLinkTag;
    };

    struct Actions
    {
        engine::Button::Callback onMarket;
        engine::Button::Callback onCoolOff;
        std::function<void(Attribute)> onTrain;
    };

    TeamCard(int team, Design design, Actions actions);

    /// Shows what the team's slot holds now.
    void refresh();
    void showCooling(const std::optional<Cooling>& cooling);
    /// Draws the eye to the attribute's row, if it is on this card.
    void pulse(Attribute attribute);

    /// Where an empty card's add button is.
    [[nodiscard]] engine::Rect addButtonBox() const;

private:
    void rebuild();
    void addMarketLink(engine::Vec2 at, const std::string& image, std::unique_ptr<engine::Label> caption);
    void addPortrait(int offer);
    void addAttributeList();

    int team;
    Design design;
    Actions actions;
    std::optional<int> shownOffer;
    Node* content = nullptr;
    CoolOffDisplay* coolOff = nullptr;
    std::vector<TrainingRow*> rows;
};
