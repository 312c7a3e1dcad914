/*
 * Checks that the store keeps its texts through restarts, kills, full disks, failing reads and
 * damaged files. Closing a Store and opening another on the same directory stands for a new
 * launch, and only one may be open at a time. Changes gather in a frame that commit() ends; a
 * store that closes normally saves its last frame too, but one stopped by an unreadable file saves
 * only frames already committed. FullDisk makes writes fail and FailingDisk makes reads or locks
 * fail, so a test must end the trouble before it expects a save or a clean launch.
 */
#include "platform/system/Store.h"

#include "tests/support/FailingDisk.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <fstream>

using engine::Store;
using testing::HasSubstr;
using namespace std::string_literals;

namespace
{
std::string contentsOf(const std::filesystem::path& path)
{
    // The temporary stream lives until the end of the statement, long enough for its buffer to be
    // copied. An empty or missing file gives an empty string.
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Makes writing beyond the first bytes of any file fail, as on a full disk.
class FullDisk
{
public:
    FullDisk()
    {
        // Going over the file size limit raises this signal, which would end the process. Once it
        // is ignored, the write returns an error instead. It stays ignored after the destructor.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered, because an ordinary process could not raise the hard one
        // again. The limit holds for every file this process writes, not just the store.
        const rlimit full{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

// Gives each test a directory that does not exist yet, so the first Store has to create it, and
// the means to fill it with races and make its reads fail.
class StoreOnDisk : public testing::Test
{
protected:
    /// A saved game of many races, some of them written since the last launch.
    void storeRaces(int count, std::size_t size)
    {
        {
            // This store must close before the next one opens, which also saves the races.
            Store store(directory);
            for (int race = 0; race < count; ++race)
                store.set(raceKey(race), raceText(race, size));
        }
        Store store(directory);
        store.set("coins", "90");
        // Keys run from 0 to count, so there are count + 1 races, the last of them written by the
        // second launch.
        store.set(raceKey(count), raceText(count, size));
    }

    static std::string raceKey(int race) { return "race" + std::to_string(race); }
    // The leading number makes each text differ, so a mixed-up row is noticed. Race 12 of size 20
    // gives 22 characters.
    static std::string raceText(int race, std::size_t size) { return std::to_string(race) + std::string(size, 'x'); }

    /// How often a read fails, and how. The system's EIO reaches SQLite as CORRUPTFS, which it reports as damage.
    struct Failure
    {
        int times;
        int code;
    };
    // Any failure that ends after some tries has to be overcome. Only the two that last for good
    // may end in Store::Unreadable.
    static constexpr std::array<Failure, 5> FAILURES{{{1, SQLITE_IOERR_READ},
                                                      {1, SQLITE_IOERR_CORRUPTFS},
                                                      {4, SQLITE_IOERR_CORRUPTFS},
                                                      {FailingDisk::FOR_GOOD, SQLITE_IOERR_READ},
                                                      {FailingDisk::FOR_GOOD, SQLITE_IOERR_CORRUPTFS}}};

    static std::string describe(int read, Failure failure)
    {
        return "read " + std::to_string(read) + " failing " + std::to_string(failure.times) + " times with " +
               std::to_string(failure.code);
    }

    bool hasSetAnythingAside() const
    {
        // The whole path is searched, so the directory's own path must not contain the word.
        return std::ranges::any_of(std::filesystem::directory_iterator(directory),
                                   [](const auto& entry) { return entry.path().string().find("damaged") != npos; });
    }

    static constexpr auto npos = std::string::npos;
    TemporaryDirectory temporary;
    std::filesystem::path directory = temporary.path() / "not" / "yet there";
};
} // namespace

TEST_F(StoreOnDisk, KeepsAnyBytesAcrossLaunches)
{
    // The first two would change if they were stored as numbers, the third would break a query
    // built by joining strings, and the next two hold a zero byte and invalid UTF-8. The suffix on
    // the fourth keeps the text from ending at its zero byte.
    const std::vector<std::string> texts{"007",          "1e3",      "'); DROP TABLE texts; --",
                                         "nul\0inside"s, "\xff\xfe", std::string(1 << 20, 'x')};
    {
        Store store(directory);
        store.set("emptied", "for now");
        // Committed first, so that emptying it has to replace a value already saved.
        store.commit();
        store.set("emptied", "");
        for (const std::string& text : texts)
            store.set(text, text);
    }
    const Store store(directory);
    for (const std::string& text : texts)
        EXPECT_TRUE(store.get(text) == text) << text.substr(0, 30);
    EXPECT_EQ(store.get("emptied"), "");
    EXPECT_EQ(store.get("never set"), "");
}

TEST_F(StoreOnDisk, AFrameThatChangesNothingRunsNoQuery)
{
    Store store(directory);
    store.set("coins", "5");
    // The lookup happens before the count is taken; from then on the store must remember that the
    // key is absent.
    store.get("absent");
    store.commit();
    const auto queries = store.queryCount();

    store.set("coins", store.get("coins"));
    // An absent key reads as empty, so setting it to empty is no change and needs no write.
    store.set("absent", store.get("absent"));
    store.commit();
    EXPECT_EQ(store.queryCount(), queries);
}

TEST_F(StoreOnDisk, AKillKeepsWholeFramesOnly)
{
    const auto playAndBeKilled = [this]
    {
        Store store(directory);
        store.set("coins", "90");
        store.set("bets", "1");
        store.commit();
        store.set("coins", "80");
        // Nothing is cleaned up after this signal, so the 80 is lost with its unfinished frame.
        std::raise(SIGKILL);
    };
    // The statement runs in a child process, which leaves the test itself alive to open the file
    // afterwards.
    EXPECT_EXIT(playAndBeKilled(), testing::KilledBySignal(SIGKILL), "");

    const Store store(directory);
    EXPECT_EQ(store.get("coins"), "90");
    EXPECT_EQ(store.get("bets"), "1");
}

TEST_F(StoreOnDisk, ADamagedFileIsSetAsideUnchangedEveryTime)
{
    // The temporary store closes at the end of the statement and so saves. A text of 20,000
    // characters makes the file span several pages, which leaves room to damage one past the
    // first.
    Store(directory).set("coins", std::string(20'000, '9'));
    const std::string sound = contentsOf(directory / "store.db");
    // Three kinds of damage: a file of another kind, one cut off halfway, and one with 16 bytes
    // overwritten from byte 4096 on.
    const std::vector<std::string> damaged{"not a database at all", sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(4096, 16, 16, '\xff')};

    for (std::size_t i = 0; i < damaged.size(); ++i)
    {
        // Files set aside earlier remain, so the number goes up with each round and none is
        // overwritten.
        const std::string aside = "store.db.damaged-" + std::to_string(i + 1);
        std::ofstream(directory / "store.db", std::ios::binary) << damaged[i];

        testing::internal::CaptureStderr();
        EXPECT_EQ(Store(directory).get("coins"), "");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(aside));
        EXPECT_TRUE(contentsOf(directory / aside) == damaged[i]) << aside;
    }
}

TEST_F(StoreOnDisk, DamageMetInALargeFileKeepsWhatHadBeenRead)
{
    {
        Store store(directory);
        store.set("coins", "90");
        // About 1.5 megabytes, too large for the check at launch, so the damage is met only when a
        // race is read.
        for (int race = 1000; race < 4000; ++race)
            store.set("race" + std::to_string(race), std::string(500, 'x'));
    }
    constexpr std::size_t PAGE = 4096;
    std::string bytes = contentsOf(directory / "store.db");
    // Spoils the start of each page that mentions the key. The division rounds down to the page:
    // an occurrence at 10000 lies in the page that starts at 8192.
    for (std::size_t at = bytes.find("race3000"); at != std::string::npos; at = bytes.find("race3000", at + 1))
        bytes.replace(at / PAGE * PAGE, 16, 16, '\xff');
    std::ofstream(directory / "store.db", std::ios::binary) << bytes;

    {
        const Store store(directory);
        // Read before the damage is met, which is why this value can be carried over into the new
        // file.
        EXPECT_EQ(store.get("coins"), "90");
        testing::internal::CaptureStderr();
        EXPECT_EQ(store.get("race3000"), "");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("store.db.damaged-1"));
    }
    EXPECT_EQ(Store(directory).get("coins"), "90");
}

TEST_F(StoreOnDisk, AFailedWriteIsReportedOnceAndTriedAgain)
{
    {
        Store store(directory);
        testing::internal::CaptureStderr();
        {
            const FullDisk fullDisk;
            store.set("coins", "5");
            // The change stays in memory after the failure, and the next commit tries it again
            // together with the bets.
            EXPECT_FALSE(store.commit());
            store.set("bets", "1");
            EXPECT_FALSE(store.commit());
        }
        const std::string reported = testing::internal::GetCapturedStderr();
        // Two commits failed, but only the first may write a line.
        EXPECT_EQ(std::ranges::count(reported, '\n'), 1) << reported;
        EXPECT_EQ(store.get("coins"), "5");
        EXPECT_TRUE(store.commit());
    }
    const Store store(directory);
    EXPECT_EQ(store.get("coins"), "5");
    EXPECT_EQ(store.get("bets"), "1");
}

TEST_F(StoreOnDisk, ASecondGameIsRefused)
{
    const Store first(directory);
    // The lambda opens the second store while the first is still held, and the constructor itself
    // must throw.
    EXPECT_THAT([this] { Store second(directory); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(StoreOnDisk, AReadThatFailsAtLaunchIsTriedAgainAndNeverTakenForDamage)
{
    constexpr int RACES = 2000;
    // A small file is checked as a whole at launch; a large one is only opened.
    for (const std::size_t size : {20, 600})
    {
        // A directory for each size, so that the second round does not start from the first one's
        // file.
        directory = temporary.path() / std::to_string(size);
        storeRaces(RACES, size);
        for (const auto& [times, code] : FAILURES)
            for (int read = 0;; ++read)
            {
                SCOPED_TRACE(describe(read, {times, code}) + " in a file of races of " + std::to_string(size));
                {
                    FailingDisk disk(directory / "store.db");
                    disk.failReads(read, times, code);
                    try
                    {
                        const Store store(directory);
                        EXPECT_EQ(store.get("coins"), "90");
                        EXPECT_EQ(store.get(raceKey(RACES)), raceText(RACES, size));
                    }
                    catch (const Store::Unreadable& error)
                    {
                        EXPECT_EQ(times, FailingDisk::FOR_GOOD);
                        EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("disk I/O error"), HasSubstr("stops")));
                    }
                    // The launch ended before it came to this read, so all positions have been
                    // tried.
                    if (disk.failures() == 0)
                        break;
                }
                ASSERT_FALSE(hasSetAnythingAside());
            }

        // With the disk sound again, every race must still be there, including the last, which was
        // written separately.
        const Store store(directory);
        for (int race = 0; race <= RACES; ++race)
            ASSERT_EQ(store.get(raceKey(race)), raceText(race, size)) << race;
    }
}

TEST_F(StoreOnDisk, AReadThatFailsDuringPlayIsTriedAgainOrStopsWithoutSavingTheFrame)
{
    constexpr int RACES = 3000; // Too large to be checked at launch, so each race is read when it is asked for.
    // The first, a middle and the last race of the first launch, and the one that the second
    // launch added.
    const std::vector<int> asked{0, 1500, 2999, 3000};
    storeRaces(RACES, 500);
    int stops = 0;
    for (const auto& [times, code] : FAILURES)
        for (int read = 0;; ++read)
        {
            SCOPED_TRACE(describe(read, {times, code}));
            FailingDisk disk(directory / "store.db");
            bool hasStopped = false;
            {
                Store store(directory);
                // Each pass starts from a saved 80, since the one before may have left 90.
                store.set("coins", "80");
                store.commit();
                // Counting starts here, so the reads made by opening the store are not the ones
                // that fail.
                disk.failReads(read, times, code);
                store.set("coins", "70"); // A frame that reads what it bets on.
                try
                {
                    for (const int race : asked)
                        EXPECT_EQ(store.get(raceKey(race)), raceText(race, 500));
                    store.set("coins", "90");
                    store.commit();
                }
                catch (const Store::Unreadable&)
                {
                    EXPECT_EQ(times, FailingDisk::FOR_GOOD);
                    hasStopped = true;
                    // Once stopped, the store refuses further reads and commits, so the game
                    // cannot go on with half a frame.
                    EXPECT_THROW(store.get(raceKey(2)), Store::Unreadable);
                    EXPECT_THROW(store.commit(), Store::Unreadable);
                }
            }
            if (disk.failures() == 0)
                break;
            ASSERT_FALSE(hasSetAnythingAside());
            stops += hasStopped ? 1 : 0;
            // The disk must work again before the file is opened to see what was saved.
            disk.failReads(0, 0);
            const Store store(directory);
            // A stop leaves the 80 of the last whole frame. A 70 would mean that closing the store
            // had saved the unfinished one.
            ASSERT_EQ(store.get("coins"), hasStopped ? "80" : "90");
            for (const int race : asked)
                ASSERT_EQ(store.get(raceKey(race)), raceText(race, 500));
        }
    // Each of the four races needs at least one read, and two of the failures last for good, which
    // makes at least 8 stops. Without this check the loop could pass without ever stopping.
    EXPECT_GE(stops, 2 * static_cast<int>(asked.size()));
}

TEST_F(StoreOnDisk, ABusyFileIsWaitedFor)
{
    storeRaces(10, 20);
    FailingDisk disk(directory / "store.db");
    disk.failLocks(3);
    const Store store(directory);
    EXPECT_EQ(store.get(raceKey(5)), raceText(5, 20));
    // Shows that all three refusals were really met and waited out.
    EXPECT_EQ(disk.failures(), 3);
}

TEST_F(StoreOnDisk, AGameThatStopsSavesTheWholeFramesThatItCouldNotSaveBefore)
{
    storeRaces(3000, 500);
    FailingDisk disk(directory / "store.db");
    {
        Store store(directory);
        {
            const FullDisk fullDisk;
            store.set("coins", "50");
            store.set("bets", "1");
            // This frame is complete but stays in memory, as the disk is full.
            EXPECT_FALSE(store.commit());
        }
        // Belongs to a frame that is never committed, so it must not be saved.
        store.set("coins", "40");
        disk.failReads(0, FailingDisk::FOR_GOOD);
        EXPECT_THROW(store.get(raceKey(7)), Store::Unreadable);
        // Has to come before the store closes, because closing it is what saves the earlier frame.
        disk.failReads(0, 0);
    }
    const Store store(directory);
    EXPECT_EQ(store.get("coins"), "50");
    EXPECT_EQ(store.get("bets"), "1");
    EXPECT_FALSE(hasSetAnythingAside());
}
