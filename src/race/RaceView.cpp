/*
 * Runs the course and the board from one clock. `onEnter` starts the sounds, the countdown and the
 * gallop as timed actions, and a step for each frame; that step adds up the time, asks the
 * timeline for every runner's share of the course and hands it to both views. Arrivals are worked
 * through in the timeline's order, and the last one ends the race.
 */
#include "race/RaceView.h"

#include "data/Text.h"
#include "platform/actions/Actions.h"
#include "race/LeagueTitle.h"
#include "shell/Layout.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "shell/widgets/Toast.h"

using namespace engine;

namespace
{

constexpr int TAG_COURSE = 50;
constexpr Color HEADER_COLOUR{42, 53, 75};

constexpr double FIRST_COUNT = 1;
// Three steps lead from "3" at 1 s to the start text at 7.5 s, one second before the off.
constexpr double SECONDS_PER_COUNT = 6.5 / 3;

void whistleFunc()
{
    Utils::playEffect(EFFECT_RACE_START_BELL);
}

void cheerFunc()
{
    Utils::playEffect(EFFECT_RACE_LEAD);
}

} // namespace

// `setup` is declared first and so is filled before the timeline and the course read from it;
// `raceSetup` has been moved from by then.
RaceView::RaceView(const Runners& runners, Setup raceSetup)
    : setup(std::move(raceSetup)), timeline(runners, setup.slowFieldLegs),
      course(add<RaceCourse>({.tag = TAG_COURSE}, setup.surface)),
      board(add<RaceBoard>({.at = Layout::screen().at(0.5, 0.87)}))
{
    addHeader();
    for (const int lane : timeline.getOrder())
    {
        course.addRunner(lane);
        board.addRunner(lane, runners[lane].name);
    }
}

void RaceView::onEnter()
{
    Utils::playBGM(BGM_RACE);
    Utils::playEffect(EFFECT_RACE_START);
    showCountDown();
    run(after(RaceTimeline::BELL, whistleFunc));
    run(after(RaceTimeline::OFF, [this] { course.sendOff(); }));
    run(after(timeline.cheerMoment(), cheerFunc));
    run(everyFrame([this](double seconds) { advance(seconds); }));
    // Without runners there is no arrival that could end the race.
    if (timeline.getOrder().empty())
        run(after(RaceTimeline::OFF, [this] { finish(); }));
}

void RaceView::addHeader()
{
    const Vec2 middle = Layout::screen().at(0.5, 0.975);
    add<Sprite>({.at = middle, .size = Layout::screen().part(1, 0.05), .color = HEADER_COLOUR}, Art::PLAIN);
    header = &add<LeagueTitle>({.at = middle}, setup.league);
}

void RaceView::showCountDown()
{
    double wait = FIRST_COUNT;
    for (const std::string& count : std::array<std::string, 4>{"3", "2", "1", text("start")})
    {
        // All four are added at once, and each waits for its own moment.
        add<Toast>({.at = Layout::screen().centre()}, count,
                   ToastStyle{.fontSize = 100, .wait = wait, .hasRibbon = false});
        wait += SECONDS_PER_COUNT;
    }
}

void RaceView::advance(double seconds)
{
    moment += seconds;
    course.pan(RaceTimeline::panShare(moment));
    for (const int lane : timeline.getOrder())
    {
        const double progress = timeline.progress(lane, moment);
        course.moveRunner(lane, progress);
        board.moveRunner(lane, progress);
    }
    // One slow frame can cover several arrivals. Each is reported singly and in order, and the
    // call raises the count, which ends the loop.
    while (finishedCount < timeline.finishedBy(moment))
        RaceFinishedByAHorse(timeline.getOrder()[finishedCount]);
}

void RaceView::RaceFinishedByAHorse(int lane)
{
    // Counted first, so that the count is this runner's position, starting at 1.
    ++finishedCount;
    course.stopRunner(lane);
    board.showPosition(lane, finishedCount);
    if (finishedCount == 1)
    {
        course.announceWinner(lane);
        board.announceWinner(lane, timeline.runner(lane).name, setup.winnerX);
    }
    if (setup.onArrival)
        setup.onArrival(lane);
    // Comes after `onArrival`, so the last arrival is reported before the finish. The count
    // reaches the number of runners once, and so does this call.
    if (finishedCount == std::ssize(timeline.getOrder()))
        finish();
}

void RaceView::finish()
{
    header->setVisible(false);
    // Called without a check, so unlike `onArrival` it must be set.
    setup.onFinish();
}
