/*
 * Names the entries of the saved game as compile-time constants, each joining a stored text to a
 * value type and, where given, a default and a range. Single values have plain keys, while solo
 * bets, online bets and team races each have a family of numbered keys that share one base text
 * and differ in a second text. Separate counters and last-used keys hold the numbers that pick a
 * record from a family. The stable's slot keys are also gathered into arrays, so that code can
 * reach them by index.
 */
#pragma once

#include "data/GameConstants.h"
#include "data/StoredKey.h"

/// Every key of the saved game, with its default and, for whole numbers, the range that is believed (0 and up unless
/// given). Saved games depend on these texts to the byte.

// Identity and device
inline constexpr TextKey KEY_USER_ID{{"pref___86fh5egc43"}};
inline constexpr TextKey KEY_USER_NAME{{"pref___87t5hgfusr"}};
inline constexpr BoolKey KEY_USER_REGISTERED{{"pref___us8vjhv89"}, false};
// Reads as "US" until a country has been stored.
inline constexpr TextKey KEY_COUNTRY_CODE{{"pref___32df5gcgjdd"}, "US"};
inline constexpr TextKey KEY_APP_VERSION{{"pref___97vh6bv33"}};
inline constexpr TextKey KEY_INSTALL_STORE{{"pref___3089hv3g"}};
inline constexpr TextKey KEY_FACEBOOK_ID{{"pref___54i65h"}};
inline constexpr TextKey KEY_FACEBOOK_NAME{{"pref___688nam"}};
inline constexpr TextKey KEY_FACEBOOK_PICTURE{{"pref___68hg5egcg2"}};
inline constexpr TextKey KEY_FACEBOOK_FRIENDS{{"pref___frn57h"}};
/// The one value kept as raw text, straight in the engine's store.
inline constexpr const char* KEY_SYSTEM_HASH = "pref___syst_765hgfih";

// Coins, experience and statistics
inline constexpr DoubleKey KEY_COIN_BALANCE{{"pref___wcbz0d"}};
inline constexpr IntKey KEY_EXPERIENCE{{"pref___wexp56bdrxc"}};
inline constexpr IntKey KEY_TROPHIES{{"pref___wtrhp6h4d2d"}};
inline constexpr DoubleKey KEY_NET_BETTING_WORTH{{"pref___8686h32fj"}};
inline constexpr IntKey KEY_TOTAL_BETS_PLAYED{{"pref___5hfh43fd"}};
inline constexpr IntKey KEY_TOTAL_BETS_WON{{"pref___45hgcf9h"}};
inline constexpr IntKey KEY_TOTAL_RACES_PLAYED{{"pref___0980bjhb"}};
inline constexpr IntKey KEY_TOTAL_RACES_WON{{"pref___32gfk9"}};
inline constexpr DoubleKey KEY_BEST_BET_PRIZE{{"pref___09jhh"}};
inline constexpr DoubleKey KEY_BEST_RACE_PRIZE{{"pref___0khdt7g"}};
// A save without this entry reads as one day played, not none.
inline constexpr IntKey KEY_DAYS_PLAYED{{"pref___dysjginb"}, 1};

