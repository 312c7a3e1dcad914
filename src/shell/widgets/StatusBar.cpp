/*
 * Draws the strip from the stored values when it is built, then waits for its screen to enter
 * before adding what needs a parent: the name's button with its profile panel, and the settings
 * button. The functions in `Utils` find the bar on a screen by its tag and start a count. Each
 * count reads the store once, pops the box and queues timed steps that rewrite the labels. The
 * panels and the settings button belong to the screen, and the bar keeps plain pointers to the
 * panels.
 */
#include "shell/widgets/StatusBar.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "platform/actions/Actions.h"
#include "shell/Routes.h"
#include "shell/Style.h"
#include "shell/Tags.h"
#include "shell/account/UserProfilePopup.h"
#include "shell/widgets/Buttons.h"

using namespace engine;
using GameConstants::EXPERIENCE_PER_LEVEL;

namespace
{
constexpr double BAR_Y = 0.975;
constexpr double FONT_SIZE = 28.0 / 3;
constexpr double STEP_SECONDS = 0.1;
constexpr int QUARTERS = 4;
constexpr double POP_SCALE = 1.1;

/// These have a settings button of their own, or a countdown that leaves no time for one.
constexpr std::array SCREENS_WITHOUT_SETTINGS{TAG_HOME, TAG_SHOP, TAG_GAME_SOLO, TAG_GAME_GLOBAL, TAG_MULTIPLAYER};

double iconHeight()
{
    return 0.04 * Layout::screen().height();
}

int quartersOf(int value, int quarters)
{
    // Multiplied in 64 bits, since a large value times the step could overflow an int. Rounding is
    // downwards and the last step is exact: 10 is shown as 2, 5, 7 and 10.
    return static_cast<int>(std::int64_t{value} * quarters / QUARTERS);
}

double percentOfLevel(int points)
{
    // The leading 100.0 makes this a floating-point division; in whole numbers the bar would move
    // in jumps.
    return 100.0 * points / EXPERIENCE_PER_LEVEL;
}

void pop(Node& box, Vec2 scale)
{
    // Ends at a scale of 1 on both axes, whichever of them was stretched.
    box.run(sequence(scaleTo(STEP_SECONDS, scale), scaleTo(STEP_SECONDS, 1)));
}

void withStatusBar(const Node& screen, void (StatusBar::*countUp)(double), double delay)
{
    // The cast of a null pointer is null too, so a screen without the tag and a node of another
    // type both end here quietly.
    if (auto* bar = dynamic_cast<StatusBar*>(screen.findChild(TAG_STATUS_BAR)))
        (bar->*countUp)(delay);
}
} // namespace

std::unique_ptr<StatusBar> StatusBar::getNode()
{
    return std::make_unique<StatusBar>();
}

StatusBar::StatusBar()
{
    const Rect& area = Layout::screen();
    add<Sprite>({.at = area.at(0.5, BAR_Y), .size = area.part(1, 0.05), .color = Color{42, 53, 75}}, Art::PLAIN);
    addBox(0.125, TAG_STATUS_NAME);
    addExperienceBox();
    trophies = addCounter(0.625, TAG_STATUS_TROPHIES, Art::trophyTierIcon(KEY_TROPHIES.get()),
                          std::to_string(KEY_TROPHIES.get()));
    coins = addCounter(0.875, TAG_STATUS_COINS, Art::COIN_ICON, Utils::getCoinBalString());
}

void StatusBar::countUpExperience(double delay)
{
    // The total holds both figures: the quotient is the level and the remainder the points within
    // it. They are read now, so a value stored during the delay is not counted up to.
    const int level = KEY_EXPERIENCE.get() / EXPERIENCE_PER_LEVEL;
    const int points = KEY_EXPERIENCE.get() % EXPERIENCE_PER_LEVEL;
    pop(*experienceBox, {POP_SCALE, 1});
    runSteps(delay, QUARTERS,
             [this, level, points](int step) {
                 // Level, points and bar each climb from a quarter of their own final value, not
                 // through the levels between: level 8 appears as 2, 4, 6 and 8 while the bar
                 // fills just once.
                 updateExperience(quartersOf(level, step), quartersOf(points, step),
                                  percentOfLevel(points) * step / QUARTERS);
             });
}

void StatusBar::countUpTrophies(double delay)
{
    pop(*trophies.box, {POP_SCALE, 1});
    runSteps(delay, QUARTERS,
             [this, count = KEY_TROPHIES.get()](int step) { trophies.show(std::to_string(quartersOf(count, step))); });
}

void StatusBar::countUpCoins(double delay)
{
    std::vector<std::string> texts;
    // Five uneven shares slow the count towards its end. The texts are made before the delay, so
    // the last one is the balance at the time of the call.
    for (const float share : {0.4F, 0.6F, 0.8F, 0.9F, 1.0F})
        texts.push_back(Utils::getCoinBalString(share));
    pop(*coins.box, {POP_SCALE, POP_SCALE});
    // Steps are numbered from 1 and the texts from 0.
    runSteps(delay, static_cast<int>(texts.size()),
             [this, texts](int step) { coins.show(texts[static_cast<std::size_t>(step - 1)]); });
}

void StatusBar::onEnter()
{
    // With a shorter name there is no plate, and `profile` stays null; the plate's button is what
    // leads to `showProfilePopup`, so the pointer is not used then.
    if (Utils::getUserName().size() >= GameConstants::SHORTEST_NAME)
        addNamePlate();
    // The parent's tag tells which screen this is, which is why the choice waits for this call and
    // is not made in the constructor.
    if (std::ranges::count(SCREENS_WITHOUT_SETTINGS, getParent()->getTag()) == 0)
        addSettingsButton();
}

