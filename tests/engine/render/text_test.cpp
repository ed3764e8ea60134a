/*
 * Measures labels to check how text is wrapped, shrunk to fit, aligned, read for tags, translated
 * and mapped to caret positions, and which font supplies a character. Most expectations rest on
 * the default size of 40, at which a line is 46 high. Widths are compared with those of other
 * labels, so that few of them depend on the font's own measures.
 */
#include "engine/render/text/font.h"
#include "harness/engine_test.h"

namespace {

class TextTest : public EngineTest {
protected:
    // Shows a new label at each call. The text goes in through SetText and not through the markup,
    // so it may hold angle brackets, line feeds or broken UTF-8 without escaping.
    Text& Label(std::string_view attributes, std::string text) {
        Text& label = *Show(Format("<Text {}/>", attributes)).GetComponent<Text>();
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(TextTest, WrapsAtSpacesAndLineFeeds) {
    // An empty line counts, spaces at the end start no new line, and a word too wide for the label
    // is split. Best fit is off in this test, or the text could shrink instead of wrapping.
    const std::pair<const char*, int> cases[] = {
        {"Soup", 1}, {"Soup and bread", 2}, {"a\n\nb", 3}, {"Soup                    ", 1}, {"WWWWWWWWWW", 2}};
    for (const auto& [text, lines] : cases) {
        const Text& label = Label(R"(size="200 400" bestFit="false")", text);
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_NEAR(label.PreferredHeight(), lines * 46, 0.1) << text;
        EXPECT_FALSE(label.Overflows()) << text;
    }
}

TEST_F(TextTest, FitsOnOneLineAtItsPreferredWidth) {
    Text& label = Label(R"(outlineWidth="5")", "Serve twelve customers");
    EXPECT_FALSE(label.Overflows());
    // A box of exactly the preferred size must neither wrap the text nor shrink it, so rounding
    // may not make it a hair too narrow.
    label.node().SetSize({label.PreferredWidth(), label.PreferredHeight()});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_EQ(label.FittedFontSize(), 40);
}

// The measured sizes are kept between askings, so each change that sets the lines anew must reach them.
TEST_F(TextTest, ItsPreferredSizeFollowsEveryChangeThatSetsTheLinesAnew) {
    Text& label = Label(R"(size="200 400" bestFit="false")", "Soup and bread");
    const float oneLine = label.PreferredWidth();
    EXPECT_NEAR(label.PreferredHeight(), 2 * 46, 0.1);
    label.node().SetSize({400, 400});
    EXPECT_NEAR(label.PreferredHeight(), 46, 0.1);
    // The preferred width is that of the unwrapped text, so the box's width does not change it.
    EXPECT_EQ(label.PreferredWidth(), oneLine);
    label.lineSpacing = 2;
    label.node().SetSize({200, 400});
    // Spacing stretches only the step from one line to the next: two lines at 2 take 46 + 2 * 46.
    // A single line, as below, is not affected.
    EXPECT_NEAR(label.PreferredHeight(), 3 * 46, 0.1);
    label.SetText("Soup");
    EXPECT_LT(label.PreferredWidth(), oneLine / 2);
    EXPECT_NEAR(label.PreferredHeight(), 46, 0.1);
    label.fontSize = 80;
    EXPECT_NEAR(label.PreferredHeight(), 92, 0.1);
    label.outlineWidth = 10;
    const float outlined = label.PreferredWidth();
    label.outlineWidth = 0;
    // The outline adds its width on both sides, 2 * 10.
    EXPECT_NEAR(outlined - label.PreferredWidth(), 20, 0.01);
}

TEST_F(TextTest, BestFitShrinksBeforeItSplitsAWordAndOwnsUpWhenThatFails) {
    Text& label = Label(R"(size="170 200")", "Améliorations");
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_LT(label.FittedFontSize(), 40);
    // The shrunk word must still nearly fill the 170 it has, so that a size far too small fails
    // too.
    EXPECT_NEAR(label.TextBounds().Width(), 168, 2.1);

    // No size down to the smallest allowed can hold this, so the label stays at that size and
    // reports the overflow.
    label.SetText(std::string(2000, 'm'));
    EXPECT_NEAR(label.FittedFontSize(), label.minFontSize, 0.01);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, AlignsInItsRectangle) {
    Text& label = Label(R"(size="400 200" align="TopLeft")", "Tea");
    // The rectangle is centred on the origin with y upwards: its left edge is at -200 and its top
    // at 100.
    EXPECT_NEAR(label.TextBounds().min.x, -200, 0.01);
    EXPECT_NEAR(label.TextBounds().max.y, 100, 0.01);
    label.align = TextAlign::BottomRight;
    EXPECT_NEAR(label.TextBounds().max.x, 200, 0.01);
    EXPECT_NEAR(label.TextBounds().min.y, -100, 0.01);
}

TEST_F(TextTest, KnownTagsTakeNoRoomAndOthersShow) {
    const auto width = [&](const char* text) { return Label("", text).PreferredWidth(); };
    EXPECT_EQ(width("<b><color=FUCHSIA>88</color></b>"), width("88"));
    EXPECT_NEAR(width("<size= 20>88</size>"), width("88") / 2, 0.01);
    // None of these is a whole, known tag, so each must be as wide as the same text with tags
    // switched off.
    for (const char* text : {"1 < 2 > 0", "<color=nope>x", "</size>", "<b", "\xff\xc3<"}) {
        EXPECT_EQ(width(text), Label(R"(richText="false")", text).PreferredWidth()) << text;
    }
    EXPECT_GT(Label(R"(richText="false")", "<b>88</b>").PreferredWidth(), width("88"));
}

TEST_F(TextTest, ATermKeepsItsValuesUntilAPlainTextReplacesIt) {
    Text& label = Label("", "plain");
    label.SetTerm("Level {[NUM]}", {{"NUM", "7"}});
    Terms::SetLanguage("French");
    // The term is translated anew with the value it was given, though the language changed after
    // it was set.
    EXPECT_EQ(label.GetText(), Terms::Translate("Level {[NUM]}", {{"NUM", "7"}}));
    label.SetText("plain");
    Terms::SetLanguage("English");
    EXPECT_EQ(label.GetText(), "plain");
}

TEST_F(TextTest, CaretPositionsMapBackToTheirBytes) {
    const Text& label = Label(R"(size="400 200")", "fié\nЖb");
    // Bytes 3 and 6 are left out because they fall inside é and Ж, which take two bytes each; 8 is
    // the end of the text.
    for (const std::size_t byte : {0, 1, 2, 4, 5, 7, 8}) EXPECT_EQ(label.CaretAt(label.CaretPosition(byte)), byte);
    EXPECT_EQ(Label("", "").CaretAt({50, 0}), 0u);
}

}  // namespace

namespace engine {
namespace {

TEST(FontTest, ACharacterTheGameFaceLacksComesFromAFallback) {
    Font& face = Font::For(U'a', FontWeight::ExtraBold);
    for (const char32_t character : {U'★', U'Ω', U'→'}) {
        Font& chosen = Font::For(character, FontWeight::ExtraBold);
        EXPECT_TRUE(chosen.Has(character)) << int(character);
        if (!face.Has(character)) EXPECT_NE(&chosen, &face) << int(character);
    }
    // Makes sure that at least the star really took the way through a fallback, as the loop skips
    // that check for what the face has.
    EXPECT_FALSE(face.Has(U'★'));
    // A private-use character that no font is expected to have comes back to the game's own face.
    EXPECT_EQ(&Font::For(U'\uE000', FontWeight::ExtraBold), &face);
}

}  // namespace
}  // namespace engine
