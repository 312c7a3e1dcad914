/*
 * Supplies the parts that the stage screens build themselves from. A screen calls addStageFrame()
 * first, adds its cards and finishes with addRecentRaces(), which needs the shop button that the
 * frame left behind.
 */
#include "betting/stages/StageScreen.h"

#include "betting/stages/StageCard.h"
#include "data/Text.h"
#include "race/EventPlate.h"
#include "race/RecentList.h"
#include "shell/Sound.h"

using namespace engine;

void StageScreen::addStageFrame()
{
    const auto parts = addFrame({.background = Art::COURSE_BACKGROUND,
                                 .card = "StageSelect/bg_betting_evnt_card@2x.png",
                                 .title = text("betting_events"),
                                 .onBack = [this] { gotoGameMode(); },
                                 .onShop = [this] { gotoShop(); }});
    // addRecentRaces() dereferences this pointer, so it would fail on a screen without the frame.
    shopButton = parts.shopButton;
    add<Sprite>({.at = Layout::screen().at(0.5, 0.74), .size = Layout::screen().part(0.747, 0.01568), .z = 3},
                "StageSelect/border_star_yellow@2x.png");
}

void StageScreen::addBanner(Node& page)
{
    const Rect& area = Layout::screen();
    // Centred at 0.32 of the screen's height, a little above where a lower card has its middle,
    // and as large as an event plate.
    auto& course = page.add<Sprite>({.at = area.at(0.5, StageCard::LOWER + 0.01),
                                     .size = area.part(EventPlate::SIZE.width, EventPlate::SIZE.height)},
                                    "StageSelect/banner_course.png");
    // The field stands 0.03 of the banner's height above its lower edge and is 0.92 of it tall, so
    // it ends at 0.95, inside the picture.
    course.add<Sprite>({.anchor = Anchor::BOTTOM, .at = course.at(0.5, 0.03), .height = 0.92 * course.getSize().height},
                       Art::GALLOPING_FIELD);
}

void StageScreen::addRecentRaces(std::vector<RecentRace> races)
{
    add<RecentList>({.z = 5}, *this, *shopButton, text("recent_bets"), std::move(races));
}

void StageScreen::gotoGameMode()
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::gameMode();
}

void StageScreen::gotoShop()
{
    // While the screen isn't clickable the press is dropped before it is reported or heard.
    if (!isClickable())
        return;
    reportShopButton();
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Routes::shop(getTag(), 0);
}
