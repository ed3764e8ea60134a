/*
 * Runs short drive scripts against small screens built from markup and checks what the steps do
 * and how they fail. A failing step throws, and FailureOf turns that into text: empty for a script
 * that ran through, otherwise the line, the step and the reason. Listeners on the buttons play the
 * game's part.
 */
#include "engine/io/files.h"
#include "harness/engine_test.h"

namespace {

class DriveScriptTest : public EngineTest {
protected:
    // txtHidden starts inactive, so its showing tells a test that a listener ran.
    void SetUp() override {
        Show(R"(<Node name="Form"><Button name="btnOk" text="Very well"/>
                  <Text name="txtHidden" text="Boo" active="false"/><InputField name="name" at="0 200"/></Node>)");
    }

    static std::string FailureOf(std::string_view script) {
        try {
            RunScript(script);
        } catch (const drive::Failure& failure) {
            return failure.what();
        }
        return "";
    }
};

TEST_F(DriveScriptTest, StepsActAsAPlayer) {
    Find("btnOk").GetComponent<Button>()->onClick.Add([] { Find("txtHidden").SetActive(true); });
    // The include names no folder: it is found beside main.drive, whose path RunScript gets as its
    // second argument.
    Files::Write(TestFolder() + "/shared.drive", "tap Form/btnOk\nuntil txtHidden 1\n");
    // The quotes keep both spaces of the name, and neither they nor the backslash and n after them
    // end up in the field.
    RunScript("# A comment\ninclude shared.drive\ntap name\ntype \"Ann  Lee\"\\n\nexpect btnOk Very well",
              TestFolder() + "/main.drive");
    EXPECT_EQ(TextOf("name"), "Ann  Lee");
    const std::string tree = drive::DescribeScreen();
    EXPECT_NE(tree.find("Stage/Form\n  btnOk [button] \"Very well\" at 960 540 size 340x116\n"), tree.npos) << tree;
}

TEST_F(DriveScriptTest, AFailureNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nexpect btnOk No", "script:2: expect btnOk No: it reads \"Very well\""},
        {"tap txtHidden", "script:1: tap txtHidden: Stage/Form/txtHidden is hidden"},
        {"tap orm/btnOk", "script:1: tap orm/btnOk: there is no node"},
        {"gone btnOk 1", "script:1: gone btnOk 1: still shown"},
        {"wait soon", "script:1: wait soon: \"soon\" is not a number"},
        {"dance", "script:1: dance: there is no such step"},
    };
    for (const auto& [script, start] : cases) EXPECT_TRUE(FailureOf(script).starts_with(start)) << FailureOf(script);
}

TEST_F(DriveScriptTest, AStepThatLeavesARawTermOnTheScreenFailsButWhatThePlayerTypedDoesNot) {
    // The typed text has an underscore and a slash, as a term may, yet passes because the player
    // put it into the input field.
    EXPECT_EQ(FailureOf("tap name\ntype ann_lee/2"), "");
    Find("btnOk").GetComponent<Button>()->onClick.Add([] {
        Find("txtHidden").GetComponent<Text>()->SetText("UIShop/title");
        Find("txtHidden").SetActive(true);
    });
    EXPECT_EQ(FailureOf("tap btnOk"),
              "script:1: tap btnOk: a raw term shows: Stage/Form/txtHidden reads \"UIShop/title\"");
    Find("txtHidden").GetComponent<Text>()->SetText("Left: {[NUM]}");
    // A placeholder left unfilled counts as raw too, while the slash of a count such as 1/5 does
    // not.
    EXPECT_TRUE(FailureOf("wait 0.1").starts_with("script:1: wait 0.1: a raw term shows")) << FailureOf("wait 0.1");
    Find("txtHidden").GetComponent<Text>()->SetText("1/5");
    EXPECT_EQ(FailureOf("wait 0.1"), "");
}

// A key without an area reads as raw on its own or inside a sentence; short capitals, counts and multipliers are words.
TEST(DriveSight, AKeyWithoutAnAreaReadsAsRawButCapitalsAndCountsDoNot) {
    // An underscore alone decides nothing: 1_000 and the version text have one and still pass.
    const std::pair<std::string_view, bool> cases[] = {
        {"REST_NAME_2", true},
        {"Kenji opened REST_NAME_2!", true},
        {"Mara needs coins in REST_NAME_2.", true},
        {"Ouvert : l'REST_NAME_2", true},
        {"MSG_BOX_NO", true},
        {"content_invalid_name", true},
        {"UIShop/title", true},
        {"VIP", false},
        {"OK", false},
        {"x2", false},
        {"1500", false},
        {"1_000", false},
        {"Win 3 levels in a row!", false},
        {"LEVEL 12", false},
        {"Café Velmora", false},
        {"2h", false},
        {"Version L_1.5.0(20300004)", false},
    };
    for (const auto& [text, raw] : cases) EXPECT_EQ(drive::LooksUntranslated(text), raw) << text;
}

TEST_F(DriveScriptTest, AnExceptionInAListenerFailsTheStep) {
    ExpectLoggedException("burnt");
    // The throw happens inside the button's listener, so the step has to reach btnOk and then take
    // the exception as its own failure.
    Find("btnOk").GetComponent<Button>()->onClick.Add([] { throw Error("burnt"); });
    EXPECT_TRUE(FailureOf("monkey 30").starts_with("script:1: monkey 30: uncaught exception"));
}

TEST_F(DriveScriptTest, LeaveLooksPastACoverThatOnlyCatchesTapsForTheWayOn) {
    // A guided step: a clear cover over the map that swallows taps, and a hole that goes on.
    Find("Form").SetActive(false);
    Show(R"(<Node name="Map" stretch="all"><Node name="menuMap" at="0 300"><Button name="btnMenu" text="Menu"/></Node>
              <Node name="cover" stretch="all"><Image name="btnBackground" script="Button" stretch="all"/>
                <Button name="hole" text="Here" at="0 -300"/></Node></Node>)");
    Find("hole").GetComponent<Button>()->onClick.Add([] { Find("cover").SetActive(false); });
    EXPECT_EQ(FailureOf("leave"), "");
}

TEST_F(DriveScriptTest, LeaveFailsOnAScreenThatNoBackOrTapLeads) {
    Find("Form").SetActive(false);
    Show(R"(<Node name="Map" stretch="all"><Node name="menuMap" at="0 300"><Button name="btnMenu" text="Menu"/></Node>
              <Node name="cover" stretch="all"><Image name="btnBackground" script="Button" stretch="all"/>
                <Button name="btnClose" text="Close" at="0 -300"/></Node></Node>)");
    // Here btnClose looks like a way out but has no listener, so the cover stays whatever is
    // tapped and the step must give up with a reason.
    EXPECT_TRUE(FailureOf("leave 5").starts_with("script:1: leave 5: neither the map nor a level"))
        << FailureOf("leave");
}

}  // namespace
