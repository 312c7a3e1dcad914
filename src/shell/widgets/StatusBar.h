#pragma once

/// The strip along the top of a screen: the player's name, experience, trophies and coins. It reads the store when
/// it is built and after that moves only when it is told to count up. It also gives its screen the profile panel
/// and, on most screens, a settings button.

#include "platform/scene/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ProgressBar.h"
#include "shell/widgets/Overlay.h"

#include <functional>

class StatusBar : public engine::Node
{
public:
    [[nodiscard]] static std::unique_ptr<StatusBar> getNode();
    StatusBar();

    /// Each pops its box at once and, after the delay, runs in a few steps up to the value that is stored now.
    void countUpExperience(double delay);
    void countUpTrophies(double delay);
    void countUpCoins(double delay);

protected:
    void onEnter() override;

private:
    /// An icon and a number, centred in a box.
    struct Counter
    {
        Node* box = nullptr;
        engine::Menu* row = nullptr;
        engine::Label* number = nullptr;

        void show(const std::string& value) const;
    };

    Node& addBox(double x, int boxTag);
    void addExperienceBox();
    Counter addCounter(double x, int boxTag, const std::string& icon, const std::string& value);
    void addNamePlate();
    void addSettingsButton();
    void showProfilePopup() const { profile->show(); }
    void showSettings() const { settings->show(); }
    void updateExperience(int level, int points, double percent);
    void runSteps(double delay, int count, const std::function<void(int step)>& showStep);

    Overlay* profile = nullptr;
    Overlay* settings = nullptr;
    Node* experienceBox = nullptr;
    engine::ProgressBar* experienceBar = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* pointsLabel = nullptr;
    Counter trophies;
    Counter coins;
};

/// For a screen that has changed a stored value. They do nothing on a screen without a status bar.
namespace Utils
{
void updateExperienceDelayed(engine::Node& screen, double delay = 0);
void updateTrophyDelayed(engine::Node& screen, double delay = 0);
void updateCoinBalanceDelayed(engine::Node& screen, double delay = 0);

/// Celebrates a reward that has already been stored: coins burst from the middle and fly into the status bar.
void runCoinBlastAnim(engine::Node& screen);
} // namespace Utils
