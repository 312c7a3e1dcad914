/// Takes the tour of the game at one window size and saves a picture of every stop.

#include "tests/support/Tour.h"

#include <fmt/format.h>

#include <iostream>

// The handler around the whole body turns any exception into a message and exit status 1,
// including the one std::stod throws for a width like "wide".
int main(int argc, char** argv)
try
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3)
        throw std::runtime_error("Usage: quindle-gallery WIDTH HEIGHT DIRECTORY");
    const std::filesystem::path directory = arguments[2];
    std::filesystem::create_directories(directory);

    TestGame game;
    game.options.frameSize = {std::stod(arguments[0]), std::stod(arguments[1])};
    int count = 0;
    // The counter is shared by all parts of the tour, so the pictures sort in the order of the
    // visit, as in "01-name.png", "02-name.png".
    Tour tour(game,
              [&](const std::string& name) { game.shot(directory / fmt::format("{:02}-{}.png", ++count, name)); });
    tour.firstDay();
    tour.nextDay();
    tour.sideRoads();
    tour.extremes();
    tour.failures();
    return 0;
}
catch (const std::exception& problem)
{
    std::cerr << problem.what() << '\n';
    return 1;
}
