#pragma once

/// The button in the top right corner of a stage screen, and the panel of recent races that it opens over the screen's
/// card. The list is the panel: it is added to the screen at z 5, and brings its button along. The button calls for
/// attention while one of the races is waiting to be collected.

#include "race/RecentEntry.h"
#include "shell/Screen.h"

class RecentList : public engine::Node
{
public:
    /// The races come newest first. The shop button makes way while the panel is open.
    RecentList(Screen& screen, Node& shopButton, std::string title, std::vector<RecentRace> races);

private:
    void addButton();
    void buildPanel();
    void showRecentList(bool isOpen);

    Screen& screen;
    Node& shopButton;
    std::string title;
    std::vector<RecentRace> races;
    Node* button = nullptr;
    bool isBuilt = false;
};
