#pragma once

/// The settings overlay: switches for music, sound effects and notifications, each stored at once, and the Facebook
/// login. A touch beside its panel reaches the screen below.

#include "data/StoredKey.h"
#include "shell/widgets/Overlay.h"

class Settings : public Overlay
{
public:
    [[nodiscard]] static std::unique_ptr<Overlay> getNode();
    Settings();

    void gotoHome() override;

protected:
    engine::Claim onTouchBegan(const engine::Touch& touch) override;

private:
    void addSwitch(double y, const char* captionKey, const BoolKey& key, void (*apply)(bool on) = nullptr);
    void addRule(double y);
};
