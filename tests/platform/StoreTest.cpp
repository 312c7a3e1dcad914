#include "platform/system/Store.h"

#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

using engine::Store;
using testing::HasSubstr;
using namespace std::string_literals;

namespace
{
std::string contentsOf(const std::filesystem::path& path)
{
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
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

class StoreOnDisk : public testing::Test
{
protected:
    TemporaryDirectory temporary;
    std::filesystem::path directory = temporary.path() / "not" / "yet there";
};
} // namespace

TEST_F(StoreOnDisk, KeepsAnyBytesAcrossLaunches)
{
    const std::vector<std::string> texts{"007",          "1e3",      "'); DROP TABLE texts; --",
                                         "nul\0inside"s, "\xff\xfe", std::string(1 << 20, 'x')};
    {
        Store store(directory);
        store.set("emptied", "for now");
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
    store.get("absent");
    store.commit();
    const auto queries = store.queryCount();

    store.set("coins", store.get("coins"));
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
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndBeKilled(), testing::KilledBySignal(SIGKILL), "");

    const Store store(directory);
    EXPECT_EQ(store.get("coins"), "90");
    EXPECT_EQ(store.get("bets"), "1");
}

TEST_F(StoreOnDisk, ADamagedFileIsSetAsideUnchangedEveryTime)
{
    Store(directory).set("coins", std::string(20'000, '9'));
    const std::string sound = contentsOf(directory / "store.db");
    const std::vector<std::string> damaged{"not a database at all", sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(4096, 16, 16, '\xff')};

    for (std::size_t i = 0; i < damaged.size(); ++i)
    {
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
        for (int race = 1000; race < 4000; ++race)
            store.set("race" + std::to_string(race), std::string(500, 'x'));
    }
    constexpr std::size_t PAGE = 4096;
    std::string bytes = contentsOf(directory / "store.db");
    for (std::size_t at = bytes.find("race3000"); at != std::string::npos; at = bytes.find("race3000", at + 1))
        bytes.replace(at / PAGE * PAGE, 16, 16, '\xff');
    std::ofstream(directory / "store.db", std::ios::binary) << bytes;

    {
        const Store store(directory);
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
            EXPECT_FALSE(store.commit());
            store.set("bets", "1");
            EXPECT_FALSE(store.commit());
        }
        const std::string reported = testing::internal::GetCapturedStderr();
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
    EXPECT_THAT([this] { Store second(directory); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}
