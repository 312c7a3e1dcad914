/*
 * Throws coins from the middle of the screen into a burst, lets them hover and sends them to the
 * status bar. Each coin runs its spinning, its path and its change of size side by side, then
 * updates the balance and removes itself.
 */
#include "data/Numbers.h"
#include "shell/Animations.h"
#include "shell/Layout.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "shell/Tags.h"
#include "shell/widgets/StatusBar.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace
{
constexpr int COIN_COUNT = 48;
constexpr int COINS_PER_TURN = 24;
// Sounds at coins 0 and 40, so twice in a blast of 48.
constexpr int COINS_PER_SOUND = 40;
constexpr double BURST_SECONDS = 1.4;

double randomHundredths(int lowest, int highest)
{
    return Utils::getRandomNumber(lowest, highest) / 100.0;
}

Vec2 burstPoint(int coin)
{
    const Rect& area = Layout::screen();
    // Between 0.1 and 0.65, so no coin stays in the centre.
    const double reach = randomHundredths(0, 55) + 0.1;
    // Coin 6 of 24 flies at a quarter turn, straight up. Coin 30 has the same angle but its own
    // random reach.
    const double angle = 2 * std::numbers::pi * (coin % COINS_PER_TURN) / COINS_PER_TURN;
    return {std::trunc(area.centre().x + std::trunc(area.right() * reach * std::cos(angle))),
            std::trunc(area.centre().y + std::trunc(area.top() * reach * std::sin(angle)))};
}

void launchCoin(Node& screen, int number, const std::vector<std::string>& frames)
{
    const Rect& area = Layout::screen();
    auto& coin = screen.add<Sprite>({.at = area.centre(), .width = 0.05 * area.height(), .z = 8}, frames.front());
    coin.setGlobalZ(Layer::EFFECTS);
    coin.setScale(0);
    coin.run(forever(animate(frames, 1.0 / Utils::getRandomNumber(20, 40))));

    const Vec2 burst = burstPoint(number);
    const double hover = randomHundredths(30, 50);
    const double homing = 1.5 * hover;
    const bool swingsEarly = number % 2 == 0;
    coin.run(
        sequence(moveTo(BURST_SECONDS - hover, burst), delay(hover),
                 bezierTo(homing, swingsEarly ? Vec2{} : burst, swingsEarly ? burst : Vec2{}, area.at(0.836, 0.975))));

    // With a hover of 0.4 the coin moves for 1.0, waits 0.4 and homes for 0.6, a flight of 2.0
    // seconds. Growing takes 1.0 and shrinking 1.6, so it vanishes at 2.6, after it has arrived.
    const double flight = BURST_SECONDS + homing;
    coin.run(sequence(scaleTo(0.5 * flight, 2), scaleTo(0.8 * flight, 0),
                      call([&screen] { Utils::updateCoinBalanceDelayed(screen); }), removeSelf()));
}
} // namespace

void Utils::runCoinBlastAnim(Node& screen)
{
    // Without a status bar the coins would have nowhere to go.
    if (!screen.findChild(TAG_STATUS_BAR))
        return;
    const std::vector<std::string> frames = getAnimationFrames("coin_rotation%05d.png", 10020, 10001);
    for (int number = 0; number < COIN_COUNT; ++number)
    {
        launchCoin(screen, number, frames);
        if (number % COINS_PER_SOUND == 0)
            playEffect(EFFECT_COIN);
    }
}
