#pragma once

/// One team's page of the stable, in screen coordinates: the horse's card above the jockey's, and a race button
/// that is red while the team can't race. It keeps its cool-off up to date by itself.

#include "stable/TeamCard.h"

class TeamPage : public engine::Node
{
public:
    struct Actions
    {
        engine::Button::Callback onHorseMarket;
        engine::Button::Callback onJockeyMarket;
        /// Also for a press on a cool-off bar.
        engine::Button::Callback onRace;
        std::function<void(Attribute)> onTrain;
    };

    TeamPage(int team, const Actions& actions);

    /// Shows what the team's slot holds now.
    void refresh();
    void pulse(Attribute attribute);

    [[nodiscard]] const TeamCard& getHorseCard() const { return horseCard; }
    [[nodiscard]] const TeamCard& getJockeyCard() const { return jockeyCard; }
    [[nodiscard]] const engine::Button& getRaceButton() const { return raceButton; }

private:
    void showCooling();

    int team;
    TeamCard& horseCard;
    TeamCard& jockeyCard;
    engine::Button& raceButton;
};
