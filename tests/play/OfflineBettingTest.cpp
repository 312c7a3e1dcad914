/*
 * Plays solo races from the choice of a level to the payout and checks that the balance, the
 * stored record and the screens agree. A race is fully determined by its level and its seed, which
 * is stored under the race id, so the tests work out the winner through Utils before they bet. A
 * bet takes its stake at once, and watching the race to its end settles it, whether it was just
 * opened or comes from the recent list. Several tests damage stored values, repeat taps or close
 * the game halfway, to show that money moves once and whole.
 */
#include "data/RaceGenerator.h"
#include "data/Teams.h"
#include "data/Text.h"
#include "platform/scene/Director.h"
#include "platform/system/Audio.h"
#include "shell/Style.h"
#include "tests/play/BettingPlayTest.h"
#include "tests/support/RaceIdLeaps.h"

#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class OfflineBetting : public BettingPlayTest
{
protected:
    // Gives teams 1 to the given number the same first horse and jockey, which is enough for
    // levels that ask for teams.
    static void fillStable(int teams)
    {
        for (int team = 1; team <= teams; ++team)
            Utils::saveRaceHorseNums(team, GameConstants::MARKET_HORSE_OFFERS[0].number,
                                     GameConstants::MARKET_JOCKEY_OFFERS[0].number);
    }

    // The counter holds the id to be given next, so the latest race is one below it. The level has
    // to be the one the race was opened at, because the runners depend on it as well as on the
    // seed.
    static Runners latestRace(int level) { return Utils::getSoloGame(KEY_NEXT_SOLO_RACE_ID.get() - 1, level); }

    void openNewRace(int level)
    {
        // With false the screen creates a race of its own; a stored one is opened with true and
        // its id.
        open([level] { Routes::gameSolo(level, false, 0); });
    }

    /// Stores a race with the lowest stake on one lane, and opens it as the recent list would.
    std::int32_t openStoredRace(int level, int seed, int lane)
    {
        // Placing the bet here takes the stake from the balance just as the button does, so tests
        // that compare balances read theirs before the call.
        const std::int32_t raceId = Utils::createSoloGame(seed);
        EXPECT_TRUE(Utils::placeSoloBet(raceId, level, lane, 0));
        open([=] { Routes::gameSolo(level, true, raceId); });
        return raceId;
    }

    /// How far across the screen the horses that can be seen are, from the top lane down.
    std::vector<double> horsePositions()
    {
        std::vector<double> positions;
        // Horses are recognised by image names that begin with 100.
        for (const auto& image : screen().images)
            if (image.name.starts_with("100"))
                positions.push_back(image.box.centre().x);
        return positions;
    }
};

TEST_F(OfflineBetting, ANewPlayerIsGuidedThroughTheFirstBetAndWinsIt)
{
    launchWith(100);
    KEY_BET_TUTORIAL_PENDING.set(true);
    open([] { Routes::gameMode(); });
    wait(3);
    // Empties the list of events, so that the check after the tap sees its effect alone. During
    // the guide, the way to the other mode must not react at all.
    takeEvents();
    tapImage("ico_multy_mode@2x.png");
    EXPECT_THAT(takeEvents(), IsEmpty());

    goByImage("ico_solo_mode@2x.png", TAG_STAGE_SOLO);
    takeEvents();
    tapText("SILVER LEAGUE");
    tapText("   Recent Bets");
    tapImage("btt_shop@2x.png");
    drag({0.6, 0.4}, {0.3, 0.4});
    EXPECT_THAT(takeEvents(), IsEmpty());

    goByText("PLAY", TAG_GAME_SOLO);
    EXPECT_FALSE(showsImage("btt_shop@2x.png"));
    // The guide answers a bet on lane 0 with a question and takes nothing. Lane 2, which wins this
    // race, is accepted and costs 1 of the 100.
    tap(betButtonOf(0));
    waitForText("Are you sure?", 2);
    EXPECT_EQ(balance(), 100);
    tap(betButtonOf(2));
    waitForText("Smart bet!", 2);
    // Longer than the half minute that betting lasts at level 1: during the guide the countdown
    // must not close the betting or start the race.
    wait(40);
    EXPECT_EQ(balance(), 99);

    startAndWatchRace();
    EXPECT_TRUE(shows("YOU WON!"));
    EXPECT_EQ(balance(), 101);
    waitForText("Cool Boss, You won the bet!", 3);
    goByImage(NEXT, TAG_GAME_RESULT2);
    goByImage(HOME, TAG_GAME_SELECT);
    EXPECT_FALSE(KEY_BET_TUTORIAL_PENDING.get());
}

