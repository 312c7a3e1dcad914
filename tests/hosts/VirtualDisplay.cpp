/*
 * Runs Xvfb as a child process for as long as the object lives and points SDL and xdotool at it
 * through the environment. Xvfb picks a free display number itself and writes it to descriptor 1,
 * so the constructor learns the number from the child's output.
 */
#include "tests/hosts/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"})
{
    // Its number comes after any complaints about the numbers that were taken.
    std::string line = server.readLine();
    // Lines that do not begin with a digit are skipped; an empty line ends the search and counts
    // as a failed start.
    while (!line.empty() && !std::isdigit(static_cast<unsigned char>(line.front())))
        line = server.readLine();
    if (line.empty())
        throw std::runtime_error("Xvfb did not start");

    // A line "99" becomes the display ":99". The last argument replaces a display inherited from
    // the user's session.
    setenv("DISPLAY", (':' + line).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay()
{
    server.signal(SIGTERM);
    server.finish();
}

void VirtualDisplay::control(const std::vector<std::string>& commands)
{
    // The search with --sync waits until the window exists, so timeout puts an end to it after 60
    // seconds if none appears.
    std::vector<std::string> words{"timeout", "60", "xdotool", "search", "--sync", "--name", "^Quindle$"};
    words.insert(words.end(), commands.begin(), commands.end());
    if (const auto [status, output] = ChildProcess(words).finish(); status != 0)
        throw std::runtime_error("xdotool failed: " + output);
}
