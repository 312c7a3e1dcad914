/*
 * Runs the built programs as child processes and judges them by their output, their exit status
 * and the files they leave. Each run gets a temporary data directory, so tests don't share saved
 * games unless they pass the same directory on purpose. The driver is fed commands through its
 * standard input and answers each with one line. The tests cover repeatable runs, settings,
 * refused arguments, the lock on a directory, the installed game, and a disk whose reads fail.
 */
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
    // The given arguments follow the data directory, so each test names just what it is about.
    static Words command(const std::string& program, const TemporaryDirectory& data, const Words& arguments = {})
    {
        Words words{builtProgram(program), "--data", data.path()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }

    // Plays a fixed script in a fresh directory, so that two runs can differ only through their
    // arguments. All seven commands must be answered, including the last, which has no line break
    // after it.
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
    // Without this check, a driver that ignored its seed and always played the same game would
    // pass.
    EXPECT_NE(playScript({"--seed", "8"}), answers);
}

TEST_F(Programs, ASettingTakesThePlaceOfTheLocalService)
{
    // Nothing is expected to listen on port 1, so the game can't reach the tag seen with the local
    // service. That shows the setting was used.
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
        // The value of a misspelt setting must not be repeated in the message, as it could be a
        // real secret.
        EXPECT_THAT(output, testing::AllOf(HasSubstr(reason), Not(HasSubstr("secret"))));
    }
}

TEST_F(Programs, ADirectoryServesOneGameAtATimeAndOutlivesAKill)
{
    ChildProcess first(command("quindle-drive", data));
    first.write("set key kept\n");
    // Waiting for the answer makes sure that the first driver holds the directory, and has stored
    // the value, before another program tries to use it.
    ASSERT_EQ(first.readLine(), "{}");

    const auto [status, output] = ChildProcess(command("quindle", data)).finish();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("already running"));

    // A killed process can't tidy up, so neither the lock nor the value may depend on an orderly
    // exit. Finishing it waits for its end before the next driver starts.
    first.signal(SIGKILL);
    first.finish();
    ChildProcess next(command("quindle-drive", data));
    next.write("get key\n");
    EXPECT_EQ(next.readLine(), R"({"text": "kept"})");
}

TEST_F(Programs, TheInstalledGameRunsFromAnywhereAndSavesInTheUsersDataDirectory)
{
    const TemporaryDirectory prefix;
    // The programs lie in a folder of the build directory, so its parent is what cmake installs
    // from.
    const std::string buildDirectory = builtProgram("..");
    ASSERT_EQ(ChildProcess({"cmake", "--install", buildDirectory, "--prefix", prefix.path()}).finish().status, 0);
    EXPECT_TRUE(exists(prefix.path() / "share/applications/quindle.desktop"));
    EXPECT_TRUE(exists(prefix.path() / "share/icons/hicolor/256x256/apps/quindle.png"));

    // Declared before the game, so that it is destroyed after it and the game has a display for
    // its whole life.
    const VirtualDisplay display;
    // The graphics drivers keep memory until the process ends.
    ChildProcess game({"env", "--chdir=/", "XDG_DATA_HOME=" + data.path().string(), "ASAN_OPTIONS=detect_leaks=0",
                       prefix.path() / "bin/quindle"});
    VirtualDisplay::control({});
    // A request to terminate must lead to a normal exit with status 0, not to a death by signal.
    game.signal(SIGTERM);

    const auto [status, output] = game.finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, Not(HasSubstr("Missing resource")));
    std::string firstReport;
    // The log lies below XDG_DATA_HOME, which shows that the game used the user's data directory
    // though it started in the root directory.
    std::getline(std::ifstream(data.path() / "quindle/analytics.log"), firstReport);
    EXPECT_THAT(firstReport, HasSubstr("screen GameApplication"));
}

