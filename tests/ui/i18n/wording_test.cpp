#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "harness/game_test.h"

namespace {

using WordingTest = GameTest;

// Every text of a language's term files, each with the file and key it comes from.
std::vector<std::pair<std::string, std::string>> Texts(const std::string& language) {
    std::vector<std::pair<std::string, std::string>> texts;
    const std::regex entry(R"re("([^"]+)":\s*"((?:[^"\\]|\\.)*)")re");
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("assets/terms/" + language))) {
        std::ifstream in(file.path());
        std::stringstream content;
        content << in.rdbuf();
        const std::string text = content.str();
        for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
            texts.emplace_back(file.path().filename().string() + " " + (*it)[1].str(), (*it)[2].str());
        }
    }
    return texts;
}

// The French speaks to the player in one register, the familiar one that its lessons and quests use.
TEST(Wording, FrenchSpeaksToThePlayerInOneRegister) {
    const std::regex formal(
        R"(\b([Vv]ous|[Vv]otre|[Vv]os|[Ff]aites|[Dd]ites)\b|(^|[\s'’«(])(?!([Cc]hez|[Aa]ssez|[Nn]ez)\b)[^\s'’«(]*ez\b)");
    for (const auto& [where, text] : Texts("fr"))
        EXPECT_FALSE(std::regex_search(text, formal)) << where << ": " << text;
}

// One name for one thing: the words that the game does not use for what it names otherwise.
TEST(Wording, OneThingHasOneName) {
    const std::pair<const char*, const char*> others[] = {
        {"en", R"(\b[Aa]chievements?\b)"},
        {"en", R"(\bdrink machine\b)"},
        {"en", R"(\bsandwich)"},
        {"fr", R"(\bmachine à boissons\b)"},
        {"fr", R"(\bsandwich)"},
        // A close call is no thing to claim where the player may have served nothing.
        {"en", R"(So close)"},
        {"fr", R"(Presque !)"},
        // The tournament's board shows the same header after the end, when nobody can climb any more.
        {"en", R"(Reach the top of your group)"},
        {"fr", R"(Monte en tête de ton groupe)"},
        // The lesson of the free speed-up comes after the café's first deliveries, which have none.
        {"en", R"(first delivery)"},
        {"fr", R"(première livraison)"},
    };
    for (const auto& [language, word] : others) {
        const std::regex pattern(word);
        for (const auto& [where, text] : Texts(language))
            EXPECT_FALSE(std::regex_search(text, pattern)) << language << " " << where << ": " << text;
    }
}

// Only the game's bot answers the support desk, which sends nothing away: its words promise no people who read or
// take over.
TEST(Wording, TheSupportDeskPromisesNoPeople) {
    const std::regex people(R"(\b([Cc]rew|[Mm]ember of|[Tt]ake over|[Nn]otre équipe|[Mm]embre de|reprendre)\b)");
    for (const char* language : {"en", "fr"}) {
        for (const auto& [where, text] : Texts(language)) {
            if (where.find("Support.json ") == std::string::npos) continue;
            EXPECT_FALSE(std::regex_search(text, people)) << language << " " << where << ": " << text;
        }
    }
}

// The settings' "Help" and "Questions" both open the help's window while no reply waits: its title names both.
TEST_F(WordingTest, TheHelpWindowIsNamedByBothButtonsThatOpenIt) {
    for (const char* language : {"English", "French"}) {
        Terms::SetLanguage(language);
        const std::string title = Strings::ToLower(Terms::Translate("Support/faq_title"));
        for (const char* button : {"UISetting/help", "UISetting/faq"}) {
            EXPECT_TRUE(Strings::Contains(title, Strings::ToLower(Terms::Translate(button))))
                << language << " " << button << ": " << title;
        }
    }
}

// The friends come from Facebook, so the friends window asks for that login by name, also of a player who signed in
// otherwise, and its button makes no claim that the player is not connected yet.
TEST_F(WordingTest, TheFriendsWindowNamesTheLoginThatItsFriendsNeed) {
    for (const char* language : {"English", "French"}) {
        Terms::SetLanguage(language);
        for (const char* term : {"Social/connect_msg", "Social/btn_login"})
            EXPECT_TRUE(Strings::Contains(Terms::Translate(term), "Facebook")) << language << " " << term;
    }
}