TEST_F(OfflineBetting, AllSixLevelsCanBePlayedAtTheirHighestStake)
{
    struct Level
    {
        const char* tab;
        int card;
        double stake;
        const char* countdown;
    };
    // Level by level the stake grows tenfold and the countdown by half a minute. The time is read
    // about a second after opening, hence 00:29 for thirty seconds.
    const std::array<Level, TOP_LEVEL> levels{{{"BRONZE LEAGUE", 0, 1, "00:29"},
                                               {"BRONZE LEAGUE", 1, 10, "00:59"},
                                               {"SILVER LEAGUE", 0, 100, "01:29"},
                                               {"SILVER LEAGUE", 1, 1000, "01:59"},
                                               {"GOLD LEAGUE", 0, 10000, "02:29"},
                                               {"PRO LEAGUE", 0, 100000, "02:59"}}};
    // A full stable and 200000 in the balance meet the conditions of every level, and still cover
    // the 100000 of the last one.
    fillStable(TEAM_COUNT);
    launchWith(200000);
    open([] { Routes::stageSolo(); });

    for (int level = 1; level <= TOP_LEVEL; ++level)
    {
        SCOPED_TRACE(level);
        const Level& expected = levels[level - 1];
        const double before = balance();
        const int experienceBefore = KEY_EXPERIENCE.get();
        tapText(expected.tab);
        goByText("PLAY", TAG_GAME_SOLO, expected.card);
        waitForText(expected.countdown, 1.1);
        EXPECT_EQ(shows("History"), level >= 3);

        const Runners runners = latestRace(level);
        const int winner = Utils::winningLane(runners);
        const engine::Vec2 plus = findImage(PLUS, winner).box.centre();
        // One press more than there are stakes, so the sum charged has to match the table even
        // when plus is pressed past the end.
        for (int press = 0; press < STAKE_COUNT + 1; ++press)
            tap(plus);
        tap(betButtonOf(winner));
        EXPECT_EQ(balance(), before - expected.stake);
        EXPECT_EQ(KEY_EXPERIENCE.get(), experienceBefore + 2 * level);

        startAndWatchRace();
        // A win pays twice the stake that was taken: at level 2, 10 go and 20 come back, which
        // leaves 10 more than before.
        EXPECT_EQ(balance(), before + expected.stake);
        goByImage(NEXT, TAG_GAME_RESULT2);
        EXPECT_EQ(textBeside("1st"), runners[winner].name);
        goBackTo(TAG_STAGE_SOLO);
    }
    EXPECT_EQ(KEY_TOTAL_BETS_WON.get(), TOP_LEVEL);
}

TEST_F(OfflineBetting, AClosedLevelSaysWhatItNeedsAndTheShopLeadsBack)
{
    launchWith(10);
    open([] { Routes::stageSolo(); });
    EXPECT_TRUE(shows("Needs 1 team"));
    takeEvents();
    // The second card is closed for want of a team, so its button must cause no event.
    tapText("PLAY", 1);
    EXPECT_THAT(takeEvents(), IsEmpty());

    drag({0.6, 0.4}, {0.3, 0.4});
    EXPECT_TRUE(shows("Needs 5,000 coins"));
    goByImage("btt_shop@2x.png", TAG_SHOP);
    EXPECT_THAT(takeEvents("sendEvent"), ElementsAre(Event{"sendEvent", {"Shop button clicked", "StageSolo", "", 0}}));
    goBackTo(TAG_STAGE_SOLO);
    goBackTo(TAG_GAME_MODE);
}

