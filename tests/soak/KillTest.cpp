/*
 * Kills a playing game at chosen moments and checks that its store holds a state that an
 * undisturbed run also passed through. One whole run first records each ledger and the frame at
 * which it appeared. Child processes then play the same script and are killed near those frames,
 * and the parent opens what they left behind. This works only while the script plays out alike
 * every time, since frame numbers and ledgers are compared between processes.
 */
#include "data/Text.h"
#include "platform/system/Store.h"
#include "platform/system/System.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/soak/Soak.h"
#include "tests/support/Tour.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace
{

/// The coins of a saved game, and everything that the script below gets for them.
struct Ledger
{
    static Ledger stored()
    {
        Ledger ledger{KEY_COIN_BALANCE.get(), {}};
        // The space after each number keeps neighbours apart: without it, 1 and 12 would read the
        // same as 11 and 2.
        for (const IntKey& key :
             {KEY_HORSE_SLOT_1, KEY_JOCKEY_SLOT_1, KEY_EXPERIENCE, KEY_TROPHIES, KEY_SOLO_PENDING[1],
              KEY_TEAM_RACE_PENDING[1], KEY_TOTAL_BETS_PLAYED, KEY_TOTAL_RACES_PLAYED})
            ledger.goods += std::to_string(key.get()) + ' ';
        ledger.goods += KEY_SOLO_RECORD[1].get() + ' ' + std::to_string(KEY_COOL_OFF_LENGTH[0].get());
        return ledger;
    }

    bool operator==(const Ledger&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Ledger& ledger)
    {
        return out << ledger.coins << ": " << ledger.goods;
    }

    double coins;
    std::string goods;
};

/// Bets, buys, trains and races, the same way in every run, and reports each frame before it runs.
class Spender : public TestGame
{
public:
    explicit Spender(std::function<void(int frame)> beforeFrame) : beforeFrame(std::move(beforeFrame)) {}

    void play()
    {
        // No team is saved, only coins and trophies, so the horse and the jockey have to be bought
        // in the course of the script.
        saveRichGame(0);
        options.frameSize = {2400, 1080};
        launchToHome();
        Tour moves(*this, nullptr);

        open([] { Routes::gameSolo(1, false, 0); });
        for (int lane = 0; lane < LANE_COUNT; ++lane)
            moves.betOnLane(lane);
        moves.goByImage("btt_start_race@2x.png", TAG_GAME_RESULT1);
        moves.watchRace();

        open(Routes::stable);
        moves.buyOffer("add_a_horse", TAG_HORSE_MARKET);
        moves.buyOffer("add_a_jockey", TAG_JOCKEY_MARKET);
        for (int row = 0; row < 2; ++row)
        {
            tapImage("btt_train@2x.png", row);
            tapText(text("train_team_button"));
        }

        moves.goByImage("btt_start_race@2x.png", TAG_RACE_SELECT);
        moves.goByText("race_button", TAG_MULTIPLAYER, 0);
        waitForTag(TAG_HORSE_RACE_RESULT1, 60);
        moves.watchRace();
        open(Routes::stable);
        wait(0.5);
        tapImage("btt_start_race@2x.png");
        tapText("COOL-OFF");
    }

private:
    void step() override
    {
        // The callback comes before the frame's own work, so a ledger read in it holds what was
        // stored before this frame ran.
        beforeFrame(frames++);
        TestGame::step();
    }

    std::function<void(int)> beforeFrame;
    int frames = 0;
};

/// A run that nothing disturbs: each ledger it passes through, and the frame that commits it.
struct WholeRun
{
    WholeRun()
    {
        Spender(
            [this](int frame)
            {
                // The first call always records, so index 0 is the state at the start and real
                // changes begin at index 1.
                if (ledgers.empty() || ledgers.back() != Ledger::stored())
                {
                    ledgers.push_back(Ledger::stored());
                    changeFrames.push_back(frame);
                }
            })
            .play();
    }

    std::vector<Ledger> ledgers;
    std::vector<int> changeFrames;
};

/// Plays in a child process whose saved game lies under `parent`, and kills it a moment after a frame has begun.
void playAndKill(const std::filesystem::path& parent, int frame, std::chrono::microseconds moment)
{
    // Memory mapped as shared stays common to both processes after the fork. An ordinary variable
    // would be copied, and the parent would never see the child's frames advance.
    void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic_int& reached = *std::construct_at(static_cast<std::atomic_int*>(shared));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Set in the child alone, so that its game is stored under a directory the parent knows
        // and can open after the kill.
        setenv("TMPDIR", parent.c_str(), 1);
        Spender spender([&](int begun) { reached = begun; });
        spender.play();
        // Keeps the child alive past the end of its script, so that a kill aimed at the last
        // frames still finds it running.
        spender.wait(3600);
        _exit(1);
    }

    int status = 0;
    while (reached < frame)
    {
        // With WNOHANG the result is 0 as long as the child runs. Without this check, a child that
        // ended early would leave the parent waiting for a frame that never comes.
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "The game ended by itself";
        // The last 100 frames are polled far more often, so that the kill lands close to the frame
        // it is meant for.
        std::this_thread::sleep_for(std::chrono::microseconds(reached < frame - 100 ? 100 : 1));
    }
    std::this_thread::sleep_for(moment);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    munmap(shared, sizeof(std::atomic_int));
}

