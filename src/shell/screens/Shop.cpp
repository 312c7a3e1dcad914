/*
 * One class serves as a screen and as an overlay, and `form` decides where the two differ: first
 * visibility, status bar, veil and the way back. Building fixes which cards exist and which can be
 * pressed, and nothing refreshes them later. A pressed card therefore goes to `earnCoin`, which
 * checks the limits again before it hands over to `FreeCoins`. An overlay lives as long as its
 * host keeps it, switching between `open` and `goBack`.
 */
#include "shell/screens/Shop.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "platform/ui/Menu.h"
#include "shell/FreeCoins.h"
#include "shell/Sound.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StatusBar.h"

using namespace engine;

namespace
{
/// In front of everything its hosts lay out, their status bar at 8 included, so that the veil covers the whole host
/// and the shop takes every touch before it. The host's dialogs and effects have layers of their own above.
constexpr int OPEN_Z = 9;
constexpr double LEFT_COLUMN = 0.322;
constexpr double RIGHT_COLUMN = 0.682;

std::string rewardText(int reward)
{
    return Utils::coinsText(reward) + " COINS";
}
} // namespace

// What `addCard` needs to draw one card. It is passed by constant reference, so the button gets a
// copy of the callback.
struct Shop::Card
{
    // In fractions of the box, not in screen units.
    Vec2 at;
    const char* icon;
    std::string caption;
    // The golden line below the caption: the reward, or when to try again.
    std::string note;
    /// Empty for a card that can't be used.
    Button::Callback action{};
};

ScenePtr Shop::createScene(int openerTag, int teamSlot)
{
    return makeScene<Shop>(Form::OwnScreen, openerTag, teamSlot);
}

std::unique_ptr<Shop> Shop::getNode(int hostTag)
{
    // An overlay closes by hiding, so it needs no team slot to find its way back to a market.
    return std::make_unique<Shop>(Form::OverHost, hostTag, 0);
}

Shop::Shop(Form form, int openerTag, int teamSlot)
    : Screen(TAG_SHOP, "Shop"), form(form), openerTag(openerTag), teamSlot(teamSlot)
{
    // An overlay is built along with its host and must stay out of sight until `open`.
    setVisible(form == Form::OwnScreen);
}

void Shop::open()
{
    // Layer and visibility are changed together here and put back together in `goBack`; a shop
    // that was only made visible would lie at its closed layer.
    setZ(OPEN_Z);
    setVisible(true);
}

void Shop::build()
{
    const bool isOverlay = form == Form::OverHost;
    // An overlay gets no status bar of its own, because the one on its host shows the balance.
    // `earnCoin` relies on this when it picks the node to update.
    const ScreenFrame::Parts frame = addFrame({.area = box,
                                               .background = Art::COURSE_BACKGROUND,
                                               .card = Art::SHOP_CARD,
                                               .title = text("shop"),
                                               .titleAt = {0.145, 0.86},
                                               .statusBarZ = isOverlay ? std::nullopt : std::optional(1),
                                               .onBack = [this] { goBack(); }});
    if (isOverlay)
    {
        // The background picture is turned into a dark veil through which the host can still be
        // seen.
        frame.background->setColor(BLACK);
        frame.background->setOpacity(200);
    }

    addHeading();
    // Both cards start the same video and draw on the same daily allowance; the number only tells
    // their captions apart.
    addVideoCard(LEFT_COLUMN, 1);
    addVideoCard(RIGHT_COLUMN, 2);
    add<Sprite>({.at = box.at(LEFT_COLUMN, 0.355), .height = 0.22 * box.height(), .z = 2}, "Shop/coin_heap.png");
    // A share reward that has been taken leaves its place empty, while a video card with nothing
    // left stays as a disabled card.
    if (!KEY_SHARE_REWARD_TAKEN.get())
        addCard({{RIGHT_COLUMN, 0.368},
                 "Shop/ico_share_game@2x.png",
                 text("share_game"),
                 rewardText(FreeCoins::SHARE_REWARD),
                 [this] { earnCoin(Reward::Share); }});
    noVideoPopup = &addPopup(POPUP_NO_VIDEO);
    FreeCoins::preloadVideo();
}

void Shop::onVideoSkipped()
{
    if (isVisible() && noVideoPopup)
        noVideoPopup->show();
}

