/*
 * One screen serves two cases, told apart by whether it has a room. With a room, a timer ticks it
 * every second and the room answers through the observer calls, which redraw the field, show
 * messages and finally change the scene. Without one, the stored race supplies the field and
 * leaving takes effect at once. Both cases leave through gotoHome.
 */
#include "teamrace/Multiplayer.h"

#include "data/PackedNumbers.h"
#include "platform/actions/Actions.h"
#include "shell/Sound.h"
#include "shell/widgets/StatusBar.h"

using namespace engine;

namespace
{

constexpr const char* SCREEN_NAME = "Multiplayer";
constexpr int TAG_MESSAGE = -121;
/// Over all that tells of the race, but under the back button and the status bar.
constexpr int MESSAGE_Z = 4;
constexpr double MESSAGE_Y = 0.6;

} // namespace

ScenePtr Multiplayer::createScene(const TeamRaceEntry& entry, TeamNumbers pair)
{
    return makeScene<Multiplayer>(entry, pair);
}

ScenePtr Multiplayer::createReplayScene(std::int32_t raceId)
{
    return makeScene<Multiplayer>(TeamRace::replay(raceId));
}

// The observer base is private, so the cast has to be made here, where it is accessible, and not
// inside make_unique. The room gets its reference during construction but isn't opened until
// build.
Multiplayer::Multiplayer(const TeamRaceEntry& entry, TeamNumbers pair)
    : RaceCardScreen(TAG_MULTIPLAYER, SCREEN_NAME), heading{leagueOfTeamLevel(entry.league),
                                                            Utils::getRaceTrack(entry.trackNumber)},
      room(std::make_unique<LobbyRoom>(static_cast<Observer&>(*this), entry, pair))
{
}

// The room stays null, and that is what marks a replay in the rest of the class.
Multiplayer::Multiplayer(TeamRace race)
    : RaceCardScreen(TAG_MULTIPLAYER, SCREEN_NAME), heading{leagueOfTeamLevel(race.leagueLevel), race.track},
      storedRace(std::move(race))
{
}

void Multiplayer::build()
{
    // Makes the handlers for the buttons. These respect isClickable, while the back key calls
    // gotoHome directly.
    const auto leavingFor = [this](LEAVE_REASON reason)
    {
        return [this, reason]
        {
            if (isClickable())
                gotoHome(reason);
        };
    };
    addRaceFrame(heading, leavingFor(LEAVE_BACK));
    addMessageBox();
    showRunners(room ? room->getRunners() : storedRace.runners);

    if (room)
    {
        // The countdown is added once, when the capture is set up, and the timer then keeps a
        // reference to it.
        run(every(1, [this, &countdown = addCountdown()] { updatePerSec(countdown); }));
        // Opening shows a message straight away, so the message box must have been built by now.
        room->open();
    }
    else
        addStartButton(0.757, leavingFor(LEAVE_START));
}

void Multiplayer::onBackKey()
{
    gotoHome(LEAVE_BACK);
}

bool Multiplayer::acceptTrackPress() const
{
    // While a message covers the field, a press on the track isn't even offered to acceptPress.
    return !messageBox->isVisible() && acceptPress();
}

void Multiplayer::addMessageBox()
{
    const Rect& area = Layout::screen();
    messageBox = &add({.z = MESSAGE_Z, .hidden = true});
    Layout::addBackdrop(*messageBox, Art::COURSE_BACKGROUND);
    messageBox->add<Sprite>({.at = area.at(0.5, 0.32), .height = 0.25 * area.height()}, Art::GALLOPING_FIELD);
    messageBox->add<Sprite>({.at = area.at(0.5, MESSAGE_Y), .size = area.part(1, 0.14)}, Art::RIBBON);
    messageText =
        &messageBox->add<Label>({.at = area.at(0.5, MESSAGE_Y), .tag = TAG_MESSAGE}, "", Fonts::LIGHT, Layout::fit(14));
    messageText->setMaxWidth(0.76 * area.width());
    // The text pulses for as long as it exists, 1.65 seconds a round, whether or not the box is
    // visible.
    messageText->run(forever(sequence(fadeOut(0.9), fadeIn(0.75))));
}

void Multiplayer::updatePerSec(StartCountdown& countdown)
{
    // The tick comes first, so the number shown is the one after this second. At zero the display
    // is updated before leaving.
    const bool isTimeUp = room->tick();
    countdown.show(room->getCountdown(), isTimeUp);
    if (isTimeUp)
        gotoHome(LEAVE_START);
}

void Multiplayer::gotoHome(LEAVE_REASON reason)
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    // A live room isn't left on the spot: it disconnects first and then calls gotoHorseRaceResult1
    // or onWentBack itself. A replay has nobody to wait for and calls them directly.
    if (room)
        room->leave(reason);
    else if (reason == LEAVE_START)
        gotoHorseRaceResult1(storedRace);
    else
        onWentBack();
}

// Called for each change in the room, not for the start of the race; it redraws the runners.
void Multiplayer::startGame(const Runners& runners)
{
    showRunners(runners);
}

void Multiplayer::showPopupUI(const std::string& message)
{
    messageText->setText(message);
    messageBox->setVisible(true);
}

void Multiplayer::removePopupUI()
{
    messageBox->setVisible(false);
}

void Multiplayer::onFeeRefunded()
{
    Utils::updateCoinBalanceDelayed(*this);
}

void Multiplayer::gotoHorseRaceResult1(const TeamRace& race)
{
    Routes::horseRaceResult1(race);
}

void Multiplayer::onWentBack()
{
    // A replay that was opened from the results has the crowd's noise still going.
    Utils::endRaceBGM();
    Routes::stable();
}
