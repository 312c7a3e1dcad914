#include "backend/SynchronisedClock.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "platform/system/Audio.h"
#include "shell/DeviceServices.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "teamrace/RoomProperties.h"
#include "teamrace/TeamRace.h"
#include "tests/support/PlayTest.h"

#include <optional>

using namespace GameConstants;
using testing::IsEmpty;

namespace
{

constexpr TeamNumbers FAST{748078855, 13210055};
constexpr TeamNumbers SLOW{210042880, 13209920};
constexpr int SLOT = 3;

class TeamRacing : public PlayTest
{
protected:
    TeamRacing()
    {
        KEY_USER_NAME.set("Ann#1");
        KEY_COIN_BALANCE.set(1000);
        Utils::saveRaceHorseNums(SLOT, FAST.horse, FAST.jockey);
        launchToHome();
    }

    void openSelection()
    {
        const TeamNumbers pair = Utils::getTeamNumbers(SLOT);
        open([pair] { Routes::raceSelect(pair.horse, pair.jockey, 3, SLOT); });
    }

    void showLeague(int level)
    {
        openSelection();
        tapText(BET_LEAGUE_NAMES[level / 2]);
        wait(0.1);
    }

    void enterLeague(int level)
    {
        showLeague(level);
        tapText(text("race_button"), level % 2);
        waitForTag(TAG_MULTIPLAYER);
    }

    /// The experience that the card of a league on the page shown announces, after its caption.
    std::string announcedExperience(int level)
    {
        const engine::Rect caption = findText(text("win_or_loss") + " ", level % 2).box;
        std::optional<ScreenContents::Item> value;
        for (const ScreenContents::Item& item : screen().texts)
            if (item.box.left() >= caption.right() - 1e-6 &&
                caption.contains({caption.centre().x, item.box.centre().y}) &&
                (!value || item.box.left() < value->box.left()))
                value = item;
        return value ? value->name : "";
    }

    /// The text in the outcome dialog's experience box.
    std::string experienceInTheDialog()
    {
        const engine::Rect box = findImage("xp_score_container@2x.png").box;
        for (const ScreenContents::Item& item : screen().texts)
            if (box.contains(item.box.centre()))
                return item.name;
        return "";
    }

    /// Stores a race of the player, in lane 1, against one rival.
    static void record(int level, TeamNumbers player, TeamNumbers rival)
    {
        Runners runners;
        runners[0] = NamedTeam{rival, "Rival"}.asRunner(0, 0, level);
        runners[1] = NamedTeam{player, "Ann"}.asRunner(0, 1, level);
        std::ignore = TeamRace::start(runners, {.league = level, .team = SLOT, .lane = 1});
    }

    void openRecentList()
    {
        openSelection();
        tapImage("btt_recent_games@2x.png");
    }

    void watchReplay(int entry = 0)
    {
        tapText(text("watch_replay"), entry);
        waitForTag(TAG_MULTIPLAYER);
        tapImage("btt_start_race@2x.png");
        waitForText(text("race_finished"));
    }

    void goToResults()
    {
        tapImage("btt_next@2x.png");
        waitForTag(TAG_HORSE_RACE_RESULT2);
    }
};

} // namespace

TEST_F(TeamRacing, EveryLeagueRunsFromTheFeeToTheRewards)
{
    for (int level = 0; level < LEAGUE_COUNT; ++level)
    {
        SCOPED_TRACE(level);
        const LeagueLevel& terms = LEAGUE_LEVELS[level];
        KEY_TROPHIES.set(4000);
        KEY_COIN_BALANCE.set(terms.entryFee);
        Utils::saveRaceHorseNums(SLOT, FAST.horse, FAST.jockey);
        const Horse fresh = Utils::getTeam(SLOT);
        const std::int32_t experience = KEY_EXPERIENCE.get();

        showLeague(level);
        const std::string announced = announcedExperience(level);
        enterLeague(level);
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 0);
        EXPECT_THAT(takeEvents("sendEvent"),
                    testing::Contains(Event{"sendEvent", {"Race Event", printed("Race Level %d", level + 1), "", 0L}}));
        waitForText("00:20");
        EXPECT_TRUE(shows(text("row", 1)) && shows(text("empty")));

        waitForTag(TAG_HORSE_RACE_RESULT1);
        EXPECT_EQ(Utils::getCoolOff(SLOT).length, terms.coolOffSeconds);
        EXPECT_NEAR(Utils::getCoolOff(SLOT).start, Utils::getDiffSeconds(), 1);
        const auto reminders = takeEvents("scheduleLocalNotification");
        ASSERT_EQ(reminders.size(), 1U);
        EXPECT_THAT(reminders[0].args, testing::IsSupersetOf(std::vector<Event::Argument>{
                                           static_cast<long>(terms.coolOffSeconds), long{NOTIFY_TEAM_READY}}));

        waitForText(text("race_finished"));
        const bool isWon = KEY_TEAM_RACE_WON[level + 1].get();
        EXPECT_TRUE(shows(text(isWon ? "you_won" : "you_lost")));
        EXPECT_EQ(KEY_COIN_BALANCE.get(), isWon ? terms.coinPrize : 0);
        EXPECT_EQ(KEY_TROPHIES.get(), 4000 + (isWon ? terms.trophiesWon : -terms.trophiesLost));
        const std::int32_t gained = KEY_EXPERIENCE.get() - experience;
        EXPECT_EQ(gained, 10);
        EXPECT_EQ(announced, printed("+%d", gained));
        EXPECT_EQ(experienceInTheDialog(), printed("+ %d", gained));
        EXPECT_EQ(Utils::getTeam(SLOT).horseStrength, fresh.horseStrength - (level % 2 == 0 ? 5 : 14));

        goToResults();
        const double ownRow = findText("(" + text("you") + ")").box.centre().y;
        EXPECT_NEAR(findText(KEY_TEAM_RACE_POSITION[level + 1].get()).box.centre().y, ownRow, 0.01);
    }

    const double balance = KEY_COIN_BALANCE.get();
    const TeamNumbers pair = Utils::getTeamNumbers(SLOT);
    watchReplay();
    EXPECT_TRUE(shows("Ann1"));
    EXPECT_THAT(takeEvents("scheduleLocalNotification"), IsEmpty());
    EXPECT_EQ(KEY_COIN_BALANCE.get(), balance);
    EXPECT_EQ(Utils::getTeamNumbers(SLOT), pair);
    EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), LEAGUE_COUNT);

    goToResults();
    back();
    waitForTag(TAG_HORSE_RACE_HOME);
}

