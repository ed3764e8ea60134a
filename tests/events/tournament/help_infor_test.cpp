#include "events/tournament/help_infor.h"
#include "harness/game_test.h"
#include "ui/audio/audio_manager.h"

namespace {

// The tournament's and the races' help pages show and hide without a click: the button that opens one plays it.
TEST_F(GameTest, TheEventsHelpPagesShowAndHideWithoutAClick) {
    for (const char* page : {"Prefabs/UI/Event/TournamentHelp", "Prefabs/UI/KitchenRival/RaceHelp"}) {
        SCOPED_TRACE(page);
        Node& root = Show(Format(R"(<Include template="{}" active="true"/>)", page));
        const Ref<UIHelper> help = root.GetComponentInChildren<UIHelper>(true);
        ASSERT_TRUE(help);
        AudioManager::Instance()->StopAllMusic();
        help->Show();
        EXPECT_FALSE(Plays("Sound_Click_Button"));
        RunFor(1.1f);
        Tap(help->btnClose->node());
        EXPECT_FALSE(help->IsActiveSelf());
        EXPECT_FALSE(Plays("Sound_Click_Button"));
        Destroy(root);
        RunFrames(1);
    }
}

}  // namespace
