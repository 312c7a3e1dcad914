/*
 * Plays the game through a TestGame in legs that follow on from each other: a leg starts at the
 * scene where the one before it ended, unless it opens its own by route. A move taps something and
 * waits for the tag of the scene it leads to; a named pause goes through stop, which lets the
 * screen settle and then calls onStop. nextDay and sideRoads need the home screen, where firstDay
 * and nextDay end. Saved keys are rewritten where play alone would not bring a screen about, so
 * later legs depend on what earlier ones store.
 */
#include "tests/support/Tour.h"

#include "backend/SynchronisedClock.h"
#include "data/BetRecords.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/TeamRaceRecords.h"
#include "data/Teams.h"
#include "data/Text.h"
#include "multiplayer/Client.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/support/ScriptedBackend.h"

using namespace GameConstants;

namespace
{
constexpr const char* BACK = "btt_back@2x.png";
constexpr const char* CLOSE = "close.png";
constexpr const char* SHOP = "btt_shop@2x.png";
constexpr const char* START = "btt_start_race@2x.png";
constexpr const char* NEXT = "btt_next@2x.png";
constexpr const char* HOME = "btt_home@2x.png";
constexpr const char* RECENT = "btt_recent_games@2x.png";
constexpr const char* PLAY = "btt_play@2x.png";
constexpr const char* BET_MODE = "bet_mode_selectio@2x.png";
constexpr const char* ONLINE = "ico_multy_mode@2x.png";

constexpr double GUIDE_SECONDS = 3;
constexpr double COIN_BLAST_SECONDS = 3.5;
// A limit in virtual seconds for waits that may have to last until online betting opens or its
// race starts.
constexpr double ONLINE_CYCLE_SECONDS = 620;
constexpr const char* WIDEST_NAME = "WWWWWWWWWWWW";

// Builds a reply of twenty rows with numbers of every width: the score is divided by 3 from row to
// row, from 9999999 down to 2 in the fifteenth row and 0 from the sixteenth on. Five names take
// turns, so the widest stands in rows 1, 6, 11 and 16.
std::string fullBoard()
{
    constexpr std::array NAMES{WIDEST_NAME, "Ada Whitmore", "kofi", "Marguerite", "Jo"};
    std::string rows;
    for (int place = 0, score = 9'999'999; place < 20; ++place, score /= 3)
        rows +=
            printed(R"(%s{"data":{"UserID":"%d","UserName":"%s","CountryCode":"MW","TotalBetsWon":%d,)"
                    R"("TotalRacesWon":%d,"Experience":%d,"Trophy":%d}})",
                    place > 0 ? "," : "", place + 1, NAMES[place % NAMES.size()], score, score / 2, score, score / 4);
    return R"({"status":true,"jsondataarray":[)" + rows + "]}";
}
} // namespace

void Tour::firstDay()
{
    arrive();
    firstBet();
    firstTeam();
    firstTeamRace();
    onlineBet();
    linkAccount();
    // Going back from the home screen asks whether to quit; cancelling leaves the game running
    // there, as nextDay needs.
    game.back();
    stopAtDialog("exit", "cancel");
}

void Tour::nextDay()
{
    constexpr std::int64_t A_DAY = 86400;
    // Raises the same dialog that firstDay cancelled, this time to accept it. The game must have
    // quit within a second, before it is launched again with the clock a day further on.
    game.back();
    game.tapText(text("exit"));
    game.waitUntil([this] { return game.hasQuit(); }, 1);
    game.relaunch(A_DAY);
    game.waitForTag(TAG_HOME);
    stopAtDialog("daily-bonus", "claim");
    stop("home-next-day", COIN_BLAST_SECONDS);
}

void Tour::sideRoads()
{
    homeCorners();
    // homeCorners has left no coins. stableCorners puts this sum aside for its penniless stops and
    // restores it afterwards.
    KEY_COIN_BALANCE.set(123456);
    KEY_TROPHIES.set(2500);
    stableCorners();
    bettingCorners();
}

