#pragma once

/// One attribute on a team's page: its caption, value and bar and, if it can be trained, a button with the price or
/// "MAX". Anchored at its centre.

#include "platform/ui/Button.h"
#include "race/AttributeLine.h"

class TrainingRow : public engine::Node
{
public:
    TrainingRow(int team, Attribute attribute, engine::Size size, engine::Button::Callback onTrain);

    [[nodiscard]] Attribute getAttribute() const { return attribute; }

    /// Shows the row for the runner that the team's slot holds.
    void show(const Attributes& runner);
    void pulse();

private:
    void addTrainButton(int buttonTag, engine::Button::Callback onTrain);

    int team;
    Attribute attribute;
    AttributeLine& line;
    /// Null in a row that only informs.
    engine::Button* trainButton = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Label* maxLabel = nullptr;
};
