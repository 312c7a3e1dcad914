#pragma once

#include <string>

/// What the host tells the game, on the main thread: the code behind the native entries, which a host written in
/// C++ calls directly.
namespace AppActivity
{
/// Quits, or else restarts at the logo screen without a transition.
void exitGameLayer(bool quit);

void updateCountryCode(const std::string& countryCode);
void saveSystemHash(const std::string& hash);
void saveUserStore(const std::string& storeName);
void saveAppVersionString(const std::string& version);

/// The reward callback of both video networks. A watched video pays once, an unwatched one never.
void onVideoEnded(bool wasWatched) noexcept;
} // namespace AppActivity
