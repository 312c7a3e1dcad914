/*
 * Runs the bare program and the game as child processes and compares their launch times and their
 * memory. Each child prints lines that start with "result"; the launch benchmarks only time how
 * long the first one takes to arrive, while the memory benchmarks use the megabytes in it. A child
 * is started by the constructor of Measured and finished by its destructor, so the scope of that
 * object decides what is timed and which programs run at once.
 */
#include "bench/support/Frames.h"
#include "bench/support/SavedGames.h"
#include "tests/support/ChildProcess.h"

#include <optional>

namespace
{

/// One of the two measured programs. Without a display it draws off screen; it always plays into a dummy device.
class Measured : private ChildProcess
{
public:
    explicit Measured(std::vector<std::string> words) : ChildProcess(commandOf(std::move(words))) {}
    ~Measured() { finish(); }

    double nextResult()
    {
        // Other output is skipped, and an empty line counts as the end. From "result 41.5" the
        // part " 41.5" is left, whose leading space std::stod ignores.
        for (std::string line = readLine(); !line.empty(); line = readLine())
            if (line.starts_with("result "))
                return std::stod(line.substr(line.find(' ')));
        throw std::runtime_error("A measured program ended without a result");
    }

private:
    static std::vector<std::string> commandOf(std::vector<std::string> words)
    {
        // This runs while the base's argument is being made, so before the child starts. The dummy
        // sound driver replaces a value already set, but a video driver chosen by the caller is
        // kept.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        words.front() = builtProgram(words.front());
        return words;
    }
};

constexpr const char* BARE = "quindle-bench-bare";
constexpr const char* GAME = "quindle-bench-game";

double millisecondsToFirstFrame(const std::vector<std::string>& words)
{
    // Lives outside the timed work, so that waiting for the program to finish is not counted as
    // launch time.
    std::optional<Measured> program;
    return millisecondsOf([&] { program.emplace(words).nextResult(); });
}

void launchToFirstFrame(benchmark::State& state)
{
    const TemporaryDirectory savedGame;
    compareBestTimes(state,
                     {"game_ms",
                      [&] {
                          return millisecondsToFirstFrame({GAME, "launch", savedGame.path()});
                      }},
                     {"bare_ms", [] { return millisecondsToFirstFrame({BARE}); }});
}
BENCHMARK(launchToFirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

void launchWithManyRaces(benchmark::State& state)
{
    // Both saved games are made here, before the first launch is timed.
    const SavedGames saved;
    compareBestTimes(state,
                     {"ms_with_100000",
                      [&] {
                          return millisecondsToFirstFrame({GAME, "launch", saved.old()});
                      }},
                     {"ms_with_100", [&] {
                          return millisecondsToFirstFrame({GAME, "launch", saved.young()});
                      }});
}
BENCHMARK(launchWithManyRaces)->Iterations(15)->Unit(benchmark::kMillisecond);

void peakMemoryAfterEveryScreen(benchmark::State& state)
{
    while (state.KeepRunning())
    {
        // The temporary is gone at the end of the statement, so the game has finished before the
        // bare program starts.
        const double game = Measured({GAME, "tour"}).nextResult();
        const double bare = Measured({BARE}).nextResult();
        state.counters = {{"game_mb", game}, {"bare_mb", bare}, {"above_mb", game - bare}};
    }
}
BENCHMARK(peakMemoryAfterEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

void memoryAfterManyRaces(benchmark::State& state)
{
    while (state.KeepRunning())
    {
        Measured game({GAME, "races"});
        // Both results come from one process, in the order it prints them. With 200 MB early and
        // 210 MB late the ratio is 1.05; growth with each race would push it up.
        const double early = game.nextResult();
        const double late = game.nextResult();
        state.counters = {{"mb_after_20", early}, {"mb_after_200", late}, {"ratio", late / early}};
    }
}
BENCHMARK(memoryAfterManyRaces)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
