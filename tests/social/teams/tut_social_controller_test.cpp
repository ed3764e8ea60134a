#include "support/game_test.h"

namespace {

// The team window's one-time tip on the team page points at its tab and leaves the page's buttons in sight.
TEST_F(GameTest, TheMyTeamTipLeavesThePagesButtonsInSight) {
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        Terms::SetLanguage(language);
        const Ref<Node> window = drive::Open("Prefabs/UI/Map/social/UISocial");
        ASSERT_TRUE(window);
        RunFor(0.9f);
        window->FindDeep("MyTeamPage")->SetActive(true);
        window->FindDeep("tutMyTeam")->SetActive(true);
        RunFrames(2);
        const Rect tip = window->FindDeep("tutMyTeam")->WorldRect();
        for (const char* button : {"btnAbout", "btnTopTeam"}) {
            EXPECT_TRUE(tip.Intersection(window->FindDeep(button)->WorldRect()).IsEmpty())
                << "the tip covers " << button;
        }
        if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/my_team_tip_{}.png", folder, language));
        Destroy(*window);
        RunFrames(2);
    }
}

}  // namespace
