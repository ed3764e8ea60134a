#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/engine_test.h"

namespace {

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
    const std::regex formal(R"(\b([Vv]ous|[Vv]otre|[Vv]os)\b|\b(?![Cc]hez\b|[Aa]ssez\b|[Nn]ez\b)[A-Za-z]+ez\b)");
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

// French terms put a restaurant's name after "de" and "à", which an article would have to merge with ("du", "au"), so
// the names go without one, as "Café Velmora" does.
TEST(Wording, FrenchRestaurantNamesTakeNoArticle) {
    const std::regex name(R"(REST_NAME_\d+$)");
    const std::regex article(R"(^(Le|La|Les) |^L')");
    for (const auto& [where, text] : Texts("fr")) {
        if (std::regex_search(where, name)) EXPECT_FALSE(std::regex_search(text, article)) << where << ": " << text;
    }
}

}  // namespace
