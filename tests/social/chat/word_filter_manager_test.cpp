/*
 * Starts the chat filter, checks that its two word lists load only once, then compares typed
 * messages with their filtered form.
 */
#include "social/chat/word_filter_manager.h"
#include "harness/game_test.h"

TEST(WordFilter, CleansWordsAddressesShoutingAndPunctuation) {
    WordFilterManager::Init();
    EXPECT_EQ(WordFilterManager::listFilterWords(), (std::vector<std::string>{"en", "fr"}));
    WordFilterManager::Init();
    EXPECT_EQ(WordFilterManager::listFilterWords().size(), 2) << "a second start adds nothing";
    // Stars count characters, not bytes: "crétin" is seven bytes in UTF-8 but gives six. Unchanged
    // rows guard against overreach: "idiotic" merely contains a masked word, and "3.30" has a dot
    // without being an address.
    const std::pair<const char*, const char*> cases[] = {
        {"you Idiot, see you", "you *****, see you"},
        {"quelle merde", "quelle *****"},
        {"crétin", "******"},
        {"scrapbook idiotic", "scrapbook idiotic"},
        {"join www.example.com now", "join *************** now"},
        {"visit cook.io", "visit *******"},
        {"HELLO team", "Hello team"},
        {"OK!!!!!", "OK!"},
        {"see you at 3.30", "see you at 3.30"},
        {"<b>bold</b>", "<b>bold</b>"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(WordFilterManager::Replace(typed), sent) << typed;
}