// Tutorial, bonuses, rewards and screens
inline constexpr BoolKey KEY_BET_TUTORIAL_PENDING{{"pref___bt89560tjhvtut"}, true};
inline constexpr BoolKey KEY_RACE_TUTORIAL_PENDING{{"pref___rc84564tut"}, true};
inline constexpr BoolKey KEY_JOIN_BONUS_PENDING{{"pref___wjb2u"}, true};
inline constexpr BoolKey KEY_CREDITS_GIFT_PENDING{{"pref___654hfg787"}, true};
inline constexpr BoolKey KEY_TUTORIAL_GIFT_PENDING{{"pref___87g432111"}, true};
inline constexpr DoubleKey KEY_LAST_DAILY_BONUS_TIME{{"pref___dlytn765rghfc"}};
inline constexpr IntKey KEY_VIDEOS_WATCHED_TODAY{{"pref___ads65hgfch"}};
inline constexpr IntKey KEY_VIDEO_NETWORK_TURN{{"pref___vd65fhgh"}};
inline constexpr DoubleKey KEY_LAST_EARN_COINS_POPUP_TIME{{"pref___65hvhii"}};
// This flag runs the other way from the pending ones: false is the fresh state, and true means
// that the reward is gone.
inline constexpr BoolKey KEY_SHARE_REWARD_TAKEN{{"pref___shriuyjkh"}, false};
// Pages count from 0, so the highest one believed is TEAM_COUNT - 1.
inline constexpr IntKey KEY_STABLE_PAGE{{"pref_tab_indxjhgj756"}, 0, 0, TEAM_COUNT - 1};

// Settings
inline constexpr BoolKey KEY_MUSIC_ON{{"pref___sett_musityhgf"}, true};
inline constexpr BoolKey KEY_SOUND_EFFECTS_ON{{"pref___sett_sfx65jg"}, true};
inline constexpr BoolKey KEY_NOTIFICATIONS_ON{{"pref___sett_nothdfhf6"}, true};

// Synchronised clock
inline constexpr DoubleKey KEY_SERVER_SECONDS_AT_SYNC{{"pref___tm_hdfhgfd7"}};
inline constexpr DoubleKey KEY_STEADY_SECONDS_AT_SYNC{{"pref___tm_54gfdgfd"}};

// Offline bet records, by race id
inline constexpr std::string_view SOLO_RECORD_BASE = "alot___jgnub_vu_wqfJzHiaH1h";
// Both the default and the lower limit are 1, so 0 is not accepted as the next race id.
inline constexpr IntKey KEY_NEXT_SOLO_RACE_ID{{"pref___ws_indrtfre"}, 1, 1};
inline constexpr IntKey KEY_LAST_SOLO_BET_RACE{{"pref___wslhth36idxg"}};
// The braces nest: the outer pair is the numbered key, the next is the key it wraps, and the
// innermost holds the texts. A default and a range go after the innermost pair. This entry uses
// the base text alone; the other fields add a second text.
inline constexpr NumberedKey<TextKey> KEY_SOLO_RECORD{{{SOLO_RECORD_BASE}}};
// The lower limit is opened to INT32_MIN because a negative number is a usable seed too:
// randomizeBits has a case for it.
inline constexpr NumberedKey<IntKey> KEY_SOLO_SEED{
    {{SOLO_RECORD_BASE, "mspc___uhmfOok3wv"}, GameConstants::TUTORIAL_SEED, INT32_MIN}};
// The range matches the levels that getMaxPointsForLevel has a maximum for.
inline constexpr NumberedKey<IntKey> KEY_SOLO_LEVEL{{{SOLO_RECORD_BASE, "pref___wsl_oTyh64fg"}, 1, 1, TOP_LEVEL}};
inline constexpr NumberedKey<TextKey> KEY_SOLO_WINNER{{{SOLO_RECORD_BASE, "pref___65chja8y"}}};
// Bet count, winnings and total stake are kept as text, so their defaults are texts as well.
inline constexpr NumberedKey<TextKey> KEY_SOLO_BET_COUNT{{{SOLO_RECORD_BASE, "pref___876hgftf"}, "1"}};
inline constexpr NumberedKey<TextKey> KEY_SOLO_WINNINGS{{{SOLO_RECORD_BASE, "pref___76gfg"}, "0"}};
inline constexpr NumberedKey<TextKey> KEY_SOLO_TOTAL_STAKE{{{SOLO_RECORD_BASE, "pref___76fcfp"}, "0"}};
inline constexpr NumberedKey<BoolKey> KEY_SOLO_WON{{{SOLO_RECORD_BASE, "pref___32weif"}, false}};
// An absent entry reads as 1, which is not the same as a stored 0. The open lower limit lets
// negative values through unchanged.
inline constexpr NumberedKey<IntKey> KEY_SOLO_PENDING{{{SOLO_RECORD_BASE, "pref___wsolsidxFxX5g"}, 1, INT32_MIN}};

