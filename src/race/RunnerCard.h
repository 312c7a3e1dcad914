#pragma once

/// One lane of a race before it is run: the runner's name, its lane and a scrolling list of the attributes that the
/// race's level weighs. A lane without a horse only says that it is empty.

#include "data/Horse.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

class RunnerCard : public engine::Sprite
{
public:
    struct Style
    {
        int level = TOP_LEVEL;
        /// Ends the list early, to leave the lowest quarter of the card to the screen.
        bool hasFooter = false;
        /// Texts are larger in a window smaller than the design size.
        bool growsOnSmallFrame = true;
    };

    RunnerCard(int lane, const Horse& runner, Style style);

    [[nodiscard]] static engine::Size cardSize();

    /// A text in the letters of the runner's name, centred at this fraction of the card's height.
    engine::Label& addHeadline(const std::string& line, double y, engine::Color colour = engine::WHITE);

    [[nodiscard]] double headlineSize() const;

private:
    void addAttributes(int lane, const Horse& runner, Style style);
    void addEmblem(double y, engine::Color colour, int opacity);

    bool isEnlarged;
    double textScale;
};
