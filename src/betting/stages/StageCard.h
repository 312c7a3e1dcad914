#pragma once

/// One betting level on a stage screen: its terms, the attributes that decide its races, and its play button with room
/// for a notice above. It lays itself out in screen coordinates.

#include "betting/BetTerms.h"
#include "platform/ui/Button.h"

class StageCard : public engine::Node
{
public:
    /// Where the middle of a card lies, as a fraction of the screen's height.
    static constexpr double UPPER = 0.595;
    static constexpr double LOWER = 0.31;

    StageCard(const BetTerms& terms, double middle, engine::Button::Callback onPlay);

    /// Disables the play button and says why.
    void close(const std::string& reason);
    void open();

    [[nodiscard]] engine::Rect playButtonBox() const { return playButton.getBox(); }

private:
    /// `y` is a fraction of the screen's height above the card's middle.
    [[nodiscard]] engine::Vec2 pointAt(double x, double y) const;

    void addTerms(const BetTerms& terms);
    void addTerm(int line, const char* captionKey, const std::string& value, bool isUnlimited = false);
    void addExperience(int points);
    void addFactors(int level);

    double middle;
    engine::Button& playButton;
    engine::Label& notice;
};