// Online bet records, by event number
inline constexpr std::string_view GLOBAL_RECORD_BASE = "pref___wglo_gs_svindX9f";
// Unlike the id of the last solo race, this number may be negative.
inline constexpr IntKey KEY_LAST_GLOBAL_BET_EVENT{{"pref___wgbHigh67gIndxf"}, 0, INT32_MIN};
inline constexpr NumberedKey<TextKey> KEY_GLOBAL_RECORD{{{GLOBAL_RECORD_BASE}}};
// A record without a level reads as the top level, where a solo record would read as level 1.
inline constexpr NumberedKey<IntKey> KEY_GLOBAL_LEVEL{
    {{GLOBAL_RECORD_BASE, "pref___wglcDgt65Gf"}, TOP_LEVEL, 1, TOP_LEVEL}};
// An event with nothing stored reads as one without bets.
inline constexpr NumberedKey<BoolKey> KEY_GLOBAL_HAS_BETS{{{GLOBAL_RECORD_BASE, "pref___wbre453fdsf"}, false}};
inline constexpr NumberedKey<TextKey> KEY_GLOBAL_WINNER{{{GLOBAL_RECORD_BASE, "pref___rw43gfi9"}}};
inline constexpr NumberedKey<TextKey> KEY_GLOBAL_BET_COUNT{{{GLOBAL_RECORD_BASE, "pref___98gfg5tf"}, "1"}};
inline constexpr NumberedKey<TextKey> KEY_GLOBAL_WINNINGS{{{GLOBAL_RECORD_BASE, "pref___3hgf8jg"}, "0"}};
inline constexpr NumberedKey<TextKey> KEY_GLOBAL_TOTAL_STAKE{{{GLOBAL_RECORD_BASE, "pref___654hgf9g"}, "0"}};
inline constexpr NumberedKey<BoolKey> KEY_GLOBAL_WON{{{GLOBAL_RECORD_BASE, "pref___45rsljlif"}, false}};
inline constexpr NumberedKey<IntKey> KEY_GLOBAL_PENDING{
    {{GLOBAL_RECORD_BASE, "pref___wglo_gs_pflgsidxX5f"}, 1, INT32_MIN}};

// Team race records, by race id
inline constexpr std::string_view TEAM_RACE_RECORD_BASE = "pref___wragc_gsed654khj";
inline constexpr IntKey KEY_TEAM_RACE_ID_COUNTER{{"pref___wragc_infrzxds436j"}};
inline constexpr IntKey KEY_LAST_TEAM_RACE{{"pref___wragc_654gdih"}};
inline constexpr NumberedKey<TextKey> KEY_TEAM_RACE_RECORD{{{TEAM_RACE_RECORD_BASE}}};
// Teams count from 1 here, while the stable page and the cool-off keys count from 0. Mixing the
// two picks the neighbouring team.
inline constexpr NumberedKey<IntKey> KEY_TEAM_RACE_TEAM{
    {{TEAM_RACE_RECORD_BASE, "pref___wragc_tem657hgj"}, 1, 1, TEAM_COUNT}};
// The defaults of position, team count and result agree with each other: a record that lacks all
// three reads as 1st of 2 and won. Change them together.
inline constexpr NumberedKey<TextKey> KEY_TEAM_RACE_POSITION{{{TEAM_RACE_RECORD_BASE, "pref___wragc_pos65hj8"}, "1st"}};
inline constexpr NumberedKey<TextKey> KEY_TEAM_RACE_TEAM_COUNT{{{TEAM_RACE_RECORD_BASE, "pref___wragc_nt765hgf"}, "2"}};
// The same leagues that knownLeague accepts, with the same fallback of 0.
inline constexpr NumberedKey<IntKey> KEY_TEAM_RACE_LEAGUE{
    {{TEAM_RACE_RECORD_BASE, "pref___wragc_trpo54562fcg"}, 0, 0, LEAGUE_COUNT - 1}};
