/*
 * Checks that failing disk reads neither lose nor alter a saved game with a long history. SetUp
 * fills the store with solo bets and remembers what the recent bets show; each test then makes
 * FailingDisk fail reads and compares the screen and the saved texts with what was there before.
 * Those texts are read through a separate SQLite connection, not through the game's own store.
 */
#include "platform/system/Store.h"
#include "tests/play/BettingPlayTest.h"
#include "tests/support/FailingDisk.h"

#include <map>

namespace
{
using Texts = std::map<std::string, std::string>;

/// A player with thousands of settled races, on a disk that may falter.
class SavedGame : public BettingPlayTest
{
protected:
    static constexpr int RACES = 3000;

    // The game's files and those of the local services stay open from one launch to the next, so the disk outlasts
    // every game.
    static void SetUpTestSuite() { disk = std::make_unique<FailingDisk>(); }
    static void TearDownTestSuite() { disk.reset(); }

    void SetUp() override
    {
        // Watching starts before the launch, so the disk knows the file by the time the game opens
        // it.
        disk->watch(file());
        launchWith(1'000'000);
        for (int race = 0; race < RACES; ++race)
            Utils::placeSoloBet(Utils::createSoloGame(race), 1 + race % 5, race % 5, 0);
        relaunchToRecentBets();
        shownAtFirst = texts();
    }

    void relaunchToRecentBets()
    {
        relaunch();
        waitForTag(TAG_HOME);
        open([] { Routes::stageSolo(); });
        tapText("   Recent Bets!");
        wait(1);
    }

    /// Every text of the saved game, read beside the game as another program would.
    Texts savedTexts() const
    {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(file().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
        // Closes the connection on return. The statements must be finalized before that, or
        // sqlite3_close would refuse with SQLITE_BUSY.
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(handle, sqlite3_close);
        Texts saved;
        for (const char* query : {"SELECT key, text FROM texts", "SELECT key, text FROM recent"})
        {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(handle, query, -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW)
                saved[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            // Reports the error of a step that broke off the loop, so a partial read does not pass
            // for the whole.
            EXPECT_EQ(sqlite3_finalize(rows), SQLITE_OK);
        }
        return saved;
    }

    std::filesystem::path file() const { return options.dataDirectory / "store.db"; }

    /// Every text of `before` is saved as it was.
    void expectKept(const Texts& before)
    {
        // Keys added since are allowed; only a missing or changed one fails.
        const Texts now = savedTexts();
        for (const auto& [key, text] : before)
            ASSERT_TRUE(now.contains(key) && now.at(key) == text) << key;
        for (const auto& entry : std::filesystem::directory_iterator(options.dataDirectory))
            ASSERT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    }

    static inline std::unique_ptr<FailingDisk> disk;
    std::vector<std::string> shownAtFirst;
};
} // namespace

TEST_F(SavedGame, AReadThatFailsOnceLosesNothing)
{
    Texts saved = savedTexts();
    // Counted around the relaunch alone, between the two calls of savedTexts, so whatever those
    // read is left out.
    const int readsBefore = disk->reads();
    relaunchToRecentBets();
    const int reads = disk->reads() - readsBefore;
    // A launch sets a few texts of its own, such as the time.
    std::erase_if(saved, [now = savedTexts()](const auto& entry)
                  { return !now.contains(entry.first) || now.at(entry.first) != entry.second; });
    ASSERT_GT(saved.size(), RACES);
    ASSERT_GT(reads, 0);
    ASSERT_GT(shownAtFirst.size(), 10);
    // Each launch has one read fail: the first, then the second and so on. The failure count below
    // proves that the launch really met it.
    for (int read = 0; read < reads; ++read)
    {
        SCOPED_TRACE("read " + std::to_string(read));
        const int failures = disk->failures();
        disk->failReads(read);
        relaunchToRecentBets();
        EXPECT_EQ(disk->failures(), failures + 1);
        EXPECT_EQ(texts(), shownAtFirst);
        EXPECT_EQ(KEY_NEXT_SOLO_RACE_ID.get(), RACES + 1);
    }
    expectKept(saved);
}

TEST_F(SavedGame, AReadThatGoesOnFailingStopsTheGameAndLosesNothing)
{
    relaunch();
    waitForTag(TAG_HOME);
    const Texts saved = savedTexts();
    const double coins = balance();
    // Armed only once the game is running, so the failure strikes while the recent bets load.
    disk->failReads(0, FailingDisk::FOR_GOOD);
    EXPECT_THROW(
        {
            open([] { Routes::stageSolo(); });
            tapText("   Recent Bets!");
            wait(1);
        },
        engine::Store::Unreadable);
    disk->failReads(0, 0);
    reopen();
    // Compared before the next relaunch, which sets texts of its own.
    EXPECT_EQ(savedTexts(), saved);
    expectKept(saved);
    EXPECT_EQ(balance(), coins);
    relaunchToRecentBets();
    EXPECT_EQ(texts(), shownAtFirst);
}
