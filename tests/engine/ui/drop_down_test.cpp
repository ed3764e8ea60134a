/*
 * Opens a drop-down, picks an option by tap, closes it by a tap elsewhere, and checks which
 * changes its listener hears.
 */
#include "engine/ui/drop_down.h"

#include "harness/engine_test.h"

namespace {

using DropDownTest = EngineTest;

TEST_F(DropDownTest, ChoosesByTapsAndATapAroundClosesItUnchanged) {
    Node& stage = Show(R"(<DropDown name="ddReason" at="0 200" options="Common/yes Common/no Common/ok"/>)");
    const Ref<DropDown> choice = Find("ddReason").GetComponent<DropDown>();
    std::vector<int> heard;
    choice->onValueChanged.Add(&stage, [&](int value) { heard.push_back(value); });

    Tap("ddReason");
    RunFrames(1);
    ASSERT_TRUE(choice->IsExpanded());
    // Options are numbered from zero, so "option2" is the third, Common/ok.
    Tap("option2");
    RunFrames(1);
    EXPECT_FALSE(choice->IsExpanded());
    EXPECT_EQ(choice->GetValue(), 2);
    EXPECT_EQ(choice->caption->Term(), "Common/ok");

    Tap("ddReason");
    RunFrames(1);
    TapAt({100, 100});
    RunFrames(1);
    EXPECT_FALSE(choice->IsExpanded());
    EXPECT_EQ(choice->GetValue(), 2);
    EXPECT_EQ(heard, std::vector<int>{2});

    // 9 is clamped to 2, the value already set, so the listener hears nothing. The last line
    // checks this along with the silent change to 0.
    choice->SetValue(9);
    EXPECT_EQ(choice->GetValue(), 2) << "out of range is clamped";
    choice->SetValueWithoutNotify(0);
    EXPECT_EQ(heard, std::vector<int>{2});
}

}  // namespace
