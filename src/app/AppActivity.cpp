/*
 * Acts on what the host reports: it quits or restarts the game, records values under their keys,
 * and turns the end of a video into coins or a call to the running screen. The video callback may
 * come while no screen is running. It lets no exception out, whichever of its two paths fails.
 */
#include "app/AppActivity.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "platform/scene/Director.h"
#include "platform/system/Log.h"
#include "platform/system/Store.h"
#include "shell/FreeCoins.h"
#include "shell/Screen.h"
#include "shell/widgets/StatusBar.h"

namespace AppActivity
{
namespace
{
void payForVideo()
{
    // The balance is raised whether or not a screen is running; only the animation needs one.
    Utils::incrementCoinBal(FreeCoins::VIDEO_REWARD);
    if (Screen* screen = Screen::running())
        Utils::runCoinBlastAnim(*screen);
}

void sayThereIsNoReward()
{
    if (Screen* screen = Screen::running())
        screen->onVideoSkipped();
}
} // namespace

void exitGameLayer(bool quit)
{
    if (quit)
        engine::director().end();
    else
        Routes::logo.by(engine::Transition::none());
}

void updateCountryCode(const std::string& countryCode)
{
    KEY_COUNTRY_CODE.set(countryCode);
}

void saveSystemHash(const std::string& hash)
{
    engine::store().set(KEY_SYSTEM_HASH, hash);
}

void saveUserStore(const std::string& storeName)
{
    KEY_INSTALL_STORE.set(storeName);
}

void saveAppVersionString(const std::string& version)
{
    KEY_APP_VERSION.set(version);
}

void onVideoEnded(bool wasWatched) noexcept
{
    try
    {
        if (wasWatched)
            payForVideo();
        else
            sayThereIsNoReward();
    }
    catch (const std::exception& error)
    {
        // The coins come before the show, so a failure here owes the player nothing. It must not reach Java.
        engine::log(error.what());
    }
    catch (...)
    {
        // Something other than a std::exception carries no message to log.
        engine::log("The end of a video could not be handled");
    }
}
} // namespace AppActivity
