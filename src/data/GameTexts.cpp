/*
 * Defines the built-in text tables, which are looked up by position and so must keep step with the
 * number tables and ids they belong to. The header's extern declarations give these constants
 * external linkage; without that include each would be private to this source file. A table with
 * too many entries doesn't compile, but one with too few does, and its last entries are then null
 * pointers.
 */
#include "data/GameTexts.h"

namespace GameConstants
{
// Runs parallel to BET_AMOUNTS, which counts in units of a hundred coins: entry 10 is 10000 there
// and so "1 MILLION" here. A stake added or moved in one table has to be changed in the other and
// in the picker labels too.
constexpr Texts<STAKE_COUNT> BET_AMOUNT_LABELS{"100",       "500",       "1,000",     "2,000",   "5,000",
                                               "10,000",    "20,000",    "50,000",    "100,000", "500,000",
                                               "1 MILLION", "5 MILLION", "10 MILLION"};

// The blanks are part of the width: "100" has 6 before it and 8 after, which makes 17. A longer
// label has to give up as many blanks as it gains characters.
constexpr Texts<STAKE_COUNT> BET_PICKER_LABELS{
    "      100        ", "      500        ", "     1,000       ", "     2,000       ", "     5,000       ",
    "    10,000       ", "    20,000       ", "    50,000       ", "   100,000       ", "   500,000       ",
    "     1 MM        ", "     5 MM        ", "    10 MM        "};

// Shares its index with REQUIRED_TEAMS: level 3 is entry 2, which reads "10,000" here and asks for
// 2 complete teams there.
constexpr Texts<TOP_LEVEL> BET_LIMIT_LABELS{"100", "1,000", "10,000", "100,000", "1 MILLION", "UNLIMITED"};

// In the order of LEAGUE_LEVELS. The A and B leagues of a metal stand side by side, so halving the
// index gives the tier: 4 and 5 are both gold, tier 2. Computer opponents are scaled by that same
// halving, so a league put in between would shift the tiers after it.
constexpr Texts<LEAGUE_COUNT> RACE_LEAGUE_NAMES{"BRONZE LEAGUE A", "BRONZE LEAGUE B", "SILVER LEAGUE A",
                                                "SILVER LEAGUE B", "GOLD LEAGUE A",   "GOLD LEAGUE B",
                                                "PRO LEAGUE A",    "PRO LEAGUE B"};

// The first four follow the result of getTrophyTier: 2400 trophies give 2, the gold league. That
// function ends at 3, so a trophy count doesn't lead to the fifth name.
constexpr Texts<5> BET_LEAGUE_NAMES{"BRONZE LEAGUE", "SILVER LEAGUE", "GOLD LEAGUE", "PRO LEAGUE", "ONLINE PRO LEAGUE"};

// The order is that of MARKET_HORSE_OFFERS, since a horse's id is its place there. RAHUN, at place
// 2, therefore costs 250 units, or 25,000 coins. Moving a name without its offer would put it on
// another horse.
constexpr Texts<OFFER_COUNT> MARKET_HORSE_NAMES{"SUMMER", "DANTON",   "RAHUN", "OBI",
                                                "QUBAR",  "CELERITY", "SALLY", "TREX"};

// Tied to MARKET_JOCKEY_OFFERS in the same way: EJ, at place 7, costs 5000 units, or 500,000
// coins.
constexpr Texts<OFFER_COUNT> MARKET_JOCKEY_NAMES{"EMA", "HARRY", "SOFIA", "NICK", "TOM", "MITCHELL", "MIKE", "EJ"};

// The draw leaves out whatever stands last, so a name appended here stays unused itself and brings
// "CHAMP" into play. A few names, such as "dash" and "ace", stand here twice and so have two
// places in the draw. The count in the type has to change with the list.
constexpr Texts<265> AI_PLAYER_NAMES{
    // clang-format off
    "cleo", "Esme", "Amara", "TURBO", "Cedric", "duke", "Zain", "NITRO", "ivy", "Adele", "Galloper", "Klaus", "abby",
    "fizz", "farah", "Uma", "Olga", "KING", "Leila", "Zara", "Magnus", "RJ", "Thea", "paco", "Greta", "rusty", "bea",
    "dash", "enzo", "gigi", "rio", "Delphine", "Emeka", "Fiona", "nell", "cal", "Goran", "Long shot", "Sugar cube",
    "Trotter", "Arlo", "Niamh", "lars", "sky", "alfie", "Hazel", "Dario", "pia", "nico", "Boris", "kat22", "eli",
    "Iron Hoof", "amir", "JB", "benji", "bruno", "ines", "mud lark", "THE BOSS", "Jasper", "bo", "dobbin", "lucky",
    "kiki", "dina", "Colm", "Marisol", "clover", "Lorenzo", "Suki", "pony up", "Value hunter", "Jamal", "hugo", "dani",
    "pepper", "raj", "olly", "wild oats", "dev", "Bianca", "jinx", "Tess88", "Race King", "Zephyr", "Astrid", "Stirrup",
    "Sam2000", "Renata", "Gemma", "Sure thing", "Ingrid", "jojo", "Quentin", "BOLT", "mimi", "BIG RED", "Orla", "MJ",
    "Lady Luck", "remy", "hay day", "old nag", "asha", "bobbin", "Thunder", "Soren", "cody", "Ulrich", "blaze", "FLASH",
    "Chiara", "dash", "slow poke", "sasha", "Dalia", "Gambler", "Nuno", "archie", "Yusuf", "Rafael", "Flying horse",
    "Petra", "Fabio", "GOGO", "Xavier", "rosa", "kai", "Yara", "Night mare", "rider01", "Imran", "maya", "canter",
    "Mateo", "evie", "Pegasus", "Elena", "Aaron", "ana", "noor", "Hamish", "chaz", "Whirlwind", "Ximena", "Sanjay",
    "ace", "Juniper", "Tariq", "oats", "dex", "jet", "Silver Spur", "Eamon", "izzy", "Valerie", "coco", "Basil",
    "Camila", "Super Rider", "nina", "Front runner", "jo77", "pixie", "gabi", "Tilda", "max99", "Alba", "Aldo", "hana",
    "Ilse", "buttons", "gus", "Callum", "elsa", "otis", "Zuri", "Anika", "JET5", "VIP", "Lasse", "Oscar", "AJ",
    "Fatima", "carla", "biscuit", "Ravi", "mo", "jas", "fern", "lucky", "no reins", "luna", "Derby Dan", "top hat",
    "big al", "Priya", "STORM", "Vera", "Palomino", "Dmitri", "Photo finish", "Pablo", "ace", "mei", "Willa", "Naveen",
    "lola", "DJ", "Rufus", "fox", "juno", "ROCKET", "sami", "Bridget", "omar", "Zoltan", "Maverick", "chico", "rex",
    "Mustang", "Nadia", "Felix", "Odette", "Aiko", "Wanda", "Yvonne", "finn", "gio", "leo", "Viktor", "kit", "Keiko",
    "Anders", "Mabel", "arjun", "Selma", "iggy", "kofi", "comet", "Lucia", "flo", "Isaac", "lexi", "quinn",
    "Dark horse", "ZOOM", "isla", "bramble", "Hiro", "Kamala", "mack", "Rohan", "Pro rider", "Karim", "bex", "dot",
    "freya", "nacho", "Tomas", "Jorge", "hattie", "Rider7", "CHAMP"
    // clang-format on
};

// Position matters, because new players are shown only the front of the list, so a tip inserted
// there pushes another out of their reach. Neighbouring literals without a comma join into one
// text, as in the tip about strength and fitness. A comma forgotten between two tips would merge
// them in the same way and leave a null entry at the end. The 8 pairs and 5 players are written
// out and don't follow TEAM_COUNT and LANE_COUNT.
constexpr Texts<26> LOADING_TIPS{
    "Will you back the right horse?",
    "You can place offline bets at any time",
    "You can acquire up to 8 Horse-Jockey pairs",
    "\"When in doubt do not bet\"\n- Unknown",
    "Upgrade your horses and jockeys to stay up in races",
    "For an unsuccessful multiplayer race search, the race entry fee will be refunded",
    "Horse's Strength, Jockey's Fitness and Jockey's Stamina decreases after each race, remember to max them before "
    "race",
    "You can earn coins by watching videos and sharing Quindle with friends",
    "\"Church teaches you the words of a prayer; the last furlong teaches you to mean them\"\n- Unknown",
    "\"Luck visits the stable that was up before dawn\"\n- Paddock proverb",
    "Check track details for better predictions.",
    "High average speed is preferred in an up-hill race.",
    "High top speed is preferred in a downhill race.",
    "For sprints, high top speed is an advantage",
    "For long distance races, Average speed will be crucial",
    "Online bet starts every 10 minutes.",
    "In online betting, every player around the globe will be betting on the same race.",
    "In Race mode, max 5 players are allowed for a race",
    "Explore the game, you might be in for surprises",
    "\"The horse has never heard of the odds\"\n- Paddock proverb",
    "\"Stake only what you could wave goodbye to with a smile\"\n- Paddock proverb",
    "\"My horse was so slow that the jockey kept a diary of the trip\"\n- Unknown",
    "\"Money leaves at a gallop and comes home at a walk\"\n- Paddock proverb",
    "\"A winner counts the coins; a loser had better count the lessons\"\n- Paddock proverb",
    "\"Wait for the right opportunity, then seize it with both hands\"\n- Unknown",
    "\"One good race does not make a champion, nor one bad race a carthorse\"\n- Paddock proverb"};

// Each entry belongs to one step, so the order can't change without the tutorial's steps. The
// sixth text already announces a won bet and so fits only after a win. Some entries span two
// literals that join into one, and the line breaks shown to the player are the \n marks, not the
// ends of the source lines.
constexpr Texts<13> TUTORIAL_TEXTS{
    "Hi Boss, Welcome to Quindle\nLet's start!\n(Returning Player? Go to Settings > Facebook Login)",
    "We have Race and Bet mode\nLet's start with Betting",
    "There are Offline and Online betting events\nIn Online betting, every player bets for same online race\nLet's now "
    "start with Offline betting",
    "We have awesome betting leagues for all type of players\nAnalyze team factors to bet on winner of the "
    "race\nHigher leagues get unlocked while you progress",
    "In Betting, there will be 5 teams\nYou need to analyze factors and bet on the winner team\nPro Tip: Check Track "
    "Info for better prediction",
    "Cool Boss, You won the bet!",
    "Hope you enjoyed your first bet\nLet's now try Horse Race",
    "Ready for Race?",
    "You can manage your own race teams\nWin big & acquire up to 8 mighty Horse-Jockey teams\nLet's acquire our first "
    "team",
    "Let's acquire a Horse suiting our budget\nTap 'BUY' to acquire Horse",
    "Congrats on acquiring a Horse\nLet's now acquire a Jockey",
    "Let's acquire a Jockey suiting our budget\nTap 'BUY' to acquire Jockey",
    "Cool, Now you are ready for race\nRemember to upgrade your team for better results\nAll the best Boss"};

// No name occurs in two pools, so runners who each take one from their own lane's pool can't share
// a first name. A new name should be checked against the other four pools to keep it that way, and
// each pool must stay at 16 entries.
constexpr std::array<Texts<16>, LANE_COUNT> RACER_NAME_POOLS{{
    {"PIP", "TANGO", "MILO", "LIAM", "EDDY", "JOHN", "DERRICK", "BRAD", "BARBARA", "IDA", "JUDE", "EMMA", "CLARE",
     "CATHY", "BEN", "CHARLIE"},
    {"ANU", "BRYAN", "DANE", "BROOK", "ANTONIO", "MARCO", "ROY", "RYAN", "FRANK", "NANCY", "ANNA", "DUDE", "DIVA",
     "BELLA", "ETHAN", "JACOB"},
    {"CHRIS", "LUCAS", "TED", "JULIE", "EDWARD", "EDGAR", "NED", "EDWIN", "ZACH", "URSULA", "VICTOR", "WALTOR", "RAFI",
     "ROBIN", "DAVID", "BOB"},
    {"ADRIAN", "JOSE", "GARY", "RICKY", "DON", "DEON", "LEON", "MELVIN", "JAKE", "RIYA", "RONY", "JANE", "IVAN", "JOAN",
     "NORA", "NEIL"},
    {"YOG", "STEPHY", "DUDETTE", "CLIFF", "ABEL", "CAROL", "LOUIE", "KEN", "ERIC", "JOE", "SAM", "SIMON", "AMY", "MARY",
     "NOAH", "NIVAN"},
}};
} // namespace GameConstants
