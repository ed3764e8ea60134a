/*
 * Checks that texts follow the language while they are on screen. A label is given a term and its
 * parameters once, and a later change of language has to refresh it with no new call. The tests
 * therefore read the same label or window before and after the switch, or the text that a term
 * gives in each language.
 */
#include "harness/game_test.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

namespace {

using I18nTest = GameTest;

// A term with two parameters, LEVEL and EVENT, so that they can be given one at a time.
constexpr char kTerm[] = "UIPopup/unlocklv_to_play_event";

TEST_F(I18nTest, TheLanguageWindowChangesLabelsWhileTheyShow) {
    PopupManager::Open(UIConstants::UILanguage);
    Settle();
    EXPECT_EQ(TextOf("txtTitle"), "Language");
    const float englishRow = ScreenCenter(Find("imgMark")).y;

    Tap("LanguageItem#2");
    EXPECT_EQ(TextOf("txtTitle"), "Langue");
    // The check mark has moved to another row, and no second one is left on the old row.
    EXPECT_LT(ScreenCenter(Find("imgMark")).y, englishRow);
    EXPECT_FALSE(Shows("imgMark#2"));
}

TEST_F(I18nTest, ALabelKeepsItsParametersAndShowsOtherTextsAsTheyStand) {
    const Ref<Text> label = Show("<Text/>").GetComponent<Text>();
    I18nExtension::SetTextI18n(label, kTerm, {{"LEVEL", 12}});
    // A parameter without a value keeps its placeholder in the text.
    EXPECT_EQ(label->GetText(), "Reach level 12 to take part in {[EVENT]}!");
    // This call gives EVENT alone. The 12 comes from the call before, as new parameters are merged
    // into the label's own.
    I18nExtension::SetTextI18n(label, kTerm, {{"EVENT", "the fair"}});
    EXPECT_EQ(label->GetText(), "Reach level 12 to take part in the fair!");

    // No term has this name, so the label shows it as it stands and a change of language leaves it
    // alone.
    I18nExtension::SetTextI18n(label, "Margot");
    I18nManager::ChangeLanguage("French");
    EXPECT_EQ(label->GetText(), "Margot");
    EXPECT_EQ(I18nExtension::GetTextI18n("No/{[A]}", {{"A", 1}}), "No/{[A]}");
}

// The shipped words: an award for one purchase takes the singular in both languages, and a French restaurant's name
// keeps its article after the noun before it.
TEST_F(I18nTest, ShippedTermsWordOneAndTheNamesOfRestaurants) {
    const auto award = [](int goal) { return I18nExtension::GetTextI18n("Achievement/content_18", {{"GOAL", goal}}); };
    const auto stars = [](int restaurant) {
        // The name is translated first and then filled in, so both parts are in the language of
        // the moment of the call.
        return I18nExtension::GetTextI18n(
            "Achievement/content_401",
            {{"GOAL", 3}, {"REST_NAME", I18nExtension::GetTextI18n(Format("REST_NAME_{}", restaurant))}});
    };
    EXPECT_EQ(award(1), "Make 1 purchase in the shop");
    EXPECT_EQ(award(3), "Make 3 purchases in the shop");
    I18nManager::ChangeLanguage("French");
    EXPECT_EQ(award(1), "Fais 1 achat dans la boutique");
    EXPECT_EQ(award(3), "Fais 3 achats dans la boutique");
    EXPECT_EQ(stars(6), "Gagne 3 étoiles au restaurant La Cabane du Pêcheur");
    EXPECT_EQ(stars(4), "Gagne 3 étoiles au restaurant Le Deli du Coin");
}

TEST_F(I18nTest, BestFitGoesOffInJapaneseOnlyWhereAsked) {
    const Ref<Text> asked = Show("<Text/>").GetComponent<Text>();
    const Ref<Text> other = Show("<Text/>").GetComponent<Text>();
    // The last argument asks for best fit to go off in Japanese. It is lasting: the label gets its
    // best fit back when the language changes again.
    I18nExtension::SetTextI18n(asked, kTerm, {}, true);
    I18nExtension::SetTextI18n(other, kTerm);
    I18nManager::ChangeLanguage("Japanese");
    EXPECT_FALSE(asked->bestFit);
    EXPECT_TRUE(other->bestFit);
    I18nManager::ChangeLanguage("English");
    EXPECT_TRUE(asked->bestFit);
}

TEST_F(I18nTest, ATemplatesLabelTakesTheLastValueOfAKey) {
    // LEVEL comes twice, as 1 and then as 2, and the text shows 2.
    Node& label = Show(R"(<Text script="I18nText" key="UIPopup/unlocklv_to_play_event" i18n_params='[
        {"key": "LEVEL", "value": "1"}, {"key": "EVENT", "value": "it"}, {"key": "LEVEL", "value": "2"}]'/>)");
    EXPECT_EQ(TextOf(label), "Reach level 2 to take part in it!");
}

}  // namespace
