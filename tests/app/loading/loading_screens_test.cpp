/*
 * Steps the loading screens, the waiting indicator, the loading tips and the title scene through
 * simulated time and checks what is shown at chosen moments. Durations are pinned by looking
 * shortly before and shortly after the expected instant, so the runs inside one test add up and
 * neither their lengths nor their order can change alone. The tip lists hold terms while the
 * labels hold translated text, which is why expected lists go through Texts before they are
 * compared with a label.
 */
#include <set>

#include "app/loading/loading_controller.h"
#include "app/loading/loading_tips.h"
#include "app/loading/start_game_main.h"
#include "foundation/scenes/scene_name.h"
#include "harness/game_test.h"
#include "harness/map_test.h"
#include "level/gateway/gameplay_api_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "social/teams/social_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

std::vector<std::string> Texts(const std::vector<std::string>& terms) {
    std::vector<std::string> texts;
    for (const std::string& term : terms) texts.push_back(Terms::Translate(term));
    return texts;
}

bool IndicatorShows() {
    return PopupManager::Instance()->IsActivePopup(UIConstants::UILoadingTime);
}

}  // namespace

TEST_F(GameTest, TheTransitionScreenLetsTheSceneIn0_6sAfterItIsAskedAndGoes0_4sLater) {
    int hidden = 0;
    PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_BLANK, {}, false, true);
    RunFor(1);
    ASSERT_TRUE(LoadingController::Instance());
    EXPECT_EQ(Scenes::ActiveName(), "Plain") << "held until asked";
    EXPECT_TRUE(Contains(Texts(LoadingTips::Transition()), TextOf("txtTips")));

    // The runs after this call bracket both moments. At 0.55 s the old scene is still active, at
    // 0.65 s the new one is, and at 1.1 s the screen is gone, just past 0.6 + 0.4 = 1.0 s. The
    // callback belongs to the end of the screen, not to the change of scene.
    LoadingController::Instance()->AllowActiveScene([&] { ++hidden; });
    RunFor(0.55f);
    EXPECT_EQ(Scenes::ActiveName(), "Plain");
    RunFor(0.1f);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SCENE_BLANK);
    EXPECT_TRUE(LoadingController::Instance());
    RunFor(0.45f);
    EXPECT_FALSE(LoadingController::Instance());
    EXPECT_EQ(hidden, 1);
}

TEST_F(GameTest, TheFadingScreenLetsTheSceneInAtOnceAndFadesOverItBeforeItGoes) {
    int hidden = 0;
    PopupManager::Instance()->CreateLoadingScene2(SceneName::SCENE_BLANK, [&] { ++hidden; }, true);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneName::SCENE_BLANK; }, 2));
    const Ref<CanvasGroup> screen = Find("imgBg").GetComponent<CanvasGroup>();
    EXPECT_GT(screen->alpha, 0.8f);
    // An alpha strictly between 0 and 1 at this point tells a gradual fade from a cut.
    RunFor(0.3f);
    EXPECT_GT(screen->alpha, 0);
    EXPECT_LT(screen->alpha, 1);
    RunFor(0.4f);
    EXPECT_EQ(hidden, 0) << "the screen stays 0.4 s after its fade";
    RunFor(0.45f);
    EXPECT_FALSE(Shows("imgBg"));
    EXPECT_EQ(hidden, 1);
}

TEST_F(GameTest, TheWaitingIndicatorClosesByItselfAndByATapOutsideOnlyWhenAllowed) {
    struct Case {
        bool tapClosing;
        bool closedByTap;
    };
    // Both cases make the same tap half a second before the same check, so only the last argument
    // can explain the difference. Without tap closing the indicator outlives the tap and ends
    // within the 3.5 s run, completing once. With it the tap ends the indicator, and the count
    // must still be 0 after the original 3 s have passed.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.tapClosing);
        int completed = 0;
        UIUtils::ShowLoadIndicator(3, [&] { ++completed; }, {}, {}, true, {}, c.tapClosing);
        Settle();
        ASSERT_TRUE(IndicatorShows());
        TapAt({40, 40});
        RunFor(0.5f);
        EXPECT_EQ(IndicatorShows(), !c.closedByTap);
        RunFor(3);
        EXPECT_FALSE(IndicatorShows());
        EXPECT_EQ(completed, c.closedByTap ? 0 : 1) << "a tap outside is no completion";
    }
}

