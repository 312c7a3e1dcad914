#pragma once

/// A guided tour of the whole game, by taps alone wherever a player could get there. It pauses at every screen,
/// dialog and tutorial step and says where it is: the play-through checks the game there, the gallery takes a
/// picture, and the benchmarks draw it.

#include "tests/support/TestGame.h"

class Tour
{
public:
    using Stop = std::function<void(const std::string& name)>;

    Tour(TestGame& game, Stop onStop) : game(game), onStop(std::move(onStop)) {}

    /// A new player's first session, from an empty saved game.
    void firstDay();

    /// Quits, and launches again a day later.
    void nextDay();

    /// What a first day doesn't reach, with a rich player's coins and stable.
    void sideRoads();

    /// The longest names, amounts and lists that the screens must hold.
    void extremes();

    /// A lobby that the room service refuses, and the loading screen's three failures, from a backend that is made to
    /// fail.
    void failures();

    /// The moves that the tour is made of, for scripts of their own.
    void betOnLane(int lane);
    void watchRace();
    void buyOffer(const char* invitationKey, int marketTag);
    void goByImage(const std::string& image, int sceneTag);
    void goByText(const char* key, int sceneTag, int index = -1);
    void goBackTo(int sceneTag);

private:
    void arrive();
    void firstBet();
    void firstTeam();
    void firstTeamRace();
    void onlineBet();
    void linkAccount();
    void homeCorners();
    void bettingCorners();
    void stableCorners();
    void marketCorners(const char* name, const char* invitationKey, int marketTag);
    void openLobby(int league, int team);

    void stop(const std::string& name, double afterSeconds = 0.6);
    void stopAtDialog(const std::string& name, const char* buttonKey);
    void followHand(const std::string& name, int sceneTag);

    TestGame& game;
    Stop onStop;
};
