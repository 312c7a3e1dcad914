/*
 * Reads server replies of many shapes, good and broken, and checks which values come out and what
 * gets stored. Replies about versions and boards are parsed without touching the store. The
 * profile and Facebook tests go through stored keys, so they use the system fixture.
 */
#include "backend/Replies.h"

#include "backend/FacebookData.h"
#include "data/Keys.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

namespace
{
TEST(Replies, AskForAnUpdateOnlyForAHigherVersion)
{
    // Versions compare as decimal numbers: 1.2 is above 1.17, though its second part is smaller.
    // Text that does not start with a number never asks for an update.
    for (const auto& [version, isNewer] :
         {std::pair{R"("1.16")", false}, {R"("1.17")", true}, {R"("1.2")", true}, {R"("v9")", false}, {"null", false}})
        EXPECT_EQ(Utils::doWeNeedToUpdate(std::string(R"({"version":)") + version + "}"), isNewer) << version;
}

TEST(Replies, OfAnyShapeReadAsNothing)
{
    // A million nested arrays would exhaust the stack of a parser that calls itself for each
    // level. They are sent both cut off and properly closed.
    const std::string deep = R"({"a":)" + std::string(1'000'000, '[');
    // The tiny number has an exponent just inside the 32-bit range, and its decimals carry it
    // below. The last reply is valid JSON with the wrong type in each field.
    for (const std::string& reply :
         {std::string("[]"), std::string("7"), std::string(R"({"status":0.0000000000001e-2147483639})"),
          std::string("<html>"), deep, deep + std::string(1'000'000, ']') + "}",
          std::string(R"({"status":1,"userid":5,"jsondataarray":{}})")})
    {
        EXPECT_FALSE(Utils::getStatusOfPost(reply));
        EXPECT_EQ(Utils::getUserID(reply), "");
        EXPECT_TRUE(Utils::getPlayers(reply).empty());
    }
}

TEST(Replies, LoseOnlyTheBadRowsOfABoard)
{
    // The rows are a profile with one field of the wrong type, one without an id, a quoted one
    // with a stray quote in the name, a bare number, and a good quoted one.
    const auto players = Utils::getPlayers(R"({"jsondataarray":[
        {"data":{"UserID":"1","UserName":"Ren\u00e9 \"R\"","Trophy":7,"Experience":"much"}},
        {"data":{"UserName":"no id"}},
        {"data":"{\"UserID\":\"3\",\"UserName\":\"a\"b\"}"},
        5,
        {"data":"{\"UserID\":\"5\",\"UserName\":\"Zo\\u00eb\",\"Experience\":400}"}]})");

    // A bad row keeps its place as an empty entry, so the position on the board can still be read
    // from the index.
    ASSERT_EQ(players.size(), 5U);
    EXPECT_EQ(players[0].value().userName, "René \"R\"");
    EXPECT_EQ(players[0].value().trophy, 7);
    // A field of the wrong type costs only itself and reads as 0, while the row survives.
    EXPECT_EQ(players[0].value().experience, 0);
    EXPECT_EQ(players[0].value().countryCode, "");
    EXPECT_FALSE(players[1] || players[2] || players[3]);
    EXPECT_EQ(players[4].value().userName, "Zoë");
    EXPECT_EQ(players[4].value().experience, 400);
    EXPECT_EQ(players[4].value().noOfDaysPlayed, 1);
}

TEST(Replies, AreNormalisedWhenAProfileIsQuotedWithoutEscapes)
{
    // As it stands this is not valid JSON: the quote before UserID would end the string. It can be
    // read only once the quotes around the inner braces are gone.
    const auto players = Utils::getPlayers(R"({"jsondataarray":[{"data":"{"UserID":"1"}"}]})");
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].value().userId, "1");
}

using Profile = SystemTest;