// A count that can be one chooses between its forms, "{[NUM]} {[NUM|dish|dishes]}", wherever a plural word follows it
// closely. Names, levels and tiers are no counts; capitalised words are names of boosters, which keep their form. The
// English ages of chat lines and mails keep their one form, "1 months ago" too.
TEST(Wording, ACountThatCanBeOneTakesTheSingular) {
    const std::set<std::string> notCounts = {
        "REST_NAME", "RES_NAME",   "NAME",  "PLAYER_NAME", "ITEM_NAME", "PACK_NAME", "EVENT_NAME",
        "TEAM_NAME", "OWNER_NAME", "TIME",  "LINK",        "URL",       "FILE",      "CODE",
        "DATE",      "VERSION",    "EVENT", "RES",         "USER_ID",   "LEVEL",     "TIER"};
    const std::map<std::string, std::set<std::string>> notPlural = {
        {"en", {"s", "is", "was", "has", "as", "this", "its", "us", "plus", "bonus"}},
        {"fr", {"s",      "plus",     "pas",  "sous",  "dans", "tous",   "les",     "des",   "mes",
                "tes",    "ses",      "ces",  "bonus", "fois", "sans",   "vers",    "après", "depuis",
                "jamais", "toujours", "très", "aux",   "prix", "j'aime", "express", "mois"}},
    };
    const std::regex count(R"(\{\[(\w+)\]\})");
    const std::regex nextWords(R"(^((?: [^\s{}.,;:!?()]+){1,3}))");
    for (const auto& [language, stops] : notPlural) {
        for (const auto& [where, text] : Texts(language)) {
            if (language == "en" && Strings::Contains(where, "_Time.json time_ago_")) continue;
            for (std::sregex_iterator it(text.begin(), text.end(), count), end; it != end; ++it) {
                const std::string name = (*it)[1].str();
                if (notCounts.contains(name) || Strings::Contains(text, "{[" + name + "|")) continue;
                const std::string after = text.substr(it->position() + it->length());
                std::smatch words;
                if (!std::regex_search(after, words, nextWords)) continue;
                for (const std::string& word : Strings::Split(words[1].str(), ' ', Strings::Empties::Drop)) {
                    // French names a booster after its noun, and the rest of the name keeps its form.
                    const bool capitalised = std::isupper(static_cast<unsigned char>(word[0]));
                    if (capitalised && language == "fr") break;
                    const bool plural = (word.ends_with('s') || (language == "fr" && word.ends_with('x'))) &&
                                        !word.ends_with("ss") && !capitalised && !stops.contains(word);
                    EXPECT_FALSE(plural) << language << " " << where << ": " << text;
                }
            }
        }
    }
}

// A booster's name keeps its form whatever the count: "bonus Pièces doublées" is one booster too.
TEST(Wording, ABoostersNameKeepsItsForm) {
    const std::regex choiceInAName(R"(bonus [A-Z]\S* \{\[\w+\|)");
    for (const auto& [where, text] : Texts("fr"))
        EXPECT_FALSE(std::regex_search(text, choiceInAName)) << where << ": " << text;
}

// A French restaurant's name begins with its article and goes into a sentence as it stands, so no term puts "à" or
// "de" right before it: "au restaurant Le Deli du Coin".
TEST_F(WordingTest, FrenchRestaurantNamesTakeTheirArticleInASentence) {
    const std::regex name(R"(REST_NAME_\d+$)");
    const std::regex article(R"(^(Le|La|Les) |^L')");
    const std::regex unmerged(R"((^|\s)(à|de|À|De) (Le|Les) )");
    std::vector<std::string> names;
    for (const auto& [where, text] : Texts("fr")) {
        if (!std::regex_search(where, name)) continue;
        EXPECT_TRUE(std::regex_search(text, article)) << where << ": " << text;
        names.push_back(text);
    }
    Terms::SetLanguage("French");
    for (const auto& [where, text] : Texts("fr")) {
        for (const std::string& restaurant : names) {
            const std::string filled = Terms::Fill(text, {{"REST_NAME", restaurant}, {"RES_NAME", restaurant}});
            EXPECT_FALSE(std::regex_search(filled, unmerged)) << where << ": " << filled;
        }
    }
}

}  // namespace