void Tour::extremes()
{
    KEY_USER_NAME.set(WIDEST_NAME);
    for (const auto& amount : {KEY_COIN_BALANCE, KEY_BEST_BET_PRIZE, KEY_BEST_RACE_PRIZE})
        amount.set(999'999'999);
    for (const auto& count : {KEY_TROPHIES, KEY_EXPERIENCE, KEY_TOTAL_BETS_WON, KEY_TOTAL_RACES_WON})
        count.set(999'999);
    for (int seed = 1; seed <= 8; ++seed)
        Utils::placeSoloBet(Utils::createSoloGame(seed), TOP_LEVEL, 0, STAKE_COUNT - 1);
    // A damaged record, whose figures the list keeps to their columns.
    const std::int32_t damaged = KEY_LAST_SOLO_BET_RACE.get();
    for (const auto& figure : {KEY_SOLO_BET_COUNT[damaged], KEY_SOLO_TOTAL_STAKE[damaged]})
        figure.set(std::string(40, '9'));

    game.open(Routes::stageSolo);
    game.wait(0.4);
    game.tapImage(RECENT);
    stop("long-recent");
    game.tapText(WIDEST_NAME);
    stop("widest-profile");

    game.open([] { Routes::gameSolo(TOP_LEVEL, false, 0); });
    game.wait(0.4);
    // Counting from 1 gives STAKE_COUNT - 1 taps, the number of steps from the first stake to the
    // last.
    for (int step = 1; step < STAKE_COUNT; ++step)
        game.tapImage("ico_add_money@2x.png", 0);
    stop("highest-stake");

    openLobby(LEAGUE_COUNT - 1, 2);
    // A new lobby counts down from 30, so 28 seconds let the teams gather and still come before
    // the race.
    stop("widest-lobby", 28);
    game.waitForTag(TAG_HORSE_RACE_RESULT1);
    stop("widest-race", 12);
    watchRace();
    goByImage(NEXT, TAG_HORSE_RACE_RESULT2);
    stop("widest-results");

    // The settings are shared by the whole game and serve changes them, so they are put back
    // before the backend goes at the end of this method.
    const engine::BuildSettings working = engine::buildSettings();
    ScriptedBackend backend;
    backend.serve(engine::buildSettings());
    backend.answer("GetTopGlobalPlayers", fullBoard());
    game.open(Routes::leaderBoard);
    stop("full-leaderboard", 1);
    engine::buildSettings() = working;
}

void Tour::failures()
{
    const engine::BuildSettings working = engine::buildSettings();
    ScriptedBackend backend;
    backend.serve(engine::buildSettings());
    // A client keeps the keys that it was made with.
    RoomService::Client::terminate();
    engine::buildSettings().roomServiceSecretKey = "refused";
    openLobby(0, 3);
    stop("lobby-message", 1.6);
    game.waitForText(text("multiplayer_not_enough_teams_to_start_race"), 40);
    stop("lobby-no-race");

    // Opens the loading screen afresh with one faulty reply. Normal answers are restored first, or
    // the fault of the case before could stop the loading ahead of the request under test.
    const auto failAt = [&](const char* name, const char* request, const char* reply)
    {
        backend.answerNormally();
        backend.answer(request, reply);
        game.open(Routes::loading);
        stop(name, 1);
    };
    failAt("maintenance", "CheckServerIsOn", R"({"status":false})");
    failAt("update", "GetRecentVersion2", R"({"status":true,"version":"2"})");
    failAt("no-connection", "Time", "");
    engine::buildSettings() = working;
}

// Taps where the horizontal position of the lane's label meets the height of the bet label. Lanes
// count from 0 and labels from 1, so betOnLane(2) looks for the label with number 3.
void Tour::betOnLane(int lane)
{
    game.tap({game.findText(text("row", lane + 1)).shownBox.centre().x, game.findText(text("bet")).box.centre().y});
}

void Tour::watchRace()
{
    game.waitUntil([this] { return game.showsImage(NEXT); });
    game.wait(0.6);
}

void Tour::buyOffer(const char* invitationKey, int marketTag)
{
    goByText(invitationKey, marketTag);
    game.tapText(text("buy"), 0);
    goByText("acquire", TAG_HORSE_RACE_HOME);
}

// One second is allowed for the change of scene, so a tap without effect fails here and not at
// some later step. The pause afterwards lets the new screen settle before the next tap.
void Tour::goByImage(const std::string& image, int sceneTag)
{
    game.tapImage(image);
    game.waitForTag(sceneTag, 1);
    game.wait(0.4);
}

void Tour::goByText(const char* key, int sceneTag, int index)
{
    game.tapText(text(key), index);
    game.waitForTag(sceneTag, 1);
    game.wait(0.4);
}

void Tour::goBackTo(int sceneTag)
{
    game.back();
    game.waitForTag(sceneTag, 1);
    game.wait(0.4);
}

void Tour::arrive()
{
    stop("logo", 1);
    // Asks for the bare tag, because waitForTag would also wait for the transition to end.
    game.waitUntil([this] { return game.tag() == TAG_SPLASH2; });
    stop("loading", 1);
    game.waitForTag(TAG_HOME);
    stop("name");
    game.tapText(text("save"));
    stop("name-too-short", 1.3);
    game.type("Ada Whitmore");
    stop("name-typed", 1);
    game.tapText(text("save"));
    game.waitForText(text("join_bonus"));
    stopAtDialog("join-bonus", "claim");
    stop("coin-blast", 1.2);
    followHand("guide-home", TAG_GAME_SELECT);
}

void Tour::firstBet()
{
    followHand("guide-choose-betting", TAG_GAME_MODE);
    followHand("guide-choose-offline", TAG_STAGE_SOLO);
    followHand("guide-stages", TAG_GAME_SOLO);
    stop("guide-bet", GUIDE_SECONDS);
    // The guide wants the third lane, so a bet on the first brings up the message for a wrong one.
    // The extra second lets that message pass before the right bet brings its own.
    betOnLane(0);
    stop("guide-bet-wrong", 1.3);
    game.wait(1);
    betOnLane(2);
    stop("guide-bet-right", 1.3);
    followHand("guide-start", TAG_GAME_RESULT1);
    // The waits add up, so these three stops fall 1.8, 11.8 and 17 seconds into the race scene.
    stop("race-countdown", 1.8);
    stop("race-running", 10);
    stop("race-finishing", 5.2);
    watchRace();
    followHand("guide-bet-won", TAG_GAME_RESULT2);
    followHand("guide-bet-results", TAG_GAME_SELECT);
}

void Tour::firstTeam()
{
    followHand("guide-choose-racing", TAG_HORSE_RACE_HOME);
    followHand("guide-add-horse", TAG_HORSE_MARKET);
    stop("guide-horse-market", GUIDE_SECONDS);
    game.tapText(text("buy"), 0);
    stopAtDialog("buy-horse", "acquire");
    followHand("guide-add-jockey", TAG_JOCKEY_MARKET);
    stop("guide-jockey-market", GUIDE_SECONDS);
    game.tapText(text("buy"), 0);
    stopAtDialog("buy-jockey", "acquire");
    followHand("guide-team-ready", TAG_RACE_SELECT);
    stopAtDialog("tutorial-gift", "claim");
}

void Tour::firstTeamRace()
{
    stop("race-selection", COIN_BLAST_SECONDS);
    goByText("race_button", TAG_MULTIPLAYER, 0);
    stop("lobby-searching", 3);
    stop("lobby-gathered", 25);
    game.waitForTag(TAG_HORSE_RACE_RESULT1);
    stop("team-race-running", 12);
    watchRace();
    stop("team-race-outcome", COIN_BLAST_SECONDS);
    goByImage(NEXT, TAG_HORSE_RACE_RESULT2);
    stop("team-race-results");
    goByImage(HOME, TAG_HORSE_RACE_HOME);
    stop("stable-cooling");
    goBackTo(TAG_GAME_SELECT);
    stop("mode-choice");
}

void Tour::onlineBet()
{
    goByImage(BET_MODE, TAG_GAME_MODE);
    game.waitForText(text("online_betting_is_active"), ONLINE_CYCLE_SECONDS);
    stop("bet-mode");
    goByImage(ONLINE, TAG_STAGE_GLOBAL);
    stop("online-stage", 1);
    goByText("play_button", TAG_GAME_GLOBAL);
    game.tapImage("ico_add_money@2x.png", 1);
    betOnLane(1);
    stop("online-bets", 1);
    game.waitForTag(TAG_GAME_RESULT1, ONLINE_CYCLE_SECONDS);
    watchRace();
    stop("online-outcome", COIN_BLAST_SECONDS);
    goByImage(NEXT, TAG_GAME_RESULT2);
    stop("online-results");
    goByImage(HOME, TAG_GAME_MODE);
    stop("bet-mode-closed", 1);
    goByImage(ONLINE, TAG_STAGE_GLOBAL);
    stop("online-stage-closed", 1);
    game.tapImage(RECENT);
    stop("online-recent");
    goBackTo(TAG_GAME_MODE);
    goBackTo(TAG_GAME_SELECT);

    // Whether the home screen offers a video depends on how the races went.
    KEY_LAST_EARN_COINS_POPUP_TIME.set(static_cast<double>(Utils::getDiffSeconds()));
    goBackTo(TAG_HOME);
    stop("home");
}

void Tour::linkAccount()
{
    goByImage("btt_leader_bord@2x.png", TAG_LEADERBOARD);
    stop("leaderboard");
    game.tapText(text("leaderboard_friends"));
    stop("leaderboard-login");
    // A Graph reply without an id.
    game.setNextLogin(R"({"first_name":"Ada","picture":{"data":{"url":"a.png"}}})");
    game.tapImage("btt_fb_login@2x.png");
    stop("link-failed", 1.3);
    game.wait(1);
    // The reply is set for the next login alone, so the second attempt gets its own, now with an
    // id for the account.
    game.setNextLogin(R"({"id":"77","first_name":"Ada","picture":{"data":{"url":"a.png"}},"friends":{"data":[]}})");
    game.tapImage("btt_fb_login@2x.png");
    stop("account-linked", 1.3);
    goBackTo(TAG_HOME);
}

void Tour::homeCorners()
{
    game.tapText(KEY_USER_NAME.get());
    stop("profile");
    game.tapImage("ico_user_profile_close@2x.png");
    game.tapImage("btt_settings@2x.png");
    game.tapImage("settings_on@2x.png");
    stop("settings");
    game.tapImage(CLOSE);

    goByImage("btt_credits@2x.png", TAG_CREDITS);
    stopAtDialog("credits-gift", "claim");
    stop("credits", COIN_BLAST_SECONDS);
    goBackTo(TAG_HOME);

    goByImage(SHOP, TAG_SHOP);
    stop("shop");
    game.tapImage("ico_watch_video@2x.png");
    game.endVideo(false);
    stopAtDialog("no-video", "ok");
    // No coins and a popup time of 0 make the earn-coins dialog due when the home screen comes
    // back; onlineBet stores the present time to keep it away.
    KEY_COIN_BALANCE.set(0);
    KEY_LAST_EARN_COINS_POPUP_TIME.set(0);
    goBackTo(TAG_HOME);
    stopAtDialog("earn-coins", "cancel");
}

void Tour::stableCorners()
{
    // Kept until both markets have been visited: without coins, training and buying end in the
    // dialogs that ask for more.
    const double fortune = KEY_COIN_BALANCE.get();
    KEY_COIN_BALANCE.set(0);
    goByImage(PLAY, TAG_GAME_SELECT);
    goByImage("race_mode_selectio@2x.png", TAG_HORSE_RACE_HOME);
    game.tapImage("btt_train@2x.png", 0);
    stopAtDialog("stable-need-coins", "shop");
    stop("shop-overlay");
    game.tapImage("ico_watch_video@2x.png");
    game.endVideo(false);
    stopAtDialog("shop-overlay-no-video", "ok");
    game.tapImage(BACK);
    game.tapText("TEAM 2");
    stop("stable-empty");
    game.tapImage(START);
    stopAtDialog("acquire-team", "cancel");
    marketCorners("horse-market", "add_a_horse", TAG_HORSE_MARKET);
    marketCorners("jockey-market", "add_a_jockey", TAG_JOCKEY_MARKET);

    KEY_COIN_BALANCE.set(fortune);
    // Team 1 keeps its pair. The others take the offers at their number less one, so team 2 gets
    // the second horse and the second jockey; both market lists need at least TEAM_COUNT entries.
    for (int team = 2; team <= TEAM_COUNT; ++team)
        Utils::saveRaceHorseNums(team, MARKET_HORSE_OFFERS[team - 1].number, MARKET_JOCKEY_OFFERS[team - 1].number);
    // The last team has been cooling off for 900 seconds, which must be less than the default
    // length for the dialog to come. The name TEAM 8 tapped below has to be that last team.
    Utils::saveCoolOff(TEAM_COUNT, {Utils::getDiffSeconds() - 900.0, DEFAULT_COOL_OFF_SECONDS});
    game.open(Routes::stable);
    game.wait(0.4);
    game.tapText("TEAM 8");
    game.wait(0.1);
    game.tapImage(START);
    stopAtDialog("cool-off", "cancel");
    game.tapText("TEAM 7");
    game.wait(0.1);
    game.tapImage("btt_train@2x.png", 0);
    stopAtDialog("train", "train_team_button");
    stop("stable-full");

    goByImage(START, TAG_RACE_SELECT);
    game.tapText(BET_LEAGUE_NAMES[3]);
    stop("race-selection-locked");
    game.tapImage(RECENT);
    stop("team-recent");
    goByText("watch_replay", TAG_MULTIPLAYER);
    stop("lobby-replay");
}

void Tour::marketCorners(const char* name, const char* invitationKey, int marketTag)
{
    goByText(invitationKey, marketTag);
    game.drag({0.8, 0.5}, {0.1, 0.5});
    stop(name, 2);
    game.tapText(text("buy"), 1);
    stopAtDialog(std::string(name) + "-need-coins", "cancel");
    goBackTo(TAG_HORSE_RACE_HOME);
}

void Tour::bettingCorners()
{
    game.open(Routes::stageSolo);
    game.wait(0.4);
    goByText("play_button", TAG_GAME_SOLO, 0);
    game.tapImage(START);
    stopAtDialog("no-bets", "ok");
    // With no bet placed, the time for betting runs out and a second dialog with the same button
    // comes up by itself. Its button leads back to the stages, which the next wait expects.
    stopAtDialog("no-bets-timeout", "ok");

    game.waitForTag(TAG_STAGE_SOLO);
    game.tapText(BET_LEAGUE_NAMES[1]);
    stop("stages-silver");
    game.tapText(BET_LEAGUE_NAMES[3]);
    stop("stages-pro");
    goByText("play_button", TAG_GAME_SOLO);
    for (int step = 0; step < 9; ++step)
        game.tapImage("ico_add_money@2x.png", 0);
    betOnLane(0);
    stop("pro-bets", 1);
    game.tapImage(SHOP);
    stop("bets-shop");
    game.tapImage("ico_watch_video@2x.png");
    game.endVideo(false);
    stopAtDialog("bets-shop-no-video", "ok");
    game.tapImage(BACK);
    game.tapImage("ico_track_info@2x.png", 0);
    stop("track-details");
    goBackTo(TAG_STAGE_SOLO);
    game.tapImage(RECENT);
    stop("offline-recent");
    goByText("watch_replay", TAG_GAME_SOLO, 0);
    stop("bets-replay");
    goByImage(START, TAG_GAME_RESULT1);
    watchRace();
    stop("offline-outcome", COIN_BLAST_SECONDS);
    goByImage(NEXT, TAG_GAME_RESULT2);
    stop("offline-results");
}

// Enters a lobby past the race selection, so the league need not be one that can be chosen there.
// The track is the league's own.
void Tour::openLobby(int league, int team)
{
    const TeamRaceEntry entry{.trackNumber = LEAGUE_LEVELS[league].trackNumber, .league = league, .team = team};
    game.open([&] { Routes::multiplayer(entry, Utils::getTeamNumbers(team)); });
}

void Tour::stop(const std::string& name, double afterSeconds)
{
    game.wait(afterSeconds);
    onStop(name);
}

// The limit of 40 seconds covers dialogs that come by themselves after a countdown. Of several
// matches the foremost is tapped, so a button of the same text beneath the dialog is left alone.
// The next step has to wait for the dialog's effect.
void Tour::stopAtDialog(const std::string& name, const char* buttonKey)
{
    game.waitForText(text(buttonKey), 40);
    stop(name);
    game.tapText(text(buttonKey));
}

// Taps halfway along the edge of the hand's image, not a button known by name, so a hand that
// points to the wrong place fails the tour. The stop comes first, which gives the hand time to
// arrive before its position is read.
void Tour::followHand(const std::string& name, int sceneTag)
{
    stop(name, GUIDE_SECONDS);
    game.tap(game.findImage("ico_tutorial_hand@2x.png").box.at(0.5, 1));
    game.waitForTag(sceneTag, 1);
}
