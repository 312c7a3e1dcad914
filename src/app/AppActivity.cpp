#include "app/AppActivity.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "platform/scene/Director.h"
#include "platform/system/Log.h"
#include "platform/system/Store.h"
#include "shell/Routes.h"

namespace AppActivity
{
namespace
{
constexpr double VIDEO_REWARD = 5;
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
            Utils::incrementCoinBal(VIDEO_REWARD);
    }
    catch (const std::exception& error)
    {
        engine::log(error.what());
    }
}
} // namespace AppActivity