TEST_F(OfflineBetting, TheCountdownStartsARaceOnlyIfThereIsABet)
{
    launchWith(10);
    openNewRace(1);
    tapImage(START);
    // The bet button lies under the message that a bet is needed, and must not react until that is
    // closed.
    tap(betButtonOf(0));
    EXPECT_EQ(balance(), 10);
    tapText("OK");
    // One second more than the countdown of level 1. Without a bet it ends in a message and the
    // way back, not in a race.
    wait(31);
    EXPECT_TRUE(showsPart("Betting has closed"));
    tap(betButtonOf(0));
    EXPECT_EQ(balance(), 10);
    goByText("OK", TAG_STAGE_SOLO);

    openNewRace(1);
    tap(betButtonOf(0));
    tapImage("btt_shop@2x.png");
    // The hundred seconds in the background must not count. Half a minute in front still leaves
    // the betting screen up, and the race then starts by itself within two seconds.
    background();
    wait(100);
    foreground();
    wait(30);
    EXPECT_EQ(tag(), TAG_GAME_SOLO);
    waitForTag(TAG_GAME_RESULT1, 2);
}

TEST_F(OfflineBetting, ABetLeftPendingIsCollectedOnceFromTheRecentList)
{
    launchWith(10);
    openNewRace(1);
    // Bets on the winner and leaves before the start, so that the win is still to be collected.
    tap(betButtonOf(Utils::winningLane(latestRace(1))));
    goBackTo(TAG_STAGE_SOLO);

    tapText("   Recent Bets!");
    EXPECT_TRUE(shows("BRONZE LEAGUE 1 (!)") && shows("PENDING"));
    EXPECT_FALSE(showsImage("btt_shop@2x.png"));
    goByText("REPLAY", TAG_GAME_SOLO);
    EXPECT_TRUE(shows("BET PLACED") && shows("NO BET") && !shows("Bet") && !shows("Race starts in"));
    startAndWatchRace();
    // The stake of 1 left 9 and the win pays 2, which makes 11, shown as 1100. The plus signs mark
    // a payout that happens now.
    EXPECT_TRUE(shows("+ 100") && shows("+ 2"));
    EXPECT_THAT(takeEvents("sendEvent"), Contains(Event{"sendEvent", {"Bet Won", "+ 100", "", 1}}));
    waitForText("1100", 6);

    goByImage(NEXT, TAG_GAME_RESULT2);
    goByText("REPLAY", TAG_GAME_SOLO);
    startAndWatchRace();
    // The second replay shows the same win without a plus sign, and neither the balance, nor the
    // number of bets, nor the events may change.
    EXPECT_TRUE(shows("YOU WON!") && shows("100") && !shows("+ 100"));
    EXPECT_THAT(takeEvents("sendEvent"), IsEmpty());
    EXPECT_EQ(balance(), 11);
    EXPECT_EQ(KEY_TOTAL_BETS_PLAYED.get(), 1);

    goByImage(NEXT, TAG_GAME_RESULT2);
    goByImage(HOME, TAG_STAGE_SOLO);
    tapText("   Recent Bets");
    EXPECT_TRUE(shows("WON"));
    tapText("PLAY", 0);
    EXPECT_EQ(tag(), TAG_STAGE_SOLO) << "a play button under the list";
    // Here the back button closes only the list, and the shop button returns with the stage.
    tapImage("btt_back@2x.png");
    EXPECT_TRUE(showsImage("btt_shop@2x.png") && !shows("WON"));
}

