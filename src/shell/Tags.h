/*
 * Numbers the nodes that are looked up by tag instead of through a pointer. A screen sets its tag
 * in its constructor and `makeScene` copies it to the scene, which is how `Screen::running` gets
 * from the scene to the screen. The values here are all different, and a new one must be too, or a
 * search could return the wrong node.
 */
#pragma once

/// The tag that each screen and its scene carry, and those of the shared widgets and their parts.

inline constexpr int TAG_LEADERBOARD = -1900;
inline constexpr int TAG_GAME_MODE = -1901;
inline constexpr int TAG_SHOP = -1902;
inline constexpr int TAG_STAGE_SOLO = -1904;
inline constexpr int TAG_GAME_RESULT1 = -1905;
inline constexpr int TAG_STAGE_GLOBAL = -1906;
inline constexpr int TAG_GAME_GLOBAL = -1907;
inline constexpr int TAG_GAME_SOLO = -1908;
inline constexpr int TAG_GAME_RESULT2 = -1910;
inline constexpr int TAG_RACE_SELECT = -1911;
inline constexpr int TAG_HORSE_RACE_HOME = -1912;
inline constexpr int TAG_HORSE_MARKET = -1913;
inline constexpr int TAG_JOCKEY_MARKET = -1914;
inline constexpr int TAG_MULTIPLAYER = -1915;
inline constexpr int TAG_HORSE_RACE_RESULT1 = -1917;
inline constexpr int TAG_HORSE_RACE_RESULT2 = -1918;
inline constexpr int TAG_SPLASH = -1919;
inline constexpr int TAG_HOME = -1920;
inline constexpr int TAG_GAME_SELECT = -1921;
inline constexpr int TAG_CREDITS = -1922;
inline constexpr int TAG_SPLASH2 = -1925;

// `Screen::addStatusBar` puts this tag on the bar as it adopts it, so the bar can be found without
// a member to hold it.
inline constexpr int TAG_STATUS_BAR = -8980;
inline constexpr int TAG_STATUS_NAME = -8970;
inline constexpr int TAG_STATUS_XP = -7599;
inline constexpr int TAG_STATUS_XP_POINTS = -7699;
inline constexpr int TAG_STATUS_XP_BAR = -7799;
inline constexpr int TAG_STATUS_TROPHIES = -7999;
inline constexpr int TAG_STATUS_COINS = -8999;
inline constexpr int TAG_STATUS_SETTINGS = -8290;

// The dialog's parts use 104 to 108, next to the guide's 100 to 102 below. Keep the two ranges
// apart, since a screen can hold a dialog and a guide at once.
inline constexpr int TAG_POPUP_DIMMER = 104;
inline constexpr int TAG_POPUP_PANEL = 105;
inline constexpr int TAG_POPUP_CANCEL = 106;
inline constexpr int TAG_POPUP_OK = 107;
inline constexpr int TAG_POPUP_MESSAGE = 108;

inline constexpr int TAG_TUTORIAL_DIMMER = 10;
inline constexpr int TAG_TUTORIAL_TIP = 100;
inline constexpr int TAG_TUTORIAL_TEXT = 101;
inline constexpr int TAG_TUTORIAL_CHARACTER = 102;
inline constexpr int TAG_TUTORIAL_HAND = 1453;

inline constexpr int TAG_BUTTON_LABEL = -1100;