void Shop::addHeading()
{
    const Vec2 middle = box.at(0.505, 0.785);
    auto face = std::make_unique<Menu>();
    face->append<Sprite>({.height = 0.0241 * box.height()}, "Shop/ico_shop_earn_money@2x.png");
    const auto& caption = face->append<Label>({}, text("shop_earn_coins"), Fonts::BOLD, Layout::fit(8));

    // The offset is 0.6 of the caption's height below the middle of the heading: 12 units for a
    // caption 20 high.
    add<Sprite>(
        {.at = middle - caption.at(0, 0.6), .size = box.part(0.2575, 0.005), .z = 1, .color = Colours::UNDERLINE},
        Art::PLAIN);
    add<Button>({.at = middle, .z = 3}, std::move(face), [] { Utils::playEffect(EFFECT_BUTTON_CLICK); });
    add<Sprite>({.at = middle, .size = box.part(0.2575, 0.1), .z = 4}, Art::BLUE_GLOW);
}

void Shop::addVideoCard(double x, int number)
{
    constexpr const char* ICON = "Shop/ico_watch_video@2x.png";
    const Vec2 place{x, 0.585};
    // Without videos left the card is given no action, and that is what makes `addCard` disable
    // it.
    if (FreeCoins::hasVideosLeftToday())
        addCard({place, ICON, text("watch_video_ad") + " " + std::to_string(number),
                 rewardText(FreeCoins::VIDEO_REWARD), [this] { earnCoin(Reward::Video); }});
    else
        addCard({place, ICON, text("no_video_ad"), text("no_video_ad_try_tomorrow")});
}

void Shop::addCard(const Card& card)
{
    auto& button = add<Button>({.at = box.at(card.at.x, card.at.y), .size = box.part(0.3325, 0.17), .z = 3},
                               "Shop/border.png", card.action);
    // An empty callback compares equal to `nullptr`, so the missing action alone marks a card as
    // unusable.
    button.setEnabled(card.action != nullptr);

    // Icon and lines are children of the button's face, so their positions are fractions of the
    // face and they move with it.
    Node& face = button.getNormalFace();
    const auto addLine = [&](const std::string& line, const char* font, double y, Color colour)
    {
        // The width limit keeps a long text clear of the icon on the left.
        face.add<Label>({.at = face.at(0.68, y), .color = colour}, line, font, Layout::fit(9.5))
            .setMaxWidth(0.54 * face.getSize().width);
    };
    face.add<Sprite>({.at = face.at(0.22, 0.5), .height = 0.095 * box.height()}, card.icon);
    addLine(card.caption, Fonts::REGULAR, 0.64, WHITE);
    addLine(card.note, Fonts::BOLD, 0.36, Colours::GOLD);
}

void Shop::earnCoin(Reward reward)
{
    if (!acceptPress())
        return;
    // Asked again because the allowance may have run out since the cards were built: after the
    // last video both cards can still be pressed, and the press then ends in the last branch.
    if (reward == Reward::Video && FreeCoins::hasVideosLeftToday())
    {
        FreeCoins::watchAds();
    }
    else if (reward == Reward::Share && !KEY_SHARE_REWARD_TAKEN.get())
    {
        FreeCoins::share();
        // The balance is shown by the host's status bar when the shop is an overlay, so the parent
        // is passed. The overlay must have been added to its host by then.
        Utils::updateCoinBalanceDelayed(form == Form::OverHost ? *getParent() : *this);
    }
    else
    {
        // The cards are not built again, so one that has been used up is still there to be pressed.
        goBack();
    }
}

void Shop::goBack()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    // A screen is left for another one, while an overlay has to remain usable for the next `open`.
    if (form == Form::OwnScreen)
    {
        returnToOpener();
        return;
    }
    setVisible(false);
    setZ(CLOSED_Z);
}

// The way back is not always the exact opener. A shop opened during a solo game leads to the solo
// stage, and one opened from race selection leads to the stable. The markets get their team slot
// back, so that they reopen for the same team. Tags not listed, the home screen's among them, lead
// home.
void Shop::returnToOpener() const
{
    switch (openerTag)
    {
    case TAG_JOCKEY_MARKET:
        return Routes::jockeyMarket(teamSlot);
    case TAG_HORSE_MARKET:
        return Routes::horseMarket(teamSlot);
    case TAG_HORSE_RACE_HOME:
    case TAG_RACE_SELECT:
        return Routes::stable();
    case TAG_GAME_SOLO:
    case TAG_STAGE_SOLO:
        return Routes::stageSolo();
    case TAG_GAME_GLOBAL:
    case TAG_STAGE_GLOBAL:
        return Routes::gameMode();
    default:
        return Routes::home();
    }
}
