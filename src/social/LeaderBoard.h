#pragma once

/// The best players of the world, of the player's country and among the player's Facebook friends, on three pages.
/// Each page fills when its reply comes, and stays empty if none does.

#include "shell/Screen.h"

#include <array>

class BoardList;
class FacebookLink;
class PageSlider;
struct BackendRequest;
struct Player;

class LeaderBoard : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene();
    LeaderBoard() : Screen(TAG_LEADERBOARD, "LeaderBoard") {}

protected:
    void build() override;

private:
    enum Page
    {
        GLOBAL,
        COUNTRY,
        FRIENDS,
        PAGE_COUNT
    };

    void addPages();
    void getGlobalLeaderBoard();
    void getCountryLeaderBoard();
    void getFBLeaderBoard();
    void requestBoard(Page page, const BackendRequest& request);
    void addNodeItems(Page page, const std::vector<Player>& players);

    PageSlider* pages = nullptr;
    FacebookLink* facebookLink = nullptr;
    std::array<BoardList*, PAGE_COUNT> lists{};
};
