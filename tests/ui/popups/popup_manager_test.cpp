/*
 * Runs windows through whole open, settle and close cycles on the shared popup manager, then reads
 * its pool, order counter and analytics name. The fixture opens copies of one window under
 * different key suffixes and hands over callbacks that count shows and hides in its two members. A
 * window must finish popping in before a tap can close it, so a case that closes by tapping
 * settles first.
 */
#include "ui/popups/popup_manager.h"

#include "harness/game_test.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

constexpr const char* kWindow = UIConstants::UIComingSoon;

class PopupManagerTest : public GameTest {
protected:
    // The suffix joins the path to form the pool key, so one template can be open several times;
    // an empty suffix gives the plain path.
    Ref<UIPopWindows> OpenCopy(const std::string& suffix) {
        popups->OpenPopupWindows(kWindow, {}, {}, [this] { ++shown; }, [this] { ++hidden; }, suffix);
        return popups->GetActiveUIPopup(kWindow + suffix);
    }

    Ref<PopupManager> popups = PopupManager::Instance();
    int shown = 0;
    int hidden = 0;
};

TEST_F(PopupManagerTest, AWindowPopsInAndOnlyThenClosesByATapOutside) {
    const Ref<UIPopWindows> window = OpenCopy("");
    EXPECT_EQ(window->uiCanvas->sortingOrder, 2);
    EXPECT_FLOAT_EQ(window->node().LocalScale().x, 0.85f);
    EXPECT_TRUE(Plays("Open_Popup"));
    // The window is still at 0.85 scale here, so the tap must neither close it nor count a hide.
    TapAt({20, 20});
    EXPECT_EQ(shown + hidden, 0);

    Settle();
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(window->node().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(window->btnOutSide->GetComponent<Image>()->Alpha(), 0.7f);
    TapAt({20, 20});
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(window);
    EXPECT_TRUE(popups->uiPopupPool.empty());
}

TEST_F(PopupManagerTest, OpeningAnOpenKeyRaisesThatWindowWithTheNewArguments) {
    const Ref<UIPopWindows> first = OpenCopy("");
    const Ref<UIPopWindows> second = OpenCopy("_2");
    EXPECT_GT(second->orderInLayer, first->orderInLayer);

    // Open hands over no callbacks, and the raised window drops the old ones: OnHide below leaves
    // hidden at 0.
    EXPECT_EQ(PopupManager::Open(kWindow, 7), first);
    EXPECT_GT(first->orderInLayer, second->orderInLayer);
    EXPECT_EQ(first->Args<int>(), 7);
    EXPECT_EQ(first->FindArgs<float>(), nullptr);
    first->OnHide();
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(Plays("Sound_Click_Button"));
}

TEST_F(PopupManagerTest, APooledWindowIsKeptAndWiredOnceForEachShow) {
    const Ref<UIPopWindows> window = OpenCopy("");
    window->m_PoolUI = true;
    // A second wiring on reuse would make the second close add 2, giving 3 instead of 2.
    for (int closes = 1; closes <= 2; ++closes) {
        Settle();
        Tap("btnClose");
        EXPECT_EQ(hidden, closes);
        EXPECT_TRUE(popups->IsNoActivePopup());
        EXPECT_EQ(OpenCopy(""), window);
    }
}

TEST_F(PopupManagerTest, ClearingKeepsPersistentWindowsAndRunsNoCallbacks) {
    OpenCopy("a");
    OpenCopy("b")->IsPersistent = true;
    OpenCopy("c");
    popups->ClearAllPopWindows();
    EXPECT_EQ(popups->uiPopupPool.size(), 1u);
    EXPECT_TRUE(popups->IsActivePopup(kWindow + std::string("b")));
    EXPECT_EQ(hidden, 0);
}

TEST_F(PopupManagerTest, NeitherAnUnknownPathNorAWindowThatClosesAtOnceIsKept) {
    EXPECT_FALSE(PopupManager::Open("Prefabs/UI/Map/UINothing"));
    EXPECT_EQ(PopupManager::popupOrderInLayer, 1);
    // Asked for, so reported, though nothing opened.
    EXPECT_EQ(GameAnalyticManager::currentPopup, "UINothing");

    popups->OpenPopupWindows(kWindow, [](Ref<UIPopWindows> window) { window->OnHide(); });
    EXPECT_TRUE(popups->uiPopupPool.empty());
}

TEST_F(PopupManagerTest, AnalyticsFollowTheWindowOnTopAndThenTheScene) {
    const Ref<UIPopWindows> lower = OpenCopy("_2");
    const Ref<UIPopWindows> upper = PopupManager::Open(UIConstants::UILanguage);
    EXPECT_EQ(GameAnalyticManager::currentPopup, "UILanguage");
    // The name falls back to the window below, with the suffix that is part of its key.
    upper->OnHide();
    EXPECT_EQ(GameAnalyticManager::currentPopup, "UIComingSoon_2");
    lower->OnHide();
    EXPECT_TRUE(GameAnalyticManager::GetListPopupParams().ends_with("S3"));
}

}  // namespace