TEST_F(TeamRacing, ARaceInterruptedByClosingTheGameIsCollectedOnceFromTheRecentList)
{
    enterLeague(0);
    waitForTag(TAG_HORSE_RACE_RESULT1, 40);
    relaunch();
    const bool isWon = KEY_TEAM_RACE_WON[1].get();

    for (const bool isPending : {true, false})
    {
        openRecentList();
        EXPECT_TRUE(shows(isPending ? "BRONZE LEAGUE - TEAM 3 (!)" : "BRONZE LEAGUE - TEAM 3"));
        watchReplay();
        EXPECT_EQ(experienceInTheDialog(), isPending ? "+ 10" : "10");
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 1000 - 1 + (isWon ? 5 : 0));
        EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), 1);
    }
}

TEST_F(TeamRacing, TheRecentListTellsEachRaceAndReplaysTheOneChosen)
{
    record(7, FAST, SLOW);
    record(5, SLOW, FAST);
    KEY_TEAM_RACE_LEAGUE[3].set(99);
    KEY_LAST_TEAM_RACE.set(3);
    openRecentList();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"BRONZE LEAGUE - TEAM 1 (!)", "GOLD LEAGUE - TEAM 3 (!)", "-15", "2nd",
                                                "PRO LEAGUE - TEAM 3 (!)", "+40", "500000"}));

    watchReplay(1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"- 15", "+ 000"}));
    EXPECT_EQ(experienceInTheDialog(), "+ 10");
    EXPECT_EQ(Utils::getRacePending(2), COINS_COLLECTED);
    EXPECT_EQ(Utils::getRacePending(1), COINS_PENDING);

    openRecentList();
    watchReplay(2);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"+ 40", "+ 500000"}));
    EXPECT_EQ(experienceInTheDialog(), "+ 10");
    EXPECT_THAT(takeEvents("sendEvent"),
                testing::Contains(Event{"sendEvent", {"Race Won", "Coins: +500000", "", 5000L}}));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 6000);

    goToResults();
    tapText(text("watch_replay"));
    waitForTag(TAG_MULTIPLAYER);
    back();
    EXPECT_EQ(engine::audio().currentMusic(), "sounds/game_bg.mp3");
}

TEST_F(TeamRacing, AHugeStoredTeamCountKeepsToItsColumnInTheRecentList)
{
    record(0, FAST, SLOW);
    const std::string huge(60, '7');
    KEY_TEAM_RACE_TEAM_COUNT[1].set(huge);
    ASSERT_TRUE(KEY_TEAM_RACE_WON[1].get());
    openRecentList();
    const engine::Rect count = findText(huge).box;
    EXPECT_LT(findTextWithIcon("+10").right(), count.left());
    EXPECT_LT(count.right(), findText("500").box.left());
}

TEST_F(TeamRacing, ReplayingARaceWithoutARecordStoresNothingAndHasAWayOut)
{
    KEY_LAST_TEAM_RACE.set(1);
    Utils::saveRaceHorseNums(1, SLOW.horse, SLOW.jockey);
    openRecentList();
    watchReplay();
    EXPECT_EQ(experienceInTheDialog(), "0");
    goToResults();
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 1000);
    EXPECT_EQ(Utils::getTeamNumbers(1), SLOW);
    EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), 0);
}

