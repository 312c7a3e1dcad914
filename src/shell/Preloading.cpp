/*
 * Walks a fixed list of folders and queues the pictures that pass isNeeded, in the order of that
 * list.
 */
#include "shell/Preloading.h"

#include "platform/render/Images.h"
#include "platform/scene/Director.h"
#include "platform/system/Files.h"
#include "shell/Layout.h"

namespace
{
constexpr auto FOLDERS = {"Splash", "HomeScene", "CommonUI", "Tutorial",   "GameNBetSelect", "StageSelect",
                          "Shop",   "BetLobby",  "RaceHome", "RaceResult", "Leaderboard"};

bool exists(const std::string& name)
{
    return !engine::files().resolve(name).empty();
}

bool isNeeded(const std::string& name)
{
    if (!name.ends_with(".png") && !name.ends_with(".jpg"))
        return false;
    const std::string stem = name.substr(0, name.find_first_of("@."));
    const bool belongsToSheet = exists(stem + ".plist");
    const bool hasTwoShapes = exists(stem + "@1x.png");
    // A picture with a .plist beside it is left out. Where an @1x file exists, only the name that
    // cardForScreen picks passes, so the other shape is not decoded for nothing.
    return !belongsToSheet && (!hasTwoShapes || name == Layout::cardForScreen(stem));
}
} // namespace

void preloadImages()
{
    for (const char* folder : FOLDERS)
        for (const std::string& name : engine::files().list(folder))
            if (isNeeded(name))
                engine::director().getImages().preload(name);
}
