#pragma once

/// One betting level on a stage screen: its terms, the attributes that decide its races, and its play button with room
/// for a notice below. It lays itself out in screen coordinates.

#include "betting/BetTerms.h"
#include "platform/ui/Button.h"

class StageCard : public engine::Node
{
public:
    /// Where the first line of terms stands, as a fraction of the screen's height.
    static constexpr double UPPER = 0.64;
    static constexpr double LOWER = 0.35;

    StageCard(const BetTerms& terms, double top, engine::Button::Callback onPlay);

    /// Disables the play button and says why.
    void close(const std::string& reason);
    void open();

    [[nodiscard]] engine::Vec2 playButtonPosition() const { return playButton.getPosition(); }

private:
    /// `line` counts lines of terms down from the first.
    [[nodiscard]] engine::Vec2 pointAt(double x, double line) const;

    void addTerms(const BetTerms& terms);
    void addTerm(int line, const char* captionKey, const std::string& value, bool isUnlimited = false);
    void addExperience(int points);
    void addFactors(int level);

    double top;
    engine::Button& playButton;
    engine::Label& notice;
};
