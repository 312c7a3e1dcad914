#pragma once

/// The lobby of a team race. For a live race it shows the field as the room fills and counts down to the start; for a
/// stored race it shows the recorded field and a start button.

#include "race/RaceCardScreen.h"
#include "teamrace/LobbyRoom.h"

class Multiplayer final : public RaceCardScreen, LobbyRoom::Observer
{
public:
    [[nodiscard]] static ScenePtr createScene(const TeamRaceEntry& entry, TeamNumbers pair);
    [[nodiscard]] static ScenePtr createReplayScene(std::int32_t raceId);

    Multiplayer(const TeamRaceEntry& entry, TeamNumbers pair);
    explicit Multiplayer(TeamRace race);

private:
    void build() override;
    void onBackKey() override;
    [[nodiscard]] bool acceptTrackPress() const override;

    void addMessageBox();
    void updatePerSec(StartCountdown& countdown);
    void gotoHome(LEAVE_REASON reason);

    void startGame(const Runners& runners) override;
    void showPopupUI(const std::string& message) override;
    void removePopupUI() override;
    void onFeeRefunded() override;
    void gotoHorseRaceResult1(const TeamRace& race) override;
    void onWentBack() override;

    Heading heading;
    /// A live race has the room, a replay the stored race.
    std::unique_ptr<LobbyRoom> room;
    TeamRace storedRace;
    Node* messageBox = nullptr;
    engine::Label* messageText = nullptr;
};
