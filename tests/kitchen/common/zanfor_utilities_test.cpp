/*
 * Checks the helpers that compare a level with the one being played, gather touch areas from an
 * item's nodes, and read short texts. Inputs are static level fields, small node trees built from
 * markup, and the clipboard.
 */
#include "kitchen/common/zanfor_utilities.h"

#include "foundation/utilities/device.h"
#include "harness/game_test.h"
#include "level/play/gameplay_manager.h"

namespace {

using LevelHelpersTest = GameTest;

// The class decides first: against level 5 of class 2, level 50 of class 1 counts as lower and
// level 1 of class 3 as bigger.
TEST_F(LevelHelpersTest, TheTierCountsBeforeTheLevel) {
    Gameplay::GameplayManager::CurrentLevel = 5;
    Gameplay::GameplayManager::CurrentClass = 2;
    EXPECT_TRUE(ZanforUtilities::IsLowerOrEqualsCurrentLevel(50, 1));
    EXPECT_FALSE(ZanforUtilities::IsLowerOrEqualsCurrentLevel(6, 2));
    EXPECT_TRUE(ZanforUtilities::IsBiggerOrEqualsCurrentLevel(1, 3));
}

// "Size" is no position, so three remain; the second has no area, which ends the reading before
// the third one's.
TEST_F(LevelHelpersTest, TouchAreasAreReadUpToTheFirstPositionWithout) {
    Node& item = Show(R"(<Node>
        <Node name="Size"/>
        <Node at="10 0"><Include template="Gameplay/TouchGo" size="30 40"/></Node>
        <Node at="20 0"/>
        <Node at="30 0"><Include template="Gameplay/TouchGo"/></Node></Node>)");
    EXPECT_EQ(Count(ZanforUtilities::GetRectTransformDatas(item)), 3);
    const auto areas = ZanforUtilities::GetTouchAreas(item);
    ASSERT_EQ(Count(areas), 1);
    EXPECT_EQ(areas[0].size.y, 40);
}

TEST_F(LevelHelpersTest, DevelopersTextsAreRead) {
    EXPECT_EQ(ZanforUtilities::CreateVersionText("1/1/2020v41"), "12/6/2024v42");
    EXPECT_EQ(ZanforUtilities::CreateVersionText("junk"), "12/6/2024v0");
    EXPECT_EQ(ZanforUtilities::ReadFileVersionRaw(R"({"fileVersion": "a", "b": 1})"), R"(fileVersion": "a")");
    // Type decides how a value is stored, not its JSON form: the text "7" becomes an int, the
    // number 8 a string.
    Vostrel::Utilities::SetClipboard(R"([{"Type": 2, "Key": "n", "Value": "7"}, {"Type": 1, "Key": "s", "Value": 8}])");
    ZanforUtilities::RestorePref();
    EXPECT_EQ(Prefs::GetInt("n"), 7);
    EXPECT_EQ(Prefs::GetString("s"), "8");
}

}  // namespace