inline constexpr NumberedKey<TextKey> KEY_TEAM_RACE_NAMES{{{TEAM_RACE_RECORD_BASE, "pref___wragc_gdgli326c"}}};
inline constexpr NumberedKey<BoolKey> KEY_TEAM_RACE_WON{{{TEAM_RACE_RECORD_BASE, "pref___wragc_win345fdsfdj"}, true}};
inline constexpr NumberedKey<IntKey> KEY_TEAM_RACE_LANE{
    {{TEAM_RACE_RECORD_BASE, "pref___wragc_ers76did"}, 0, 0, LANE_COUNT - 1}};
inline constexpr NumberedKey<IntKey> KEY_TEAM_RACE_PENDING{
    {{TEAM_RACE_RECORD_BASE, "pref___wragc_fdsoir79vv"}, 1, INT32_MIN}};

// The stable, which data/Teams.h reads and writes by team number
/// By team number, 1 to 8.
inline constexpr NumberedKey<IntKey> KEY_TEAM_RACES_RUN{{{"pref___wragc_a87hjgd"}}};
/// The two cool-off keys go by team index, 0 to 7.
inline constexpr NumberedKey<DoubleKey> KEY_COOL_OFF_START{{{"pref___tm_resgdg_"}}};
// A start time stored without a length still gets a cool-off of the default length.
inline constexpr NumberedKey<DoubleKey> KEY_COOL_OFF_LENGTH{
    {{"pref___tm_rdikhds_"}, GameConstants::DEFAULT_COOL_OFF_SECONDS}};
// -1 is NO_NUMBER, an empty slot, and the only negative value believed. No upper limit is given
// because a packed horse uses bits 0 to 30, so its largest numbers reach the top of the 32-bit
// range.
inline constexpr IntKey KEY_HORSE_SLOT_1{{"pref___wrtse_hNubmg5eio"}, -1, -1};
inline constexpr IntKey KEY_HORSE_SLOT_2{{"pref___wrtse_hNkihbmg4rio"}, -1, -1};
inline constexpr IntKey KEY_HORSE_SLOT_3{{"pref___wrtse_hsdakjbmg4rio"}, -1, -1};
inline constexpr IntKey KEY_HORSE_SLOT_4{{"pref___wrtse_hwa468ghio"}, -1, -1};
inline constexpr IntKey KEY_HORSE_SLOT_5{{"pref___wrtse_hkdf6io"}, -1, -1};
inline constexpr IntKey KEY_HORSE_SLOT_6{{"pref___wrtse_aewa987kj@"}, -1, -1};
// The closing @ here and the # of the next key are part of the stored texts.
inline constexpr IntKey KEY_HORSE_SLOT_7{{"pref___wrtse_432gcf#"}, -1, -1};
inline constexpr IntKey KEY_HORSE_SLOT_8{{"pref___wrtse_fdfgd54sfdd"}, -1, -1};
// A packed jockey fills 25 bits: its highest field, the stamina, starts at bit 17 and is 8 wide.
// That makes the largest number 33554431; anything above it has bits that no jockey field reads.
inline constexpr std::int32_t MAX_JOCKEY_NUMBER = (1 << 25) - 1;
inline constexpr IntKey KEY_JOCKEY_SLOT_1{{"pref___wrtse_j54w3htr8967b"}, -1, -1, MAX_JOCKEY_NUMBER};
inline constexpr IntKey KEY_JOCKEY_SLOT_2{{"pref___wrtse_jK97htr8967b"}, -1, -1, MAX_JOCKEY_NUMBER};
inline constexpr IntKey KEY_JOCKEY_SLOT_3{{"pref___wrtse_jKouigfr8967b"}, -1, -1, MAX_JOCKEY_NUMBER};
inline constexpr IntKey KEY_JOCKEY_SLOT_4{{"pref___wrtse_ja4khtr8967b"}, -1, -1, MAX_JOCKEY_NUMBER};
inline constexpr IntKey KEY_JOCKEY_SLOT_5{{"pref___wrtse_jKolfd538967b"}, -1, -1, MAX_JOCKEY_NUMBER};
inline constexpr IntKey KEY_JOCKEY_SLOT_6{{"pref___wrtse_764ghfk"}, -1, -1, MAX_JOCKEY_NUMBER};
inline constexpr IntKey KEY_JOCKEY_SLOT_7{{"pref___wrtse_76hgfchg3"}, -1, -1, MAX_JOCKEY_NUMBER};
inline constexpr IntKey KEY_JOCKEY_SLOT_8{{"pref___wrtse_hdhg987ghjf2qf"}, -1, -1, MAX_JOCKEY_NUMBER};
// Index 0 is slot 1. The order is part of the saved data's meaning: swapping two entries would
// hand the stored horses to other slots.
inline constexpr std::array HORSE_SLOT_KEYS{KEY_HORSE_SLOT_1, KEY_HORSE_SLOT_2, KEY_HORSE_SLOT_3, KEY_HORSE_SLOT_4,
                                            KEY_HORSE_SLOT_5, KEY_HORSE_SLOT_6, KEY_HORSE_SLOT_7, KEY_HORSE_SLOT_8};
