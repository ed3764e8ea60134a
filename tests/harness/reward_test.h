#pragma once

#include "app/map/topbar_map.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "harness/game_test.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/top_bar/ui_topbar_manager.h"

/// The game with a top bar for rewards to fly to.
class RewardTest : public GameTest {
protected:
    RewardTest() { UITopbarManager::Instance()->ShowTopbarMap(); }

    static int Gems() { return DataManager::GetDataCurrency()->Gems(); }
    static int TopBarStates() { return Count(UITopbarManager::Instance()->topBarStates); }

    /// Claims the topmost gift box, and waits until it has gone.
    static void ClaimGift() {
        ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
        Settle();
        const Ref<Button> claim = Find("btnClaim").GetComponent<Button>();
        Tap("btnClaim");
        ASSERT_TRUE(RunUntil([&] { return !claim; }));
    }

    /// Closes the offer of gems that a shortfall opens, whichever it is.
    static void CloseTheGemOffer() {
        RunFor(0.5f);
        const auto top = PopupManager::Instance()->TopWindow();
        ASSERT_TRUE(top);
        ASSERT_NE(top->PopupName(), UIConstants::UILollipop);
        ASSERT_NE(top->PopupName(), UIConstants::UIDailyBonus);
        PopupManager::Instance()->DestroyUIPopup(top->PopupName());
    }
};