TEST_F(OfflineBetting, AReplayIsTheSameRaceWithItsSoundsInTurn)
{
    launchWith(10);
    const std::int32_t raceId = openStoredRace(4, 4711, 1);
    // Notes the horses' places once a second over the 21 seconds of a race. The back key pressed
    // each time must not end the race early.
    const auto film = [&]
    {
        open([=] { Routes::gameSolo(4, true, raceId); });
        takeEvents();
        goByImage(START, TAG_GAME_RESULT1);
        std::vector<std::vector<double>> frames;
        for (int second = 0; second < 21; ++second)
        {
            back();
            wait(1);
            frames.push_back(horsePositions());
        }
        return frames;
    };

    const auto first = film();
    // After one second the horses still stand at the start, a tenth across the screen, and at the
    // end all have reached 0.85.
    EXPECT_THAT(first.front(),
                testing::AllOf(testing::SizeIs(LANE_COUNT), testing::Each(testing::DoubleNear(0.1, 1e-3))));
    EXPECT_THAT(first.back(), testing::Each(testing::DoubleNear(0.85, 1e-3)));
    std::vector<Event::Argument> sounds;
    // The sounds have to be taken before the second film, which throws away all earlier events.
    // The last one belongs to a lost bet, as lane 1 does not win this race.
    for (const Event& event : takeEvents("playEffect"))
        sounds.push_back(event.args.front());
    EXPECT_THAT(sounds, ElementsAre("sounds/h_sound_1.mp3", "sounds/race_start.mp3", "sounds/race_start_bell.mp3",
                                    "sounds/race_lead.mp3", "sounds/fail.mp3"));
    EXPECT_EQ(film(), first);
}

TEST_F(OfflineBetting, APhotoFinishHasOneWinnerAtAnyFrameRate)
{
    launchWith(10);
    // Close finishes with a known winner: lane 0 for seed 9 at level 1, and lane 4 for seed 32 at
    // level 2.
    for (const auto& [level, seed, winner] : {std::tuple{1, 9, 0}, {2, 32, 4}})
    {
        // From a smooth picture down to a single step of 30 seconds that skips the whole race. The
        // result may not depend on where the horses happen to be in a frame.
        for (const double frameSeconds : {1.0 / 144, 1.0 / 7, 30.0})
        {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", frames of " << frameSeconds);
            const double before = balance();
            const std::int32_t raceId = openStoredRace(level, seed, winner);
            const std::string name = Utils::getHorses(level, seed)[winner].name;
            goByImage(START, TAG_GAME_RESULT1);
            for (int frame = 0; frame * frameSeconds < 21; ++frame)
                engine::director().step(frameSeconds);

            EXPECT_TRUE(shows("YOU WON!"));
            // The balance was read before the bet was stored, so a stake of 1 and a payout of 2
            // leave 1 more.
            EXPECT_EQ(balance(), before + 1);
            EXPECT_TRUE(KEY_SOLO_WON[raceId].get());
            waitForText("Winner: " + name, 1);
            goByImage(NEXT, TAG_GAME_RESULT2);
            EXPECT_EQ(textBeside("1st"), name);
        }
    }
}

TEST_F(OfflineBetting, TheTrackShownIsTheOneTheRunnersWereScoredOn)
{
    launchWith(10);
    std::set<TRACK_TYPE> surfaces;
    for (const int seed : {20, 29, 41, 65, 138, 223})
    {
        // The track comes from the seed alone, so the test can work it out and compare it with the
        // details in the dialog and with the ground drawn in the race.
        const Track scored = Utils::getTrack(Utils::randomizeBits(seed));
        surfaces.insert(scored.type);
        openStoredRace(TOP_LEVEL, seed, 0);
        tapText(scored.getTrackDetails());
        wait(1);
        EXPECT_TRUE(shows(":     " + scored.getTrackLandscape()) && shows(":     " + scored.getTrackDistance()))
            << seed;
        tapImage("close.png");
        goByImage(START, TAG_GAME_RESULT1);
        EXPECT_TRUE(showsImage(scored.type == TRACK_DIRT ? "dirt2@2x.png" : "turf2@2x.png")) << seed;
    }
    // Makes sure that the seeds cover both surfaces; otherwise one of the two pictures would go
    // unchecked.
    EXPECT_EQ(surfaces.size(), 2);
}

