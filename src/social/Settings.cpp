/*
 * Builds the settings panel from the top down: title and close button, Facebook link, then three
 * switches with thin rules between them. addSwitch() ties each toggle to a stored key, which is
 * read once when the toggle is made and written at each change. Music and notifications also pass
 * a function that acts on the change, while sound effects only store it.
 */
#include "social/Settings.h"

#include "data/Keys.h"
#include "data/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/DeviceServices.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "social/FacebookLink.h"

using namespace engine;

namespace
{
constexpr int TAG_SETTINGS_PANEL = 105;

void toggleMusic(bool on)
{
    if (on)
        Utils::playBGM(BGM_GAME);
    else
        Utils::stopBGM();
}

// Switching on schedules nothing here; only the stored key changes.
void toggleNotifications(bool on)
{
    if (!on)
        DeviceServices::unscheduleAllLocalNotifications();
}
} // namespace

std::unique_ptr<Overlay> Settings::getNode()
{
    return std::make_unique<Settings>();
}

Settings::Settings() : Overlay(200, Art::BIG_PANEL, {0.9484, 0.72})
{
    panel.setTag(TAG_SETTINGS_PANEL);
    constexpr double TITLE_Y = 0.81;
    addTitle(text("settings"), {0.14, TITLE_Y});
    add<Button>({.at = box.at(0.92, TITLE_Y), .width = Layout::roundButtonWidth(box), .z = 4}, Art::CLOSE_BUTTON,
                [this] { gotoHome(); });

    panel.add<FacebookLink>({.at = panel.at(0.5, 0.71)}, FacebookLink::Host::Settings, 0.2 * box.width(),
                            0.085 * panel.getSize().height);
    // Rows are 0.16 of the panel apart and each rule lies halfway: between 0.5 and 0.34 it is at
    // 0.42.
    addSwitch(0.5, "settings_music_on_off", KEY_MUSIC_ON, toggleMusic);
    addRule(0.42);
    addSwitch(0.34, "settings_sfx_effects_on_off", KEY_SOUND_EFFECTS_ON);
    addRule(0.26);
    addSwitch(0.18, "settings_notifications_on_off", KEY_NOTIFICATIONS_ON, toggleNotifications);
}

void Settings::gotoHome()
{
    // The base class has to be named in the call below, or this override would call itself without
    // end.
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Overlay::gotoHome();
}

// The panel hides buttons that spend coins, such as those of the race selection.
Claim Settings::onTouchBegan(const Touch& touch)
{
    return panel.getSceneBox().contains(touch.position) ? Claim::Swallow : Claim::None;
}

void Settings::addSwitch(double y, const char* captionKey, const BoolKey& key, void (*apply)(bool on))
{
    // The toggle keeps this handler, which holds the key by reference, so the key must outlive the
    // overlay. It is stored before `apply` runs, so an action that reads it finds the new value.
    const auto onChange = [&key, apply](bool on)
    {
        Utils::playEffect(EFFECT_BUTTON_CLICK);
        key.set(on);
        if (apply)
            apply(on);
    };
    panel.add<Label>({.anchor = Anchor::LEFT, .at = panel.at(0.3, y)}, text(captionKey), Fonts::REGULAR,
                     Layout::fit(10.5));
    panel.add<Toggle>({.anchor = Anchor::RIGHT, .at = panel.at(0.7, y), .height = 0.055 * box.height()},
                      "CommonUI/settings_on@2x.png", "CommonUI/settings_off@2x.png", key.get(), onChange);
}

void Settings::addRule(double y)
{
    panel.add<Sprite>({.at = panel.at(0.5, y), .size = box.part(0.4, 0.001), .opacity = 70}, Art::PLAIN);
}
