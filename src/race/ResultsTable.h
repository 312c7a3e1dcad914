#pragma once

/// The panel of a results screen: the runners from first to last with their times and the columns of coins that the
/// screen asks for, a button to watch the race again and one to go home. It is centred on its position.

#include "data/Horse.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "race/League.h"

class ResultsTable : public engine::Sprite
{
public:
    /// Places across the table are fractions of its width.
    struct CoinColumn
    {
        std::string heading;
        double x;
        std::function<std::string(int lane)> cell;
    };

    struct Setup
    {
        League league;
        /// See `displayedTimes`.
        float jitterScore;
        double timeX;
        std::vector<CoinColumn> coinColumns;
        /// The lane to mark as the player's own.
        std::optional<int> playerLane{};
        /// The files of the replay button: this with "@2x.png", and with "_on@2x.png" while it is pressed.
        std::string replayImageStem;
        engine::Button::Callback onReplay;
        engine::Button::Callback onHome;
    };

    /// Lanes without a horse are not listed.
    ResultsTable(const Runners& runners, const Setup& setup);

    /// In the screen's coordinates.
    [[nodiscard]] engine::Vec2 homeButtonPosition() const { return homeButton->getSceneBox().centre(); }

private:
    void addTitleBar(const Setup& setup);
    void addHeadings(const Setup& setup);
    void addRow(int position, int lane, const std::string& name, const std::string& time, const Setup& setup);

    engine::Button* homeButton = nullptr;
};