// In the same order as the horse keys, so one index gives the horse and the jockey of the same
// slot.
inline constexpr std::array JOCKEY_SLOT_KEYS{KEY_JOCKEY_SLOT_1, KEY_JOCKEY_SLOT_2, KEY_JOCKEY_SLOT_3,
                                             KEY_JOCKEY_SLOT_4, KEY_JOCKEY_SLOT_5, KEY_JOCKEY_SLOT_6,
                                             KEY_JOCKEY_SLOT_7, KEY_JOCKEY_SLOT_8};

// The tag of the latest request of each kind
inline constexpr TextKey KEY_REQ_CHECK_SERVER{{"HTTP_REQ_CHKSERVR"}};
inline constexpr TextKey KEY_REQ_RECENT_VERSION{{"HTTP_REQ_RCENTVRSN"}};
inline constexpr TextKey KEY_LAST_REQUEST_TAG{{"LAST_HTTP_REQ_TAG"}};
inline constexpr TextKey KEY_REQ_CREATE_USER{{"HTTP_REQ_CRTNWUSR"}};
inline constexpr TextKey KEY_REQ_SAVE_USER_DATA{{"HTTP_REQ_SVUSRDTA"}};
inline constexpr TextKey KEY_REQ_SAVE_USER_DATA_FB{{"HTTP_REQ_SVUSRDTAFB"}};
inline constexpr TextKey KEY_REQ_LINK_FACEBOOK{{"HTTP_REQ_LNKFB"}};
inline constexpr TextKey KEY_REQ_LINK_FACEBOOK_SETTINGS{{"HTTP_REQ_LNKFBS"}};
inline constexpr TextKey KEY_REQ_GLOBAL_BOARD{{"HTTP_REQ_GLOBL"}};
inline constexpr TextKey KEY_REQ_COUNTRY_BOARD{{"HTTP_REQ_CONTRY"}};
inline constexpr TextKey KEY_REQ_FRIENDS_BOARD{{"HTTP_REQ_FBLIST"}};

// Multiplayer
inline constexpr BoolKey KEY_MULTIPLAYER_FIRST_CONNECT{{"pref___wappFrstLnc56h"}, true};
inline constexpr DoubleKey KEY_TOTAL_BACKEND_MESSAGES{{"pref___87vjh95h"}};
