#include "tests/hosts/VirtualDisplay.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

using testing::HasSubstr;
using testing::Not;

namespace
{
using Words = std::vector<std::string>;

class Programs : public testing::Test
{
protected:
    static Words command(const std::string& program, const TemporaryDirectory& data, const Words& arguments = {})
    {
        Words words{builtProgram(program), "--data", data.path()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }

    static std::string playScript(const Words& arguments)
    {
        const TemporaryDirectory fresh;
        ChildProcess driver(command("quindle-drive", fresh, arguments));
        driver.write("wait 3.5\nscreen\nwait 10\nscreen\nevents\nget HTTP_REQ_CHKSERVR\nget pref___syst_765hgfih");
        const auto [status, output] = driver.finish();
        EXPECT_EQ(status, 0);
        EXPECT_EQ(std::ranges::count(output, '\n'), 7) << output;
        return output;
    }

    TemporaryDirectory data;
};
} // namespace

TEST_F(Programs, ASeedMakesTheDriverRepeatItself)
{
    const std::string answers = playScript({"--seed", "7"});
    EXPECT_THAT(answers, HasSubstr(R"("tag": -1920)"));
    EXPECT_EQ(playScript({"--seed", "7"}), answers);
    EXPECT_NE(playScript({"--seed", "8"}), answers);
}

TEST_F(Programs, ASettingTakesThePlaceOfTheLocalService)
{
    EXPECT_THAT(playScript({"--setting", "API_BASE_URL=http://127.0.0.1:1/"}), Not(HasSubstr(R"("tag": -1920)")));
}

TEST_F(Programs, BadArgumentsAreRefusedWithAReason)
{
    const std::vector<std::tuple<std::string, Words, std::string>> cases{
        {"quindle", {"--size", "huge"}, "WIDTHxHEIGHT"},
        {"quindle-drive", {"--size", "1280x0"}, "WIDTHxHEIGHT"},
        {"quindle-drive", {"--utc", "2026-02-30T00:00:00"}, "must look like"},
        {"quindle-drive", {"--setting", "API_TOKN=secret"}, "NAME=VALUE"},
        {"quindle-drive", {"--seed", "lucky"}, "--seed"},
    };
    for (const auto& [program, arguments, reason] : cases)
    {
        const auto [status, output] = ChildProcess(command(program, data, arguments)).finish();
        EXPECT_GT(status, 0) << arguments.back();
        EXPECT_THAT(output, testing::AllOf(HasSubstr(reason), Not(HasSubstr("secret"))));
    }
}

TEST_F(Programs, ADirectoryServesOneGameAtATimeAndOutlivesAKill)
{
    ChildProcess first(command("quindle-drive", data));
    first.write("set key kept\n");
    ASSERT_EQ(first.readLine(), "{}");

    const auto [status, output] = ChildProcess(command("quindle", data)).finish();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("already running"));

    first.signal(SIGKILL);
    first.finish();
    ChildProcess next(command("quindle-drive", data));
    next.write("get key\n");
    EXPECT_EQ(next.readLine(), R"({"text": "kept"})");
}

TEST_F(Programs, TheInstalledGameRunsFromAnywhereAndSavesInTheUsersDataDirectory)
{
    const TemporaryDirectory prefix;
    const std::string buildDirectory = builtProgram("..");
    ASSERT_EQ(ChildProcess({"cmake", "--install", buildDirectory, "--prefix", prefix.path()}).finish().status, 0);
    EXPECT_TRUE(exists(prefix.path() / "share/applications/quindle.desktop"));
    EXPECT_TRUE(exists(prefix.path() / "share/icons/hicolor/256x256/apps/quindle.png"));

    const VirtualDisplay display;
    // The graphics drivers keep memory until the process ends.
    ChildProcess game({"env", "--chdir=/", "XDG_DATA_HOME=" + data.path().string(), "ASAN_OPTIONS=detect_leaks=0",
                       prefix.path() / "bin/quindle"});
    VirtualDisplay::control({});
    game.signal(SIGTERM);

    const auto [status, output] = game.finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, Not(HasSubstr("Missing resource")));
    std::string firstReport;
    std::getline(std::ifstream(data.path() / "quindle/analytics.log"), firstReport);
    EXPECT_THAT(firstReport, HasSubstr("screen GameApplication"));
}
