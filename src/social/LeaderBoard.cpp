/*
 * Fills three pages with lists of players, each from a backend request of its own. build() creates
 * the pages and the Facebook button before it asks for any data, because the replies are put into
 * them. Replies pass through requestBoard() to addNodeItems(), which swaps the page's list for the
 * new one. The friends page also depends on the Facebook login: without one it offers the button
 * in place of a list.
 */
#include "social/LeaderBoard.h"

#include "backend/Replies.h"
#include "backend/Requests.h"
#include "data/Text.h"
#include "platform/host/FacebookPlugin.h"
#include "shell/widgets/PageSlider.h"
#include "social/BoardList.h"
#include "social/FacebookLink.h"

using namespace engine;

namespace
{
// Rows without a value are skipped and the rest keep their order: three rows with an empty one in
// the middle give two players.
std::vector<Player> readablePlayersOf(const std::string& reply)
{
    std::vector<Player> players;
    for (std::optional<Player>& row : Utils::getPlayers(reply))
        if (row)
            players.push_back(std::move(*row));
    return players;
}
} // namespace

ScenePtr LeaderBoard::createScene()
{
    return makeScene<LeaderBoard>();
}

void LeaderBoard::build()
{
    addFrame({.background = Art::COURSE_BACKGROUND,
              .card = "Leaderboard/leader_board_card_bg@2x.png",
              .title = text("leaderboard"),
              .titleAt = {0.16, 0.86},
              .onBack = [] { Routes::home(); }});
    addPages();
    BoardList::addHeadings(*this);

    // With a login, the friends are requested later, through the callback given to the link in
    // addPages(). Without one, getFBLeaderBoard() sends nothing and leads straight to the login
    // offer.
    if (facebook().isLoggedIn())
        facebookLink->fetchAndSaveFBData(/*isNewLogin=*/false);
    else
        getFBLeaderBoard();
    getGlobalLeaderBoard();
    getCountryLeaderBoard();
}

void LeaderBoard::addPages()
{
    const Rect& area = Layout::screen();
    const auto tab = [&](const char* captionKey, double x, const char* icon) {
        return PageSlider::Tab{text(captionKey), x, icon, 0.026 * area.height()};
    };
    pages = &add<PageSlider>(
        {}, *this,
        PageSlider::Setup{
            .tabs = {tab("leaderboard_global", 0.23, "Leaderboard/ico_leader_board_global@2x.png"),
                     tab("user_profile_user_country", 0.495, "Leaderboard/ico_leader_board_country@2x.png"),
                     tab("leaderboard_friends", 0.767, "Leaderboard/ico_leader_board_friends@2x.png")},
            .tabY = 0.785,
            .glow = Art::BLUE_GLOW,
            .glowSize = {0.2575, 0.098},
            .underlineSize = {0.2627, 0.0075},
            .underlineColour = Colours::UNDERLINE});
    facebookLink = &pages->page(FRIENDS).add<FacebookLink>(
        {.at = area.centre(), .z = 3}, FacebookLink::Host::LeaderBoard, Layout::fit(0.2 * area.width()),
        0.1 * area.height(), [this] { getFBLeaderBoard(); });
}

void LeaderBoard::getGlobalLeaderBoard()
{
    requestBoard(GLOBAL, REQ_GLOBAL_BOARD);
}

void LeaderBoard::getCountryLeaderBoard()
{
    requestBoard(COUNTRY, REQ_COUNTRY_BOARD);
}

void LeaderBoard::getFBLeaderBoard()
{
    if (facebook().isLoggedIn())
        requestBoard(FRIENDS, REQ_FRIENDS_BOARD);
    else
        addNodeItems(FRIENDS, {});
}

void LeaderBoard::requestBoard(Page page, const BackendRequest& request)
{
    // The page is captured by value because the reply comes after this call has returned. A
    // refused reply leaves the page as it was.
    const auto onReply = [this, page](const Reply& reply)
    {
        if (reply.isAccepted())
            addNodeItems(page, readablePlayersOf(reply.body));
    };
    Utils::sendRequest(request, whileOnStage(onReply));
}

void LeaderBoard::addNodeItems(Page page, const std::vector<Player>& players)
{
    if (page == FRIENDS && !facebook().isLoggedIn())
    {
        facebookLink->offerLogin("leaderboard_login");
        return;
    }
    // An empty result also keeps a list that is already shown.
    if (players.empty())
        return;

    // The friends can be asked for more than once, so the old list has to go first, or two would
    // lie on the same spot.
    if (lists[page])
        lists[page]->removeFromParent();
    lists[page] =
        &pages->page(page).add<BoardList>({.at = Layout::screen().at(0.5, 0.45)}, players,
                                          page == FRIENDS ? BoardList::Names::Facebook : BoardList::Names::Game);
    if (page == FRIENDS)
        facebookLink->hideCaption();
}