// Saves a large game, then launches it again and again, each time making a different read fail,
// once or for good. A launch must either recover or stop with an error, and the saved game must be
// intact afterwards in both cases.
TEST_F(Programs, ASavedGameOfManyRacesOutlivesADiskThatFalters)
{
    // With about 50 bytes for each key and value, this makes well over a megabyte, so the game
    // can't be loaded in just a few reads.
    constexpr int RACES = 30'000;
    const auto race = [](int number) { return "race" + std::to_string(number); };
    const auto record = [](int number) { return std::to_string(number) + std::string(40, 'x'); };
    const TemporaryDirectory scripts;
    const auto drive = [&](const TemporaryDirectory& game, const std::string& script, const Words& failing = {})
    {
        // From a file, since the answers to a long script would fill the pipe before it had been written.
        const std::filesystem::path file = scripts.path() / "script";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the shell opens it.
        std::ofstream(file) << script;
        // The sanitizers' runtime would otherwise insist on being loaded first.
        Words words{"sh",
                    "-c",
                    R"(exec "$@" <"$0")",
                    file,
                    "env",
                    "ASAN_OPTIONS=verify_asan_link_order=0",
                    std::string("LD_PRELOAD=") + FAILING_READS};
        // These settings must come before the program, because env takes NAME=VALUE words only up
        // to the command it runs.
        words.insert(words.end(), failing.begin(), failing.end());
        const Words program = command("quindle-drive", game);
        words.insert(words.end(), program.begin(), program.end());
        return ChildProcess(words).finish();
    };
    std::string everyRace;
    std::string answers;
    for (int number = 0; number < RACES; ++number)
    {
        // Built side by side, so the answers are in the order of the questions and can be compared
        // as one text.
        everyRace += "get " + race(number) + '\n';
        answers += R"({"text": ")" + record(number) + "\"}\n";
    }
    std::string saving;
    for (int number = 0; number < RACES; ++number)
        saving += "set " + race(number) + ' ' + record(number) + '\n';
    ASSERT_EQ(drive(data, saving).status, 0);

    // Each time from the same saved game: a launch that shows the home screen, with one of its reads failing once,
    // then for good.
    const std::string look = "get " + race(0) + "\nwait 3.5\nscreen\nget " + race(RACES - 1) + '\n';
    int stops = 0;
    for (const std::string times : {"1", "1000"})
        for (int read = 0;; ++read)
        {
            SCOPED_TRACE("read " + std::to_string(read) + ", failing " + times + " times");
            const TemporaryDirectory game;
            // Every run starts from a copy, so damage done by one failed read can't affect the
            // next round.
            std::filesystem::copy(data.path(), game.path(), std::filesystem::copy_options::recursive);
            const auto [status, output] =
                drive(game, look, {"QUINDLE_FAIL_READ=" + std::to_string(read), "QUINDLE_FAIL_READS=" + times});
            // No read was made to fail, so the number is past the last read of this launch and all
            // of them have been tried.
            if (output.find("made to fail") == std::string::npos)
                break;
            // A read that fails for good after the last command, as the game closes, is only reported.
            if (times == "1" || status == 0)
            {
                EXPECT_EQ(status, 0);
                EXPECT_THAT(output, testing::AllOf(HasSubstr(answers.substr(0, answers.find('\n') + 1)),
                                                   HasSubstr(R"("tag": -1920)")));
            }
            else
            {
                EXPECT_EQ(status, 1);
                EXPECT_THAT(output, HasSubstr("disk I/O error. The game stops here"));
                ++stops;
            }

            // Opens the same copy again without failures: every record must still be there,
            // whether the launch before recovered or stopped.
            const auto [laterStatus, later] = drive(game, everyRace);
            EXPECT_EQ(laterStatus, 0);
            // Compared inside EXPECT_TRUE, so that a failure prints the first 500 characters
            // rather than both long texts.
            EXPECT_TRUE(later == answers) << later.substr(0, 500);
            for (const auto& entry : std::filesystem::directory_iterator(game.path()))
                EXPECT_THAT(entry.path().string(), Not(HasSubstr("damaged")));
        }
    // Guards against a test that passes because the failing reads never reached the game: the
    // loops would then end at once with no stops.
    EXPECT_GT(stops, 5);
}