TEST_F(OfflineBetting, ADamagedRecordOpensWithTheBetsThatCanBeRead)
{
    launchWith(10);
    const std::int32_t raceId = openStoredRace(1, 9, 0);
    // Each entry is a lane, a # and the number of a stake, closed by a $. Of these just "0#2" can
    // be used: the others have a lane or a stake out of range, lack a part or are no numbers. It
    // puts 10 on lane 0, which wins with seed 9, while the four other lanes show no bet.
    KEY_SOLO_RECORD[raceId].set("7#1$x$$0#2$1#99$-1#0$3#");
    open([] { Routes::stageSolo(); });
    tapText("   Recent Bets!");
    goByText("REPLAY", TAG_GAME_SOLO);
    EXPECT_EQ(std::ranges::count(texts(), "NO BET"), 4);
    EXPECT_TRUE(shows("1,000"));
    startAndWatchRace();
    // Storing the race took 1 of the 10, and the readable bet of 10 pays 20: 9 + 20 = 29.
    EXPECT_EQ(balance(), 29);
}

TEST_F(OfflineBetting, HugeStoredFiguresKeepToTheirColumnsInTheRecentList)
{
    launchWith(10);
    const std::int32_t raceId = openStoredRace(1, 9, 0);
    const std::string huge(60, '9');
    // The three figures have 61 digits each and differ in the last one, so that each can be found
    // by its text.
    KEY_SOLO_BET_COUNT[raceId].set(huge + "1");
    KEY_SOLO_TOTAL_STAKE[raceId].set(huge + "2");
    KEY_SOLO_WINNINGS[raceId].set(huge + "3");
    open([] { Routes::stageSolo(); });
    tapText("   Recent Bets!");

    // From left to right along the figures' line: the state strip, the three figures with their icons, the result.
    const engine::Rect plate = findImage("recent_plate.png").box;
    std::vector<engine::Rect> line;
    // The strip has no image name of its own, so it is picked out as the plain image on the plate
    // that is narrower than a fiftieth of it.
    for (const auto& image : screen().images)
        if (image.name.ends_with(Art::PLAIN) && plate.contains(image.box.centre()) &&
            image.box.width() < 0.02 * plate.width())
            line.push_back(image.box);
    ASSERT_EQ(line.size(), 1U);
    for (const char* last : {"1", "2", "3"})
        line.push_back(findTextWithIcon(huge + last));
    line.push_back(findText(text("pending")).box);
    for (std::size_t i = 1; i < line.size(); ++i)
        EXPECT_LT(line[i - 1].right(), line[i].left()) << i;
}

TEST_F(OfflineBetting, ANewRaceOnADamagedCounterShowsNoOldBetAndPaysNothingOld)
{
    launchWith(10);
    const std::int32_t settled = openStoredRace(1, 9, 2);
    startAndWatchRace();
    const std::int32_t seed = KEY_SOLO_SEED[settled].get();
    const double before = balance();

    // Sets the counter back below the race that already exists. The new race must find a free id
    // and not write over the old seed and bets.
    KEY_NEXT_SOLO_RACE_ID.set(0);
    openNewRace(1);
    EXPECT_FALSE(shows("BET PLACED"));
    const Runners runners = latestRace(1);
    // A bet on the last horse loses for certain, so any payment from the old winning or losing bet
    // would show in the balance.
    const int loser = Utils::finishingOrder(runners).back();
    tap(betButtonOf(loser));
    startAndWatchRace();
    EXPECT_TRUE(shows("YOU LOST"));
    EXPECT_EQ(balance(), before - 1);
    EXPECT_EQ(KEY_SOLO_SEED[settled].get(), seed);
    EXPECT_EQ(KEY_SOLO_RECORD[settled].get(), "2#0$");
}

