#pragma once

/// One leaderboard: a scrolling list with a row for each player. Its contents come from other players' devices, so
/// every text is kept to one line and to its column.

#include "backend/Player.h"
#include "platform/ui/ScrollView.h"

class BoardList : public engine::ScrollView
{
public:
    enum class Names
    {
        Game,
        /// Where the player has one.
        Facebook
    };

    BoardList(const std::vector<Player>& players, Names names);

    /// The headings that stand over every list's columns.
    static void addHeadings(Node& screen);

private:
    void addRow(const Player& player, const std::string& name);
};
