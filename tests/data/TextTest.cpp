#include "data/Text.h"

#include "data/LanguageManager.h"
#include "data/Strings.h"
#include "data/Track.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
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
    for (const char* json : {"", R"({"play": "a}b"})", "[{}]"})
    {
        testing::internal::CaptureStderr();
        LanguageManager table(json);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Language file parsing errors\n") << json;
        EXPECT_STREQ(table.getStringForKey("play"), "play");
    }
}

using Texts = SystemTest;

TEST_F(Texts, ComeFromTheGamesTable)
{
    EXPECT_EQ(Track().getTrackDetails(), "TRACK INFO: Turf - Downhill - Sprint");
    EXPECT_EQ((Track{TRACK_DIRT, LANDSCAPE_UP_HILL, DISTANCE_LONG}.getTrackDetails()),
              "TRACK INFO: Dirt - Uphill - Long");
    EXPECT_EQ(text("row", 3), "Lane 3");
}

TEST(Printed, FillsInAFormatOrLeavesItAlone)
{
    EXPECT_EQ(printed("%s %.2d:%.2d %.0f00 %ld%%", std::string("%s"), 3, 0, 17.6, 5), "%s 03:00 1800 5%");
    EXPECT_EQ(printed("%d coins", "many"), "%d coins");
    EXPECT_EQ(printed("%s and %s", "one"), "%s and %s");
}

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
    Utils::replaceAll(changed, "aa", "aaa");
    Utils::replaceAll(changed, "", "x");
    EXPECT_EQ(changed, "aaaa-a");
}

TEST(Strings, AreCutBetweenCharacters)
{
    for (const auto& [name, cut] : {std::pair{"twelve bytes", "twelve bytes"},
                                    {"twelve bytes!", "twelve bytes"},
                                    {"eleven byteé", "eleven byte"},
                                    {"a🐎🐎🐎", "a🐎🐎"},
                                    {"🐎🐎🐎🐎", "🐎🐎🐎"}})
        EXPECT_EQ(Utils::cutToBytes(name, 12), cut);
}
} // namespace
