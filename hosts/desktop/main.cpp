/*
 * The command line of the desktop game. play() starts from defaults, lets the options replace
 * them, then builds the game and runs frames until it has ended. It goes through runProgram(), so
 * an exception from a bad size or a failed launch becomes a failing exit status.
 */
#include "app/GameApplication.h"
#include "hosts/common/FrameSize.h"
#include "hosts/common/Program.h"
#include "hosts/desktop/DesktopGame.h"

#include <CLI/CLI.hpp>

namespace
{
std::filesystem::path defaultDataDirectory()
{
    // A relative path is passed over, as the XDG rules ask. With /data the result is
    // /data/quindle.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "quindle";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quindle";
}

int play(int argc, char** argv)
{
    // The defaults must be in place before the options are added, because capture_default_str()
    // copies them into the help text.
    DesktopOptions options{.dataDirectory = defaultDataDirectory()};
    std::string size = DEFAULT_FRAME_SIZE;

    CLI::App app("Quindle, a horse-racing game. The mouse is your finger and Escape goes back.", "quindle");
    app.add_option("--size", size, "The window, in pixels")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    app.add_option("--data", options.dataDirectory, "Where the game is saved")->type_name("DIR")->capture_default_str();
    app.set_version_flag("--version", "Quindle " + std::string(engine::buildVersion()));
    // The macro returns from play() itself after --help, --version or a mistake, so no window
    // opens.
    CLI11_PARSE(app, argc, argv);
    options.size = parseFrameSize(size);

    DesktopGame game(*GameApplication::getInstance(), options);
    while (!game.hasEnded())
        game.runFrame();
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    return runProgram(play, argc, argv);
}
