/*
 * Offers the leagues as cards on sliding pages and takes the entry fee when one is chosen. The
 * cards work out their own locks, and this screen only carries them over to the page tabs. The
 * chosen pair and team are kept from construction until the lobby is opened, when they are passed
 * on with the league and its track.
 */
#include "teamrace/RaceSelect.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "data/TeamRaceRecords.h"
#include "data/Text.h"
#include "race/LeagueTabs.h"
#include "race/RecentList.h"
#include "shell/DeviceServices.h"
#include "shell/Sound.h"
#include "shell/widgets/PageSlider.h"
#include "shell/widgets/StatusBar.h"
#include "teamrace/LeagueCard.h"
#include "teamrace/RecentTeamRaces.h"

using namespace engine;

namespace
{

constexpr int TAG_RACE_SELECT_SHOP = -118;

} // namespace

// The track passed in is ignored, since each league brings its own.
ScenePtr RaceSelect::createScene(std::int32_t horseNum, std::int32_t jockeyNum, std::int32_t /*trackNum*/, int team)
{
    return makeScene<RaceSelect>(TeamNumbers{horseNum, jockeyNum}, team);
}

RaceSelect::RaceSelect(TeamNumbers pair, int team) : Screen(TAG_RACE_SELECT, "RaceSelect"), pair(pair), team(team) {}

void RaceSelect::build()
{
    // Reaching this screen is enough to clear the flag, whatever the player does here.
    KEY_RACE_TUTORIAL_PENDING.set(false);

    const auto frame = addFrame({.background = Art::COURSE_BACKGROUND,
                                 .card = Layout::cardForScreen("StageSelect/bg_racing_evnt_card"),
                                 .title = text("racing_events"),
                                 .onBack = [this] { goBack(); },
                                 .onShop = [this] { gotoShop(); }});
    PageSlider& pages = addPages();
    // Levels are spread two to a page, so level 5 lands on page 2, counting from 0.
    for (int level = 0; level < LEAGUE_COUNT; ++level)
        addCard(pages, level);
    addRecentRaces(*frame.shopButton);

    if (KEY_TUTORIAL_GIFT_PENDING.get())
        addPopup(POPUP_TUTORIAL_GIFT, 6).show();
}

/// Unlike the button, the key works under the gift dialog. The gift is then offered again on the next visit.
void RaceSelect::onBackKey()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::stable();
}

PageSlider& RaceSelect::addPages()
{
    const Rect& area = Layout::screen();
    add<Sprite>({.at = area.at(0.5, 0.74), .size = area.part(0.747, 0.01568), .z = 1},
                "StageSelect/border_star_yellow@2x.png");

    // The gate lets the slider ask whether the screen takes input at the moment.
    return add<PageSlider>({}, *this,
                           PageSlider::Setup{.tabs = leagueTabs(), .gate = [this] { return isClickable(); }});
}

void RaceSelect::addCard(PageSlider& pages, int level)
{
    const int page = level / LeagueCard::PER_PAGE;
    const auto& card = pages.page(page).add<LeagueCard>({}, level, [this, level] { gotoRacePlay(level); });
    // A lack of trophies fades the tab's caption and a lack of coins its icon. Cards on one page
    // share a trophy threshold, so the caption speaks for both, but a single card that is too dear
    // is enough to fade the icon.
    if (card.getLock() == LeagueCard::Lock::Trophies)
        pages.tabCaption(page).setOpacity(LeagueCard::LOCKED_OPACITY);
    else if (card.getLock() == LeagueCard::Lock::Coins)
        pages.tabIcon(page)->setOpacity(LeagueCard::LOCKED_OPACITY);
}

void RaceSelect::addRecentRaces(Node& shopButton)
{
    shopButton.setTag(TAG_RACE_SELECT_SHOP);
    add<RecentList>({.z = 5}, *this, shopButton, text("recent_races"), recentTeamRaces());
}

void RaceSelect::gotoRacePlay(int level)
{
    if (!acceptPress())
        return;

    const auto& terms = GameConstants::LEAGUE_LEVELS[level];
    // The fee is taken before the lobby opens, because the lobby counts on it having been paid and
    // gives it back if no race comes about. If the coins can't be spent, the shop is the next stop
    // and no race is entered.
    if (!Utils::spendCoins(terms.entryFee))
        return gotoShop();

    Utils::updateCoinBalanceDelayed(*this);
    // The level doubles as the league's index, by which the lobby later finds the fee to return.
    Routes::multiplayer({.trackNumber = terms.trackNumber, .league = level, .team = team}, pair);
    // Reported counting from 1, so level 0 goes out as "Race Level 1".
    DeviceServices::sendEvent("Race Event", printed("Race Level %d", level + 1), "", 0);
}

void RaceSelect::gotoShop()
{
    if (!acceptPress())
        return;
    Routes::shop(TAG_RACE_SELECT, 0);
    reportShopButton();
}

void RaceSelect::goBack()
{
    // Goes where the back key goes, but only if the press is accepted.
    if (acceptPress())
        Routes::stable();
}
