/*
 * Reads commands from standard input and writes one line of answer for each to standard output.
 * drive() parses the options, builds the Driver from them and feeds it line by line through
 * runCommand(). A malformed time or setting throws before the Driver exists, so no store is opened
 * for it.
 */
#include "hosts/common/DeviceFacts.h"
#include "hosts/common/FrameSize.h"
#include "hosts/common/Program.h"
#include "hosts/drive/Commands.h"
#include "hosts/drive/Driver.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <iostream>

namespace
{
std::int64_t parseUtc(const std::string& text)
{
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Kept because timegm() normalises the fields: 2026-02-30 comes back as 2 March, and 2 is not
    // 30.
    const int day = fields.tm_mday;
    const std::int64_t seconds = timegm(&fields);
    // timegm() turns the 30th of February into a day of March.
    if (!rest || *rest != '\0' || fields.tm_mday != day)
        throw std::invalid_argument("The time must look like 2026-01-01T00:00:00, not \"" + text + '"');
    return seconds;
}

void applySettings(const std::vector<std::string>& assignments, engine::BuildSettings& settings)
{
    for (const std::string& assignment : assignments)
    {
        // The value may be a secret, so it is kept out of the message.
        const std::size_t equals = assignment.find('=');
        // The first equals sign divides: A=b=c sets A to b=c. Without one, the test stops before
        // substr() is reached.
        if (equals == std::string::npos || !settings.set(assignment.substr(0, equals), assignment.substr(equals + 1)))
            throw std::invalid_argument("--setting takes NAME=VALUE, with the name of a build setting");
    }
}

int drive(int argc, char** argv)
{
    DriverOptions options{.countryCode = localCountry()};
    std::string size = DEFAULT_FRAME_SIZE;
    std::string utc = "2026-01-01T00:00:00";
    std::vector<std::string> settings;

    CLI::App app("Plays Quindle without a window, on virtual time: one command a line in, one line of JSON out.",
                 "quindle-drive");
    app.add_option("--data", options.dataDirectory, "Where the game is saved")->type_name("DIR")->required();
    app.add_option("--size", size, "The frame, in pixels")->type_name("WxH")->capture_default_str();
    app.add_option("--utc", utc, "Where the clock starts")->type_name("TIME")->capture_default_str();
    app.add_option("--seed", options.seed, "Fixes the random numbers")->type_name("N");
    app.add_option("--setting", settings, "Overrides a build setting")->type_name("NAME=VALUE");
    app.set_version_flag("--version", "Quindle " + std::string(engine::buildVersion()));
    // This macro returns from drive() on a bad option, and on --help and --version too.
    CLI11_PARSE(app, argc, argv);

    options.frameSize = parseFrameSize(size);
    options.utcStart = parseUtc(utc);
    applySettings(settings, options.settings);

    Driver driver(options);
    // The loop ends with the input or when output fails, not when the game quits. endl flushes, so
    // a script that waits for an answer gets it before it sends its next line.
    for (std::string line; std::cout && std::getline(std::cin, line);)
        std::cout << runCommand(driver, line) << std::endl;
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    return runProgram(drive, argc, argv);
}
