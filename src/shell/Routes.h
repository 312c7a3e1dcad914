#pragma once

/// The way to every screen of the game. Screens open each other in circles, so they leave through here and need not
/// know each other: `Routes::horseMarket(slot)` builds that screen and fades to it. `app/RouteBindings.cpp` says
/// which class stands behind each route.

#include "data/Horse.h"
#include "data/Teams.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transition.h"

#include <cstdint>

class Overlay;
struct TeamRace;
struct TeamRaceEntry;

using ScenePtr = std::unique_ptr<engine::Scene>;

inline constexpr engine::Transition SCREEN_FADE = engine::Transition::fade(0.2);

void showScene(ScenePtr scene, engine::Transition transition = SCREEN_FADE);

template <typename... Arguments>
struct Route
{
    ScenePtr (*createScene)(Arguments...) = nullptr;

    void operator()(Arguments... arguments) const { by(SCREEN_FADE, arguments...); }

    void by(engine::Transition transition, Arguments... arguments) const
    {
        showScene(createScene(arguments...), transition);
    }
};

namespace Routes
{
inline Route<> logo;
inline Route<> loading;
inline Route<> home;
inline Route<> gameSelect;
inline Route<> credits;
inline Route<> leaderBoard;
/// The opener's tag, and its team slot if it is a market.
inline Route<int, int> shop;

inline Route<> gameMode;
inline Route<> stageSolo;
/// The running event, clock seconds.
inline Route<std::int32_t, std::int64_t> stageGlobal;
/// Level, is a replay, race id.
inline Route<int, bool, std::int32_t> gameSolo;
/// Race id, is view only, seconds to the start.
inline Route<std::int32_t, bool, int> gameGlobal;

inline Route<> stable;
/// Team slot, 1 to 8.
inline Route<int> horseMarket;
inline Route<int> jockeyMarket;

/// Horse number, jockey number, track number, team slot.
inline Route<std::int32_t, std::int32_t, std::int32_t, int> raceSelect;
/// The lobby of a live race whose fee has been paid, and that of a stored race.
inline Route<const TeamRaceEntry&, TeamNumbers> multiplayer;
inline Route<std::int32_t> teamRaceReplay;
inline Route<const TeamRace&> horseRaceResult1;
inline Route<const TeamRace&> horseRaceResult2;

/// Builds the settings overlay, hidden.
inline std::unique_ptr<Overlay> (*settings)() = nullptr;
} // namespace Routes