TEST_F(OfflineBetting, ARaceStillOwedIsPaidThoughEveryIdALeapLandsOnHoldsARace)
{
    constexpr std::int32_t COUNTER = 1000;
    constexpr std::int32_t SEED = 777;
    launchWith(10);
    // Fills the ids that a search for a free one leaps to. A stored seed is what makes an id count
    // as taken.
    for (const std::int32_t id : leapedOver(COUNTER))
        KEY_SOLO_SEED[id].set(id);
    // Comes after the loop, so that the owed race keeps this seed even if its id is among those
    // filled.
    KEY_SOLO_SEED[COUNTER].set(SEED);
    const int winner = Utils::winningLane(Utils::getHorses(1, SEED));
    ASSERT_TRUE(Utils::placeSoloBet(COUNTER, 1, winner, 0));
    const std::string bets = KEY_SOLO_RECORD[COUNTER].get();
    KEY_NEXT_SOLO_RACE_ID.set(COUNTER);

    openNewRace(1);
    EXPECT_FALSE(shows("BET PLACED"));
    // The counter stands one past the new race, which therefore got 1003, while the owed race at
    // 1000 keeps its seed and its bets.
    EXPECT_EQ(KEY_NEXT_SOLO_RACE_ID.get(), COUNTER + 4);
    EXPECT_EQ(KEY_SOLO_SEED[COUNTER].get(), SEED);
    EXPECT_EQ(KEY_SOLO_RECORD[COUNTER].get(), bets);
    goBackTo(TAG_STAGE_SOLO);

    open([] { Routes::gameSolo(1, true, COUNTER); });
    EXPECT_TRUE(shows("BET PLACED"));
    startAndWatchRace();
    EXPECT_TRUE(shows("YOU WON!") && shows("+ 100"));
    // The owed bet took 1 of the 10 and now pays 2, even though a newer race was opened in
    // between.
    EXPECT_EQ(balance(), 11);
    EXPECT_EQ(Utils::getSoloGamePending(COUNTER), COINS_COLLECTED);
}

TEST_F(OfflineBetting, TheCrowdIsNotHeardInTheMenusAfterAReplayIsLeft)
{
    launchWith(10);
    openStoredRace(1, 9, 0);
    startAndWatchRace();
    goByImage(NEXT, TAG_GAME_RESULT2);
    goByText("REPLAY", TAG_GAME_SOLO);
    goBackTo(TAG_STAGE_SOLO);
    EXPECT_EQ(engine::audio().currentMusic(), "sounds/game_bg.mp3");
}

TEST_F(OfflineBetting, RepeatedTapsNeitherChargeNorPayTwice)
{
    // The point is found once and then tapped five times, because the button may be gone after the
    // first tap.
    const auto hammer = [this](engine::Vec2 point)
    {
        for (int press = 0; press < 5; ++press)
            tap(point);
    };
    launchWith(10);
    open([] { Routes::stageSolo(); });
    hammer(findText("PLAY", 0).box.centre());
    waitForTag(TAG_GAME_SOLO);
    // Five taps on play created just race 1, so 2 is the next id.
    EXPECT_EQ(KEY_NEXT_SOLO_RACE_ID.get(), 2);

    hammer(betButtonOf(Utils::winningLane(latestRace(1))));
    EXPECT_EQ(balance(), 9);
    hammer(findImage(START).box.centre());
    // The start was already tapped above, so the race only has to be watched.
    watchRace();
    hammer(findImage(NEXT).box.centre());
    waitForTag(TAG_GAME_RESULT2);
    EXPECT_EQ(balance(), 11);
}

TEST_F(OfflineBetting, NoFrameEndsWithHalfABetOrHalfAPayout)
{
    launchWith(10);
    openNewRace(1);
    tap(betButtonOf(Utils::winningLane(latestRace(1))));
    goByImage(START, TAG_GAME_RESULT1);
    // Closes the game in the middle of the race. The stake and the bet must both be stored, and
    // the win not yet paid.
    wait(15);
    reopen();
    EXPECT_EQ(balance(), 9);
    EXPECT_EQ(KEY_SOLO_BET_COUNT[1].getOr(""), "1");

    launchToHome();
    open([] { Routes::gameSolo(1, true, 1); });
    goByImage(START, TAG_GAME_RESULT1);
    // Stops at the first sign of a payout, whichever of the three values changes first, and closes
    // the game there. If they were stored in different frames, one of the checks below would find
    // an old value.
    waitUntil(
        [] {
            return balance() != 9 || KEY_TOTAL_BETS_PLAYED.get() > 0 || Utils::getSoloGamePending(1) == COINS_COLLECTED;
        });
    reopen();
    EXPECT_EQ(balance(), 11);
    EXPECT_EQ(KEY_TOTAL_BETS_PLAYED.get(), 1);
    EXPECT_EQ(Utils::getSoloGamePending(1), COINS_COLLECTED);
}

} // namespace
