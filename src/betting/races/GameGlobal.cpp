/*
 * Opens the bet screen of an online event either live, with a shop button and a countdown, or as a
 * replay with a start button, which ignores `secondsToStart`. After the event's first bet it also
 * sets the reminder.
 */
#include "betting/races/GameGlobal.h"

#include "betting/stages/OnlineSchedule.h"
#include "data/Text.h"
#include "shell/DeviceServices.h"
#include "shell/Sound.h"

ScenePtr GameGlobal::createScene(std::int32_t raceId, bool viewOnly, int secondsToStart)
{
    return makeScene<GameGlobal>(raceId, viewOnly, secondsToStart);
}

GameGlobal::GameGlobal(std::int32_t raceId, bool viewOnly, int secondsToStart)
    : BetScreen(TAG_GAME_GLOBAL, "GameGlobal", BettingRace::online(raceId), viewOnly), secondsToStart(secondsToStart)
{
}

void GameGlobal::build()
{
    addRace(!isReplay);
    if (isReplay)
        addStartButton(0.757, [this] { gotoGameResult1(); });
    else
        startCountdown(secondsToStart, POPUP_NO_BETS_TIMEOUT_ONLINE);
}

void GameGlobal::onBetPlaced()
{
    // The new bet is counted already, so 1 means the first; the second keeps the reminder that the
    // first has set.
    if (getRace().betCount() > 1)
        return;
    // Takes away a reminder left from an earlier event before setting this one under the same id.
    DeviceServices::unscheduleLocalNotification(NOTIFY_GLOBAL_BET_READY);
    DeviceServices::scheduleLocalNotification(static_cast<float>(OnlineSchedule::reminderDelay(getSecondsLeft())),
                                              text("global_bet_ready_notification_message"), "Quindle",
                                              NOTIFY_GLOBAL_BET_READY);
}

bool GameGlobal::acceptTrackPress() const
{
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    return true;
}