void StatusBar::Counter::show(const std::string& value) const
{
    number->setText(value);
    // A new text can change the number's width, and without this the icon and number would no
    // longer sit centred together.
    row->align();
}

Node& StatusBar::addBox(double x, int boxTag)
{
    const Rect& area = Layout::screen();
    return add<Sprite>(
        {.at = area.at(x, BAR_Y), .size = area.part(0.24, 0.05), .tag = boxTag, .color = BLACK, .opacity = 60},
        Art::PLAIN);
}

void StatusBar::addExperienceBox()
{
    Node& box = addBox(0.375, TAG_STATUS_XP);
    const auto addBar = [&](Color colour)
    {
        const Size size{0.5 * box.getSize().width, 0.015 * Layout::screen().height()};
        return &box.add<ProgressBar>({.anchor = Anchor::LEFT, .at = box.at(0.1365, 0.5), .size = size, .color = colour},
                                     Art::PLAIN, 100);
    };
    const auto addNumber = [&](double fontSize)
    {
        return &box.add<Label>({.anchor = Anchor::LEFT, .at = box.at(0.67, 0.5), .color = Colours::EXPERIENCE}, "",
                               Fonts::BOLD, Layout::fit(fontSize));
    };

    experienceBox = &box;
    // A full black bar lies under the coloured one as its groove. Its pointer is dropped because
    // it does not change again.
    addBar(BLACK);
    experienceBar = addBar(Colours::EXPERIENCE);
    experienceBar->setTag(TAG_STATUS_XP_BAR);
    box.add<Sprite>({.at = box.at(0.1, 0.5), .height = iconHeight()}, Art::EXPERIENCE_ICON);
    levelLabel = addNumber(FONT_SIZE);
    levelLabel->setMaxWidth(0.2 * box.getSize().width);
    pointsLabel = addNumber(56.0 / 9);
    pointsLabel->setTag(TAG_STATUS_XP_POINTS);

    const int points = KEY_EXPERIENCE.get() % EXPERIENCE_PER_LEVEL;
    // The labels are still empty here; this gives them their first texts and moves the points to
    // their place behind the level.
    updateExperience(KEY_EXPERIENCE.get() / EXPERIENCE_PER_LEVEL, points, percentOfLevel(points));
}

StatusBar::Counter StatusBar::addCounter(double x, int boxTag, const std::string& icon, const std::string& value)
{
    Node& box = addBox(x, boxTag);
    auto& row = box.add<Menu>({.at = box.at(0.5, 0.5)}, 0.0235 * Layout::screen().width());
    row.append<Sprite>({.height = iconHeight()}, icon);
    auto& number = row.append<Label>({.color = Colours::GOLD}, "", Fonts::BOLD, Layout::fit(FONT_SIZE));
    number.setMaxWidth(0.72 * box.getSize().width);

    const Counter counter{&box, &row, &number};
    // The first value goes the same way as later ones, so the row is aligned from the start.
    counter.show(value);
    return counter;
}

void StatusBar::addNamePlate()
{
    const Rect& area = Layout::screen();
    auto plate = std::make_unique<Menu>();
    plate->append<Sprite>({.height = iconHeight()}, Art::INFO_ICON);
    plate->append<Label>({}, Utils::getUserName(), Fonts::BOLD, Layout::fit(FONT_SIZE))
        .setMaxWidth(0.18 * area.width());
    plate->align();

    // Handed to the screen and not to the bar, so the panel is not bound to the bar's place and z.
    // This must come before the button can be pressed, since its action follows the pointer.
    profile = &getParent()->adopt({.z = 7}, UserProfilePopup::getUserProfilePopup());
    add<PaddedButton>({.at = area.at(0.125, BAR_Y)}, std::move(plate), Size{10, 0}, [this] { showProfilePopup(); });
}

void StatusBar::addSettingsButton()
{
    const Rect& area = Layout::screen();
    const double side = 0.05 * area.height();
    // Both the panel and its button hang on the screen, the panel at z 6 and thus above the button
    // at 4.
    Node& screen = *getParent();
    settings = &screen.adopt({.z = 6}, Routes::settings());
    screen.add<PaddedButton>({.at = area.origin + Vec2{side, side}, .z = 4, .tag = TAG_STATUS_SETTINGS},
                             iconOfHeight("CommonUI/btt_menu_settings@2x.png", side), Size{side, side},
                             [this] { showSettings(); });
}

void StatusBar::updateExperience(int level, int points, double percent)
{
    levelLabel->setText(std::to_string(level));
    pointsLabel->setText(std::to_string(points));
    // The points follow the right edge of the level, so the level's text has to be set first:
    // going from 9 to 10 pushes them along.
    pointsLabel->setPosition(Vec2{levelLabel->getBox().right(), 0} + experienceBox->at(0.01, 0.6));
    experienceBar->setPercent(percent);
}

void StatusBar::runSteps(double delay, int count, const std::function<void(int step)>& showStep)
{
    // The parameter hides the function of the same name, hence the qualified call.
    std::vector<ActionPtr> steps = listOf(engine::delay(delay));
    for (int step = 1; step <= count; ++step)
        steps.push_back(after(STEP_SECONDS, [showStep, step] { showStep(step); }));
    run(sequence(std::move(steps)));
}

void Utils::updateExperienceDelayed(Node& screen, double delay)
{
    withStatusBar(screen, &StatusBar::countUpExperience, delay);
}

void Utils::updateTrophyDelayed(Node& screen, double delay)
{
    withStatusBar(screen, &StatusBar::countUpTrophies, delay);
}

void Utils::updateCoinBalanceDelayed(Node& screen, double delay)
{
    withStatusBar(screen, &StatusBar::countUpCoins, delay);
}
