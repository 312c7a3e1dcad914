/*
 * Plays the whole game with random taps, drags, pauses and interruptions, and checks that it stays
 * playable. One random generator, started from the seed, decides every move, so a failure can be
 * repeated from the seed in its message. After each move the balance is checked; at intervals the
 * player must find the way home, and a game that has quit is launched again.
 */
#include "data/LanguageManager.h"
#include "data/Text.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "shell/Tags.h"
#include "tests/soak/Soak.h"
#include "tests/support/PlayTest.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>

using namespace engine;

namespace
{

/// Plays at random, the same way for the same seed. Odd seeds start rich, even ones from nothing.
class Monkey : public PlayTest, public testing::WithParamInterface<int>
{
protected:
    Monkey()
    {
        constexpr std::array<Size, 3> FRAMES{{{480, 320}, {512, 384}, {600, 270}}};
        options.seed = seed;
        options.frameSize = FRAMES[seed % FRAMES.size()];
        reopen();
        if (seed % 2 == 1)
        {
            // The slots are filled from the last one down, so two teams fewer means that slots 1
            // and 2 stay empty. Seeds 1 and 5 start with all teams, 3 and 7 with two missing.
            saveRichGame(seed % 4 == 1 ? TEAM_COUNT : TEAM_COUNT - 2);
            launchToHome();
        }
        launch();
    }

    void makeMove()
    {
        // One roll picks the move, and each limit includes those before it: half of the moves tap
        // a button, 3 in 100 interrupt, and 27 in 100 wait for less than a second. The last 1 in
        // 100 waits for up to a minute.
        const double dice = chance();
        if (dice < 0.50)
            tapSomeButton();
        else if (dice < 0.60)
            tap(somewhere());
        else if (dice < 0.68)
            drag(somewhere(), somewhere());
        else if (dice < 0.69)
            back();
        else if (dice < 0.72)
            interrupt();
        else
            skip(dice < 0.99 ? chance() : chance() * 60);
    }

    static constexpr std::array WAYS_ON{"ico_user_profile_close@2x.png", "close.png", "btt_next@2x.png"};

    /// Leaves by the ways a player would try. Quitting the game counts as a way out.
    bool findsWayHome()
    {
        for (int tries = 0; tries < 60; ++tries)
        {
            if (hasQuit() || tag() == TAG_HOME)
                return true;
            // The profile and settings panels lie over a dialog's button, so they are closed first.
            const auto way = std::ranges::find_if(WAYS_ON, [this](const char* image) { return showsImage(image); });
            if (way != WAYS_ON.end())
                tapImage(*way);
            else
                back();
            skip(1);
        }
        return false;
    }

    double chance() { return std::uniform_real_distribution()(random); }

    // The environment shifts the whole range: a value of 100 plays seeds 100 to 107. This member
    // has to stay above the generator, which is initialised from it.
    const unsigned seed = numberFromEnvironment("QUINDLE_MONKEY_SEED", 0) + GetParam();

private:
    Vec2 somewhere() { return {chance(), chance()}; }

    void tapSomeButton()
    {
        std::vector<Appearance> buttons = director().look();
        std::erase_if(buttons, [](const Appearance& seen) { return !dynamic_cast<Button*>(seen.node); });
        // With no button on the screen, the remainder below would divide by zero.
        if (buttons.empty())
            return skip(1);
        const Appearance& button = buttons[random() % buttons.size()];

        // Mostly waiting instead of turning back takes the monkey to the deep screens, and through countdowns.
        const auto* face = dynamic_cast<Sprite*>(&static_cast<Button*>(button.node)->getNormalFace());
        if (face && face->getImage().ends_with("btt_back@2x.png") && chance() < 0.7)
            return skip(chance() * 10);
        // The centre is that of the part left inside the clip, so a button that is partly scrolled
        // away is tapped where it can be seen.
        tap(visibleArea().fractionOf(button.box.intersection(button.clip).centre()));
    }

    /// What can happen to a game besides taps.
    void interrupt()
    {
        switch (random() % 5)
        {
        case 0:
            // Quotes, a percent sign, a backslash, a brace and a letter outside ASCII are what
            // formatting and JSON code can stumble over.
            return type("%s#\"\\é{");
        case 1:
            return endVideo(chance() < 0.5);
        case 2:
            // The player's id becomes 70, 71 or 72, so one time in three it equals the id of the
            // friend.
            return setNextLogin(printed(R"({"id":"7%d","first_name":"Ape","picture":{"data":{"url":"a"}},)"
                                        R"("friends":{"data":[{"id":"71"}]}})",
                                        static_cast<int>(random() % 3)));
        case 3:
            return director().draw();
        default:
            background();
            skip(chance() * 5);
            return foreground();
        }
    }

    /// Lets time pass in long, uneven frames.
    void skip(double seconds)
    {
        constexpr double LONGEST_FRAME = 0.5;
        // A wait of 1.2 seconds becomes steps of 0.5, 0.5 and about 0.2, each followed by an
        // ordinary frame. It ends early if the game quits.
        for (; seconds > 0 && !hasQuit(); seconds -= LONGEST_FRAME)
        {
            director().step(std::min(seconds, LONGEST_FRAME));
            runFrame();
        }
    }

    std::mt19937 random{seed};
};

TEST_P(Monkey, NeverBreaksTheGameOrGetsStuck)
{
    constexpr int MOVES_BETWEEN_ESCAPES = 1000;
    const int moves = numberFromEnvironment("QUINDLE_MONKEY_MOVES", 2000);
    std::map<int, int> movesByScene;
    for (int move = 1; move <= moves; ++move)
    {
        ++movesByScene[tag()];
        makeMove();
        ASSERT_GE(KEY_COIN_BALANCE.get(), 0) << "seed " << seed << ", move " << move;
        // The default of 2000 moves asks for the way home twice, after moves 1000 and 2000.
        if (move % MOVES_BETWEEN_ESCAPES == 0)
        {
            ASSERT_TRUE(findsWayHome()) << "seed " << seed << ", move " << move << ", scene " << tag();
            takeEvents();
        }
        if (hasQuit())
        {
            ASSERT_THAT(files().missing(), testing::IsEmpty());
            // Multiplying two rolls favours short absences: the average is 50,000 out of at most
            // 200,000.
            relaunch(static_cast<std::int64_t>(chance() * chance() * 200'000));
            waitForTag(TAG_HOME);
        }
    }
    EXPECT_THAT(LanguageManager::getInstance()->missingKeys(), testing::IsEmpty());
    std::cout << "Moves by scene: " << testing::PrintToString(movesByScene) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 8));

} // namespace
