#include "harness/engine_test.h"

namespace {

using TermsTest = EngineTest;

struct Case {
    const char* language;
    const char* text;
    TermValues values;
    const char* filled;
};

TEST_F(TermsTest, ACountChoosesItsFormAndAValueGoesInAsItStands) {
    const Case cases[] = {
        {"English", "Make {[N]} {[N|purchase|purchases]}", {{"N", "1"}}, "Make 1 purchase"},
        {"English", "Make {[N]} {[N|purchase|purchases]}", {{"N", "0"}}, "Make 0 purchases"},
        {"English", "Make {[N]} {[N|purchase|purchases]}", {{"N", "2"}}, "Make 2 purchases"},
        {"English", "{[N|one|other]} and {[N|one|other]}", {{"N", "1"}}, "one and one"},
        {"English", "{[N|one|other]}", {{"N", "1,000"}}, "other"},
        {"English", "{[N|one|other]}", {{"N", "x"}}, "other"},
        // French counts zero as one.
        {"French", "Fais {[N]} {[N|achat|achats]}", {{"N", "0"}}, "Fais 0 achat"},
        {"French", "Fais {[N]} {[N|achat|achats]}", {{"N", "1"}}, "Fais 1 achat"},
        {"French", "Fais {[N]} {[N|achat|achats]}", {{"N", "2"}}, "Fais 2 achats"},
        // A choice whose count has no value stays, to be seen as unfilled.
        {"English", "{[N|one|other]} {[M]}", {{"M", "1"}}, "{[N|one|other]} 1"},
        // A value goes in as it stands, in every place, whatever the word before it.
        {"French", "Joue à {[R]} et de {[R]}.", {{"R", "Le Deli"}}, "Joue à Le Deli et de Le Deli."},
        {"English", "Play at {[R]}", {{"R", "Le Deli"}}, "Play at Le Deli"},
    };
    for (const Case& test : cases) {
        Terms::SetLanguage(test.language);
        EXPECT_EQ(Terms::Fill(test.text, test.values), test.filled) << test.language << ": " << test.text;
    }
}

}  // namespace