TEST_F(TeamRacing, AReplayIsShownAndPaidAsItsDamagedRecordSays)
{
    // The player's fast pair beats the rival on the track, but the record holds a loss.
    record(1, FAST, SLOW);
    KEY_TEAM_RACE_WON[1].set(false);
    // One team, a second that can't be read, a lane and a league out of range, and no collection state.
    record(1, FAST, SLOW);
    KEY_TEAM_RACE_RECORD[2].set(printed("0#%d#%d#abc", FAST.horse, FAST.jockey));
    KEY_TEAM_RACE_WON[2].set(false);
    KEY_TEAM_RACE_LANE[2].set(9);
    KEY_TEAM_RACE_LEAGUE[2].set(99);

    for (const int entry : {1, 0})
    {
        SCOPED_TRACE(entry);
        openRecentList();
        watchReplay(entry);
        EXPECT_TRUE(shows(text("you_lost")));
        EXPECT_FALSE(shows(text("you_won")));
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 1000);
        goToResults();
    }
    EXPECT_EQ(Utils::getRacePending(1), COINS_COLLECTED);
    EXPECT_EQ(Utils::getTeam(SLOT).recentForm[0], RACE_LOST);
    EXPECT_EQ(Utils::getRacePending(2), COINS_PENDING);
    EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), 1);
}

TEST_F(TeamRacing, LockedCardsSayWhatIsMissingAndCannotBePlayed)
{
    KEY_COIN_BALANCE.set(4);
    KEY_TROPHIES.set(799);
    openSelection();
    EXPECT_EQ(std::ranges::count(texts(), text("require_coins", 500)), 1);
    EXPECT_FALSE(shows(text("require_coins", 100)));
    tapText(text("race_button"), 1);

    drag({0.45, 0.5}, {0.3, 0.5});
    wait(0.1);
    EXPECT_EQ(std::ranges::count(texts(), text("require_coins", 800)), 2);
    tapText(text("race_button"), 0);
    EXPECT_EQ(tag(), TAG_RACE_SELECT);
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 4);
}

TEST_F(TeamRacing, TheGiftHoldsBackTheScreenAndIsOfferedUntilClaimed)
{
    KEY_TUTORIAL_GIFT_PENDING.set(true);
    KEY_RACE_TUTORIAL_PENDING.set(true);
    openSelection();
    EXPECT_FALSE(KEY_RACE_TUTORIAL_PENDING.get());
    tapImage("btt_shop@2x.png");
    EXPECT_EQ(tag(), TAG_RACE_SELECT);
    back();
    waitForTag(TAG_HORSE_RACE_HOME);

    openSelection();
    tapText(text("claim"));
    openSelection();
    EXPECT_FALSE(shows(text("claim")));
    EXPECT_EQ(KEY_COIN_BALANCE.get(), 1060);
}

TEST_F(TeamRacing, WithTheServiceDownTheBackButtonWorksAndTheFeeComesBack)
{
    const std::string lookupUrl =
        std::exchange(engine::buildSettings().roomServiceLookupUrl, "http://127.0.0.1:1/lookup");
    for (const char* message : {"multiplayer_searching_for_opponents", "multiplayer_not_enough_teams_to_start_race"})
    {
        enterLeague(1);
        waitForText(text(message), 40);
        tapImage("btt_back@2x.png");
        waitForTag(TAG_HORSE_RACE_HOME);
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 1000);
    }

    engine::buildSettings().roomServiceLookupUrl = lookupUrl;
    Utils::saveRaceHorseNums(1, SLOW.horse, SLOW.jockey);
    open(Routes::stable);
    tapImage("btt_start_race@2x.png");
    waitForTag(TAG_RACE_SELECT);
    tapText(text("race_button"), 0);
    waitForTag(TAG_HORSE_RACE_RESULT1, 40);
    EXPECT_EQ(KEY_TEAM_RACE_TEAM[1].get(), 1);
}

TEST_F(TeamRacing, ACrowdWithoutAFastTeamToFollowCheersAtTheTeamRacesOwnMoment)
{
    TeamRace race{.isReplay = true};
    for (int lane = 0; lane < 2; ++lane)
    {
        race.runners[lane] = NamedTeam{lane == 0 ? FAST : SLOW, "Ann"}.asRunner(0, lane, 0);
        race.runners[lane].raceTime = 16.0F + static_cast<float>(lane);
    }
    open([&race] { Routes::horseRaceResult1(race); });

    // Timed from the bell, which rings at the same moment of every race.
    constexpr double FRAME = 1.0 / 60;
    std::optional<double> bell;
    std::optional<double> cheer;
    for (double clock = 0; !cheer && clock < 20; clock += FRAME)
    {
        wait(FRAME);
        for (const Event& effect : takeEvents("playEffect"))
        {
            if (effect.args.front() == Event::Argument{"sounds/race_start_bell.mp3"})
                bell = clock;
            else if (effect.args.front() == Event::Argument{"sounds/race_lead.mp3"})
                cheer = clock;
        }
    }
    ASSERT_TRUE(bell && cheer);
    EXPECT_NEAR(*cheer - *bell, 9.0 + 4.69 - 7.9, 2 * FRAME);
}
