#pragma once

/// The fonts, colours and pictures that give all screens one look.

#include "platform/render/Color.h"

namespace Fonts
{
inline constexpr const char* BOLD = "fonts/OpenSans-Bold.ttf";
inline constexpr const char* REGULAR = "fonts/Roboto-Regular.ttf";
inline constexpr const char* LIGHT = "fonts/Roboto-Light.ttf";

inline constexpr double TITLE_SIZE = 28 / 2.7;
} // namespace Fonts

namespace Colours
{
/// Lettering on a gold title tab.
inline constexpr engine::Color TITLE{154, 85, 26};
inline constexpr engine::Color GOLD{250, 191, 37};
/// Captions, and tabs that are not selected.
inline constexpr engine::Color MUTED{160, 173, 199};
inline constexpr engine::Color EXPERIENCE{0, 170, 249};
inline constexpr engine::Color UNDERLINE{60, 109, 242};
/// The thin line under a heading.
inline constexpr engine::Color RULE{210, 157, 97};
inline constexpr engine::Color DISABLED{64, 64, 64};
/// Good and bad news, light enough to be read on navy.
inline constexpr engine::Color GOOD{104, 230, 130};
inline constexpr engine::Color BAD{255, 122, 112};
/// Tints for pictures.
inline constexpr engine::Color RED{255, 0, 0};
inline constexpr engine::Color YELLOW{255, 255, 0};

/// Moved towards white by `share`, from 0 to 1: lettering needs a lighter shade than a bar or a disc does.
[[nodiscard]] engine::Color paler(engine::Color colour, double share);
} // namespace Colours

namespace Art
{
inline constexpr const char* MENU_BACKGROUND = "CommonUI/bg_menu_common@2x.png";
inline constexpr const char* COURSE_BACKGROUND = "StageSelect/bg_game_play@2x.jpg";
/// Plain white, to be tinted and stretched into bars and rules.
inline constexpr const char* PLAIN = "CommonUI/bg_status.png";
inline constexpr const char* BACK_BUTTON = "CommonUI/btt_back@2x.png";
inline constexpr const char* SHOP_BUTTON = "CommonUI/btt_shop@2x.png";
inline constexpr const char* CLOSE_BUTTON = "CommonUI/close.png";
inline constexpr const char* BIG_PANEL = "CommonUI/popup_big@2x.png";
inline constexpr const char* SHOP_CARD = "Shop/shop_card@2x.png";
inline constexpr const char* TIP_BOX = "Splash/tips_bg.png";
inline constexpr const char* RIBBON = "CommonUI/message_ribbon.png";
inline constexpr const char* GALLOPING_FIELD = "StageSelect/banner_field.png";
inline constexpr const char* BLUE_GLOW = "Shop/glow_shop_tittle@2x.png";
inline constexpr const char* GOLD_GLOW = "StageSelect/glow_event_tittle@2x.png";
inline constexpr const char* COIN_ICON = "CommonUI/ico_money@2x.png";
inline constexpr const char* EXPERIENCE_ICON = "CommonUI/ico_xp@2x.png";
inline constexpr const char* TROPHY_ICON = "CommonUI/ico_trophy@2x.png";
inline constexpr const char* INFO_ICON = "StageSelect/ico_track_info@2x.png";

/// The bronze, silver, gold or pro cup that goes with a trophy count.
[[nodiscard]] const char* trophyTierIcon(int trophies);
} // namespace Art

/// What is drawn in front of a whole screen, whatever its own z.
namespace Layer
{
inline constexpr int GUIDE = 1;
inline constexpr int OVERLAY = 2;
/// Toasts and flying coins.
inline constexpr int EFFECTS = 3;
} // namespace Layer
