#pragma once

/// The player's own profile, as the store had it when the panel was built. It blocks nothing behind it.

#include "shell/widgets/Overlay.h"

class UserProfilePopup : public Overlay
{
public:
    [[nodiscard]] static std::unique_ptr<UserProfilePopup> getUserProfilePopup();
    UserProfilePopup();

private:
    void addHeader();
    void addStanding();
    void addRecord(double y, const char* captionKey, const std::string& value, engine::Color colour);
    void addRule(double y, engine::Color colour);
};