TEST(Kills, LeaveEveryChargeAndPayoutWholeOrAbsent)
{
    const WholeRun run;
    int chargesAlone = 0;
    // Neighbouring ledgers differ, so equal goods mean that only the coins changed. A purchase
    // stored in two steps would raise this count, and its half-way state would otherwise pass as a
    // valid ledger.
    for (std::size_t i = 1; i < run.ledgers.size(); ++i)
        chargesAlone += run.ledgers[i].goods == run.ledgers[i - 1].goods ? 1 : 0;
    ASSERT_EQ(chargesAlone, 1) << "Only the entry fee, which buys a place in the lobby, comes with nothing stored";

    std::mt19937 random(1);
    std::vector<int> survivors(run.ledgers.size());
    for (int kills = numberFromEnvironment("QUINDLE_KILLS", 10); kills > 0; --kills)
    {
        // Three kills in four fall on a frame that moves coins, where a mistake would show.
        const int aimedAt = run.changeFrames[1 + random() % (run.changeFrames.size() - 1)];
        // An aimed kill falls on the frame of the change or on one of the two before it. Every
        // fourth falls anywhere from frame 2 to one past the change.
        const auto frame = static_cast<int>(kills % 4 == 0 ? 2 + random() % aimedAt : aimedAt - random() % 3);
        const TemporaryDirectory parent;
        ASSERT_NO_FATAL_FAILURE(playAndKill(parent.path(), frame, std::chrono::microseconds(random() % 300)));

        // While this system exists, the keys read the killed game's store, so the ledgers below
        // are the ones it left.
        const engine::System afterwards(
            {.dataDirectory = *std::filesystem::directory_iterator(parent.path()), .isSilent = true});
        const auto found = std::ranges::find(run.ledgers, Ledger::stored());
        ASSERT_NE(found, run.ledgers.end()) << "Killed at frame " << frame << " with " << Ledger::stored();
        const auto index = static_cast<std::size_t>(found - run.ledgers.begin());
        // If the next ledger appeared at frame 500, a kill in frame 500 may still lose it, since
        // that frame commits it. A kill in frame 501 may not.
        EXPECT_TRUE(index + 1 == run.ledgers.size() || run.changeFrames[index + 1] >= frame)
            << "A change that was committed before frame " << frame << " is lost";
        ++survivors[index];
    }
    std::cout << "Kills by the ledger they left: " << testing::PrintToString(survivors) << '\n';
}

} // namespace
