/*
 * Checks the path of a text to the screen: the string table is loaded from JSON, a key is looked
 * up, and its printf-style format is filled in. One test walks through the real English table and
 * compares the arguments each text takes with a list of those the screens pass. The rest covers
 * the string helpers for splitting, replacing and cutting at a byte limit, with the edge cases on
 * which they could loop forever or break a character.
 */
#include "data/Text.h"

#include "data/LanguageManager.h"
#include "data/Strings.h"
#include "data/Track.h"
#include "platform/system/Files.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <map>
#include <regex>

using testing::ElementsAre;

namespace
{
// A lookup that finds no string returns the key itself and notes it as missing. That holds for a
// value of another type and for a key that appears only in the second object. The keys are asked
// for as "number", then "later", but are listed in alphabetical order.
TEST(StringTable, ReadsTheFirstObjectAndNotesWhatItLacks)
{
    LanguageManager table(R"({"play": "Play", "number": 3} {"later": "x"})");
    EXPECT_STREQ(table.getStringForKey("play"), "Play");
    EXPECT_STREQ(table.getStringForKey("number"), "number");
    EXPECT_STREQ(table.getStringForKey("later"), "later");
    EXPECT_THAT(table.missingKeys(), ElementsAre("later", "number"));
}

TEST(StringTable, LogsAFileThatDoesNotParse)
{
    // The middle input is cut at the brace inside its string, which leaves the unfinished {"play":
    // "a}. The last one is an array, not an object.
    for (const char* json : {"", R"({"play": "a}b"})", "[{}]"})
    {
        // The table logs while it is constructed, so capturing has to start before that.
        testing::internal::CaptureStderr();
        LanguageManager table(json);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Language file parsing errors\n") << json;
        EXPECT_STREQ(table.getStringForKey("play"), "play");
    }
}

using Texts = SystemTest;

/// The arguments that a printf-style text takes, in order: "d" for a whole number, "f" for a fraction, "s" for a text.
std::string argumentKinds(const std::string& format)
{
    // The letter may be a second percent sign, so that "%%" is consumed as a pair. Otherwise the
    // text "%%d" would seem to take a number. A space is a valid flag, so "100% sure" counts as
    // taking a text.
    static const std::regex conversion("%[-+ #0]*[0-9]*(?:\\.[0-9]*)?(?:hh|h|ll|l)?([%a-zA-Z])");
    std::string kinds;
    for (auto found = std::sregex_iterator(format.begin(), format.end(), conversion); found != std::sregex_iterator();
         ++found)
    {
        // Other letters stand for themselves: "%s" gives "s", and an unexpected one such as "%x"
        // gives "x", which matches no entry of the list below.
        const std::string letter = (*found)[1].str();
        if (std::string_view("diu").find(letter) != std::string_view::npos)
            kinds += 'd';
        else if (std::string_view("feg").find(letter) != std::string_view::npos)
            kinds += 'f';
        else if (letter != "%")
            kinds += letter;
    }
    return kinds;
}

