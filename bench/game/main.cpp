/// The game in a process of its own, for the launch and memory benchmarks. It prints "result" and megabytes:
///
///     launch DIR   the peak, as soon as the desktop game has shown its first frame
///     tour         the peak after every screen has been drawn
///     races        what is resident after 20 races, and after 200

#include "app/GameApplication.h"
#include "bench/support/Frames.h"
#include "bench/support/Memory.h"
#include "bench/support/WindowedGame.h"
#include "hosts/desktop/DesktopGame.h"
#include "shell/Tags.h"
#include "tests/support/Tour.h"

#include <iostream>

namespace
{

void report(double megabytes)
{
    std::cout << "result " << megabytes << std::endl;
}

void launch(const std::filesystem::path& savedGame)
{
    DesktopGame game(*GameApplication::getInstance(),
                     {.dataDirectory = savedGame, .size = {BenchWindow::WIDTH, BenchWindow::HEIGHT}});
    game.runFrame();
    report(peakMegabytes());
}

void tour()
{
    WindowedGame game;
    game.launchInWindow();
    Tour tour(game, [](const std::string&) { runAndDrawFrame(); });
    tour.firstDay();
    tour.sideRoads();
    report(peakMegabytes());
}

void races()
{
    WindowedGame game;
    game.launchInWindow();
    game.launchToHome();
    Tour moves(game, nullptr);
    for (int race = 1; race <= 200; ++race)
    {
        game.startRace();
        for (int glance = 0; glance < 10; ++glance)
        {
            game.wait(2);
            runAndDrawFrame();
        }
        moves.watchRace();
        moves.goByImage("btt_next@2x.png", TAG_GAME_RESULT2);
        runAndDrawFrame();
        game.takeEvents();
        if (race == 20 || race == 200)
            report(residentMegabytes());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv, argv + argc);
    if (words.size() == 3 && words[1] == "launch")
        launch(words[2]);
    else if (words.back() == "tour")
        tour();
    else if (words.back() == "races")
        races();
    else
        return 1;
    return 0;
}
