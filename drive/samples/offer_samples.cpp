/*
 * Opens five offers of packs and boosters. The two starter packs look up their config row first
 * and fill a StarterPackController with it, whereas the failure packs and the booster offer are
 * opened through functions of their own classes. Where a config row is missing, the sample ends
 * without opening a window.
 */
#include "data/config/game_config_manager.h"
#include "data/currency/boost_type.h"
#include "drive/sample.h"
#include "level/play/gameplay_manager.h"
#include "level/play/previous_gameplay_state.h"
#include "shop/dynamic_offers/ui_dynamic_offers_recommended_boost.h"
#include "shop/starter_packs/starter_pack_controller.h"
#include "shop/starter_packs/starter_pack_fail_new.h"
#include "shop/starter_packs/starter_pack_failure.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/starter_packs/table_failure_pack.h"
#include "shop/starter_packs/table_starter_pack.h"
#include "shop/starter_packs/table_starter_pack_super.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

// The second restaurant of the map, whose packs are the first a player meets.
constexpr int kRestaurant = 4;

const drive::Sample kStarterPack(UIConstants::UIStarterPack, [] {
    // The row is looked up and checked before Open, so a restaurant without this pack leaves no
    // unfilled window on the screen.
    const StarterPackItemCfg* row =
        StarterPackManager::Instance()->FindDataForStarterPack(kRestaurant, STARTERPACK_TYPE::BEGINNER_PACK);
    if (!row) return;
    if (const auto window = PopupManager::Open<StarterPackController>(UIConstants::UIStarterPack)) {
        window->Init(*row, POPUP_SHOW_TYPE::AUTO_POP, STARTERPACK_TYPE::BEGINNER_PACK);
    }
});

const drive::Sample kStarterPackNew(UIConstants::UIStarterPackNew, [] {
    // The pack type appears twice, here and in Init, and has to be the same in both, or the window
    // would be told of one type and given the row of another.
    const StarterPackItemCfg* row =
        StarterPackManager::Instance()->FindDataForStarterPack(kRestaurant, STARTERPACK_TYPE::SUPER_WELCOME);
    if (!row) return;
    // This window has the same controller as the beginner pack; the path tells the two apart.
    if (const auto window = PopupManager::Open<StarterPackController>(UIConstants::UIStarterPackNew)) {
        window->Init(*row, POPUP_SHOW_TYPE::CLICK_OPEN, STARTERPACK_TYPE::SUPER_WELCOME);
    }
});

const drive::Sample kStarterPackFail(UIConstants::UIStarterPackFail, [] {
    // Stored before Open, so that the way the level ended is known when the window starts. The
    // value is static and stays set after the sample.
    GameplayManager::PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED;
    StarterPackFailure::Open(kRestaurant, POPUP_SHOW_TYPE::AUTO_POP, {});
});

const drive::Sample kStarterPackFailNew(UIConstants::UIStarterPackFailNew, [] {
    const auto& rows = GameConfigManager::Instance()->tableFailurePack->configs;
    // The second row is the one shown, so at least two are needed; with one row or none, nothing
    // opens.
    if (rows.size() > 1) StarterPackFailNew::Open(rows[1], POPUP_SHOW_TYPE::CLICK_OPEN, {});
});

// The paid pack of the booster that counters a burnt dish, as the lose screen offers it after the free gift and the
// video one.
const drive::Sample kBoosterOffer(UIConstants::UIDynamicOffersRecommendedBoost, [] {
    UIDynamicOffersRecommendedBoost::ShowPopup({BOOST_TYPE::TEFLON}, false, false);
});

}  // namespace