TEST_F(Profile, OfANewGameIsWrittenToTheByte)
{
    // Trophy is the only number written without a decimal part. The merge tests search this text
    // for pieces such as "Trophy":20, so a change of format breaks them too.
    EXPECT_EQ(Player().getThisPlayerJSON(),
              R"({"UserID":"","UserName":"","CountryCode":"US","CoinBalance":0.0,"Trophy":0,"Experience":0.0,)"
              R"("HorseNumber1":-1.0,"HorseNumber2":-1.0,"HorseNumber3":-1.0,"HorseNumber4":-1.0,)"
              R"("HorseNumber5":-1.0,"HorseNumber6":-1.0,"HorseNumber7":-1.0,"HorseNumber8":-1.0,)"
              R"("JockeyNumber1":-1.0,"JockeyNumber2":-1.0,"JockeyNumber3":-1.0,"JockeyNumber4":-1.0,)"
              R"("JockeyNumber5":-1.0,"JockeyNumber6":-1.0,"JockeyNumber7":-1.0,"JockeyNumber8":-1.0,)"
              R"("NetBettingWorth":0.0,"TotalBackendMessages":0.0,)"
              R"("FacebookProfileID":"","FacebookProfileName":"","FacebookProfilePic":"",)"
              R"("TotalBetsPlayed":0.0,"TotalRacesPlayed":0.0,"TotalBetsWon":0.0,"TotalRacesWon":0.0,)"
              R"("Store":"","NoOfDaysPlayed":1.0,"AppVersion":""})");
}

TEST_F(Profile, LeavesOutWhatTheWireCannotCarry)
{
    // Quotes, backslashes and control characters go, as do broken UTF-8 bytes. Braces go only at
    // the ends of the name, where they would touch the quotes and look like the borders of a
    // quoted profile; those inside stay.
    for (const auto& [name, sent] :
         {std::pair{"a\"b\\c\nd", "abcd"}, {"\"{{a{}b}\t}", "a{}b"}, {"{}", ""}, {"é\xC3!🐎\xF0", "é!🐎"}})
    {
        KEY_USER_NAME.set(name);
        EXPECT_THAT(Player().getThisPlayerJSON(), testing::HasSubstr(std::string(R"("UserName":")") + sent + "\","));
    }
}

class GraphReply : public SystemTest
{
protected:
    // The addition lands just before the closing brace, so it has to begin with a comma or be
    // empty.
    static std::string replyWith(const std::string& more)
    {
        return R"({"id":"42","first_name":"Ren\u00e9","picture":{"data":{"url":"http:\/\/p?a=1&b"}})" + more + "}";
    }
};

TEST_F(GraphReply, StoresTheIdentityAndAtMost99Friends)
{
    // The friend without an id is skipped and takes no index, so "f 0" gets index 0 and the 99th,
    // "f 98", gets 98. The remaining 51 are dropped.
    std::string friends = R"({"name":"no id"})";
    for (int i = 0; i < 150; ++i)
        friends += R"(,{"id":"f )" + std::to_string(i) + "\"}";
    EXPECT_TRUE(Player::fillInFBDataFromJSON(replyWith(R"(,"friends":{"data":[)" + friends + "]}")));

    const FacebookData data = FacebookData::stored();
    EXPECT_THAT(data, testing::FieldsAre("42", "René", "http%3A%2F%2Fp%3Fa%3D1%26b",
                                         testing::StartsWith("&facebookids[0]=f%200&")));
    EXPECT_THAT(data.friends, testing::EndsWith("&facebookids[98]=f%2098"));
    EXPECT_TRUE(Utils::isLoggedIn());

    // A reply without a friends field leaves the stored friends alone, while an empty list clears
    // them.
    Player::fillInFBDataFromJSON(replyWith(""));
    EXPECT_EQ(KEY_FACEBOOK_FRIENDS.get(), data.friends);
    Player::fillInFBDataFromJSON(replyWith(R"(,"friends":{"data":[]})"));
    EXPECT_EQ(KEY_FACEBOOK_FRIENDS.get(), "");
}

TEST_F(GraphReply, StoresNothingWhenUnusable)
{
    const FacebookData before{"1", "name", "picture", "friends"};
    before.save();
    // The third reply lacks only the picture's address. Its empty friends list must not clear the
    // stored one, so nothing may be saved before the whole reply has been checked.
    for (const char* reply : {"", "{}", R"({"id":"42","first_name":"A","picture":{"data":[]},"friends":{"data":[]}})",
                              R"({"id":"","first_name":"A","picture":{"data":{"url":""}}})"})
        EXPECT_FALSE(Player::fillInFBDataFromJSON(reply)) << reply;
    EXPECT_EQ(FacebookData::stored(), before);
    // Stored Facebook data alone does not count as being logged in.
    EXPECT_FALSE(Utils::isLoggedIn());
}
} // namespace
