/*
 * Shows the credits as a scrolling list on a framed card, with the gift dialog on top while its
 * key is set. `build` puts up the frame and heading and leaves the list to `addRoles`.
 */
#include "shell/screens/Credits.h"

#include "data/Keys.h"
#include "data/Text.h"
#include "platform/ui/ScrollView.h"

using namespace engine;

namespace
{
constexpr auto ROLES = {"Developer", "Producer", "Designer", "Web Developer", "Music"};
constexpr double LIST_WIDTH = 0.68;
} // namespace

ScenePtr Credits::createScene()
{
    ScenePtr scene = makeScene<Credits>();
    scene->setTag(TAG_CREDITS);
    return scene;
}

void Credits::build()
{
    const Rect box = Layout::box();
    addFrame({.area = box,
              .background = Art::COURSE_BACKGROUND,
              .card = Art::SHOP_CARD,
              .title = text("credits"),
              .titleAt = {0.145, 0.86},
              .onBack = clickingTo(Routes::home)});
    add<Label>({.at = box.at(0.5, 0.71), .z = 3}, "KESTROVA", Fonts::BOLD, Layout::fit(16));
    add<Sprite>({.at = box.at(0.5, 0.65), .size = box.part(LIST_WIDTH, 0.001), .z = 3, .color = Colours::GOLD},
                Art::PLAIN);
    addRoles(box);

    // `addPopup` adds the dialog hidden, hence the `show`. Its z of 6 puts it in front of the
    // heading and the list, both at 3.
    if (KEY_CREDITS_GIFT_PENDING.get())
        addPopup(POPUP_CREDITS_GIFT, 6).show();
}

void Credits::addRoles(const Rect& box)
{
    const Size window = box.part(LIST_WIDTH, 0.45);
    // The sheet is 1.4 times as tall as the window, and that extra height is what there is to
    // scroll.
    Node& sheet = add<ScrollView>({.at = box.at(0.5, 0.4), .z = 3}, ScrollView::Direction::Vertical, window)
                      .append({.size = window.part(1, 1.4)});
    // Heights are fractions of the sheet. The five roles run from 0.945 down to 0.225, each with
    // its name 0.07 lower. A sixth would put its name at -0.025, off the sheet, so a longer list
    // needs a taller sheet or smaller steps.
    double y = 0.945;
    for (const char* role : ROLES)
    {
        sheet.add<Label>({.at = sheet.at(0.5, y), .color = Colours::GOLD}, role, Fonts::REGULAR, Layout::fit(8.5));
        sheet.add<Label>({.at = sheet.at(0.5, y - 0.07)}, "The Quindle team", Fonts::REGULAR, Layout::fit(10));
        y -= 0.18;
    }
}