TEST_F(MapTest, TheWaitingIndicatorHidesTheMapButtonsUnlessItsParametersSayNot) {
    EnterMap();
    RunFor(2);
    for (const bool hideCanvas : {false, true}) {
        SCOPED_TRACE(hideCanvas);
        UIUtils::ShowLoadIndicator(1, {}, {}, {}, hideCanvas);
        RunFor(0.3f);
        EXPECT_EQ(Hud()->IsHideCanvas, hideCanvas);
        // In total 1.8 s have run, which is past the indicator's 1 s, so buttons it had hidden
        // must be back.
        RunFor(1.5f);
        EXPECT_FALSE(Hud()->IsHideCanvas);
    }
}

TEST_F(GameTest, AFirstTimePlayerReadsOnlyTheTipsAboutTheFirstLevel) {
    Show(R"(<Node script="TipLoading"><Text name="txtTip" size="900 100"/></Node>)");
    EXPECT_TRUE(Contains(Texts(LoadingTips::FirstTime()), TextOf("txtTip")));
    EXPECT_EQ(Texts(LoadingTips::FirstTime()), Texts({"LoadingTip/tip_31", "LoadingTip/tip_32", "LoadingTip/tip_33",
                                                      "LoadingTip/tip_34", "LoadingTip/tip_35"}));
    Gameplay::APIManager::Instance()->SetFinishedTutorial(Gameplay::TutorialEvent::None, 1, 1, 1);
    Show(R"(<Node script="TipLoading"><Text name="txtTip" size="900 100"/></Node>)");
    // The first label is still on the stage, so the second one is reached with the suffix #2.
    EXPECT_TRUE(Contains(Texts(LoadingTips::Returning()), TextOf("txtTip#2")));
}

TEST_F(GameTest, EveryTipOfTheListCanBePickedWhateverThePlayerHasReached) {
    ASSERT_FALSE(SocialManager::IsUnlockSocial());
    std::set<std::string> picked;
    // The set drops duplicates, so its size reaches that of the list only if each entry is
    // distinct and is picked at least once. With an even pick among 43 tips, the chance that 2000
    // picks miss a given one is about 4 in 10^21, so a failure means a tip is left out rather than
    // bad luck.
    for (int pick = 0; pick < 2000; ++pick) picked.insert(LoadingTips::Pick(LoadingTips::Returning()));
    EXPECT_EQ(picked.size(), LoadingTips::Returning().size());
}

TEST(LoadingTips, EveryListedTipHasItsTextInBothLanguages) {
    EXPECT_EQ(LoadingTips::Transition().size(), 39u);
    EXPECT_EQ(LoadingTips::Returning().size(), 43u);
    for (const char* term : {"LoadingTip/tip_32", "LoadingTip/tip_35", "LoadingTip/tip_6"}) {
        EXPECT_FALSE(Contains(LoadingTips::Transition(), term)) << term;
    }
    for (const std::string& language : {"English", "French"}) {
        Terms::SetLanguage(language);
        for (const std::string& term : LoadingTips::Returning()) {
            // A translation equal to the term itself counts as a missing text.
            EXPECT_NE(Terms::Translate(term), term) << language;
        }
    }
}

TEST_F(GameTest, TheTitleTakesAPlayOnlyOnceItHasFadedInAndThenOpensTheLoadingScene) {
    Scenes::Load(SceneName::SCENE_START_GAME);
    RunFor(1.5f);
    Tap("objButtonPlay");
    EXPECT_FALSE(Shows("objLoading")) << "before the fade";

    // The wait polls the title's own flag rather than a fixed time, so the second tap comes as
    // soon as a play is accepted.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindComponent<StartGameMain>()->isPlay; }, 8));
    Tap("objButtonPlay");
    RunFor(1);
    EXPECT_TRUE(Shows("objLoading"));
    EXPECT_EQ(TextOf("txtProgress"), "Loading... 40%") << "the title's bar stops at 40%";
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SCENE_START_GAME);
    RunFor(0.6f);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SCENE_DOWNLOAD_DATA);
}