// A text that is not in this list must take no argument at all, so a stray percent sign in a
// translation fails here. The second string of each pair has to appear literally in the text; an
// empty one always does.
TEST_F(Texts, TakeExactlyTheArgumentsTheirScreensPass)
{
    // Coin amounts arrive in hundreds of coins, so the texts that show one print "00" after it.
    const std::map<std::string, std::pair<std::string, std::string>> formats{
        {"join_bonus_message", {"d", "%d00"}},
        {"daily_bonus_message", {"d", "%d00"}},
        {"earn_coins_popup_message", {"d", "%d00"}},
        {"credits_popup_message", {"d", "%d00"}},
        {"tutorial_completion_popup_message", {"d", "%d00"}},
        {"shop_acquire_dash_for_dash_coins", {"sf", "%.0f00"}},
        {"require_INTEGER_no_of_coins", {"s", ""}},
        {"require_INTEGER_no_of_team", {"d", ""}},
        {"require_INTEGER_no_of_teams", {"d", ""}},
        {"require_coins", {"d", ""}},
        {"row", {"d", ""}},
        {"do_you_want_more_coins", {"s", ""}},
        {"do_you_want_more_coins_for_dash", {"s", ""}},
    };

    const std::string file = engine::files().readText("strings/en.json");
    // Loading keeps the file up to its first closing brace, so that brace must close the whole table.
    EXPECT_EQ(file.find('}'), file.rfind('}'));
    rapidjson::Document table;
    ASSERT_FALSE(table.Parse(file.c_str()).HasParseError());

    // Counting the matches catches an entry of the list whose key has gone from the file, which
    // the loop alone would not notice.
    std::size_t formatsSeen = 0;
    for (auto member = table.MemberBegin(); member != table.MemberEnd(); ++member)
    {
        const std::string key = member->name.GetString();
        ASSERT_TRUE(member->value.IsString()) << key;
        const std::string words = member->value.GetString();
        const auto format = formats.find(key);
        formatsSeen += format != formats.end() ? 1 : 0;
        EXPECT_EQ(argumentKinds(words), format != formats.end() ? format->second.first : "") << key << ": " << words;
        if (format != formats.end())
        {
            EXPECT_THAT(words, testing::HasSubstr(format->second.second)) << key;
        }
    }
    EXPECT_EQ(formatsSeen, formats.size());

    // If the arguments didn't fit the format, it would come back unfilled, with its percent signs.
    EXPECT_EQ(text("shop_acquire_dash_for_dash_coins", "SUMMER", 12.0).find('%'), std::string::npos);
    EXPECT_THAT(text("join_bonus_message", 100), testing::HasSubstr("10000"));
}

TEST_F(Texts, ComeFromTheGamesTable)
{
    // A track made without arguments is turf, downhill and sprint.
    EXPECT_EQ(Track().getTrackDetails(), "TRACK INFO: Turf - Downhill - Sprint");
    EXPECT_EQ((Track{TRACK_DIRT, LANDSCAPE_UP_HILL, DISTANCE_LONG}.getTrackDetails()),
              "TRACK INFO: Dirt - Uphill - Long");
    EXPECT_EQ(text("row", 3), "Lane 3");
}

TEST(Printed, FillsInAFormatOrLeavesItAlone)
{
    // An inserted "%s" is not read as a format again, the precision pads 3 to "03", and 17.6 is
    // rounded to 18 before the two literal zeros.
    EXPECT_EQ(printed("%s %.2d:%.2d %.0f00 %ld%%", std::string("%s"), 3, 0, 17.6, 5), "%s 03:00 1800 5%");
    // An argument of the wrong type, or one too few, leaves the whole format untouched instead of
    // filling in part of it.
    EXPECT_EQ(printed("%d coins", "many"), "%d coins");
    EXPECT_EQ(printed("%s and %s", "one"), "%s and %s");
}

// A delimiter ends a piece rather than separating two, so "$$" holds two empty pieces, a trailing
// delimiter adds none, and an empty string has no pieces.
TEST(Strings, AreSplitAsALineReaderWould)
{
    EXPECT_THAT(Utils::split("0#3$2#5$", '$'), ElementsAre("0#3", "2#5"));
    EXPECT_THAT(Utils::split("$$", '$'), ElementsAre("", ""));
    EXPECT_THAT(Utils::split("$a", '$', 1), ElementsAre("", "a"));
    EXPECT_THAT(Utils::split("", '$'), ElementsAre());
}

TEST(Strings, AreReplacedWithoutSearchingTheReplacement)
{
    std::string changed = "aaa-a";
    // The first two letters become "aaa" and the search goes on behind them, at "a-a". Searching
    // the replacement again would never end, since it contains "aa". An empty pattern changes
    // nothing.
    Utils::replaceAll(changed, "aa", "aaa");
    Utils::replaceAll(changed, "", "x");
    EXPECT_EQ(changed, "aaaa-a");
}

TEST(Strings, AreCutBetweenCharacters)
{
    // The é takes bytes 12 and 13, so a limit of 12 drops it whole and leaves 11 bytes. Each horse
    // takes four bytes: three fit exactly, but after an "a" only two do.
    for (const auto& [name, cut] : {std::pair{"twelve bytes", "twelve bytes"},
                                    {"twelve bytes!", "twelve bytes"},
                                    {"eleven byteé", "eleven byte"},
                                    {"a🐎🐎🐎", "a🐎🐎"},
                                    {"🐎🐎🐎🐎", "🐎🐎🐎"}})
        EXPECT_EQ(Utils::cutToBytes(name, 12), cut);
}
} // namespace
