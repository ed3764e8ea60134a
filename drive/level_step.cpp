#include "drive/level_step.h"

#include "content/files/service_container.h"
#include "data/config/table_upgrade.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "drive/player.h"
#include "drive/sample.h"
#include "drive/script.h"
#include "foundation/scenes/scene_name.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/ads/tapjoy_controller.h"
#include "shop/purchases/iap_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/rules/upgrade_utils.h"

namespace drive {
namespace {

constexpr float kDownloadSeconds = 120;

void Download(int rest) {
    if (FileService::Instance()->IsRestaurantReadyToPlay(rest)) return;
    auto* downloads = Cores::ServiceContainer::Instance()->NavigationDownloadService();
    const auto ended = std::make_shared<bool>();
    if (downloads->AddRestaurantToQueue(rest, nullptr, nullptr, [ended](bool) { *ended = true; })) {
        (void)RunUntil([&] { return *ended; }, kDownloadSeconds);
    }
    if (!FileService::Instance()->IsRestaurantReadyToPlay(rest)) {
        throw Failure(Format("restaurant {} is not on the device, and could not be downloaded", rest));
    }
}

// Every level has its first tier won before any has its second.
void WinEarlierLevels(int rest, int level, int tier) {
    DataManager::GetDataRes(rest)->SetUnlockState(1);
    for (int other = 1; Gameplay::GameplayDataManager::Instance()->GetGameplayData(rest, other, 1); ++other) {
        const int wonTier = other < level ? tier : tier - 1;
        if (wonTier < 1) break;
        DataManager::SetRestaurantLevels(rest, other);
        DataManager::SetLevelStage(rest, other, wonTier);
    }
}

void GiveUpgrade(int rest, int itemId, int level) {
    DataUpgrade& store = *DataManager::GetDataRes(rest)->dataUpgrade;
    const UpgradeData* row = TableUpgrade::GetUpgradeDataById(rest, itemId, level);
    if (!row || store.GetUpgradeData(itemId).lvl >= level) return;
    store.SetData({.id = itemId, .lvl = level, .eff = 1, .effgp = 1, .claimdv = 1, .forcedv = 1});
    Gameplay::RestaurantUpgradeManager::Instance()->UpgradeItem(rest, row->configName);
    for (const int linked : row->targetIds) GiveUpgrade(rest, linked, level);
}

const Step kLevel("level", "R L T", [](const Arguments& args) {
    EnterLevel(args.Integer(0), args.Integer(1), args.Integer(2));
    // The boot that the jump skips connects the store and the adverts, so that the game can sell and show them.
    IAPManager::Instance()->InitProductPrice();
    IronSourceController::Instance()->DoInit();
    TapjoyController::Instance()->DoInit();
});

}  // namespace

void GiveRecommendedUpgrades(int rest, int level, int tier) {
    for (const UpgradeData* row : UpgradeUtils::GetRequiredUpgrades(rest, level, tier)) {
        GiveUpgrade(rest, row->id, row->level);
    }
}

void EnterLevel(int rest, int level, int tier, Upgrades upgrades) {
    SkipBoot();
    Download(rest);
    if (level > 0 && !Gameplay::GameplayDataManager::Instance()->GetGameplayData(rest, level, tier)) {
        throw Failure(Format("restaurant {} has no level {} with a tier {}", rest, level, tier));
    }
    WinEarlierLevels(rest, level, tier);
    if (upgrades == Upgrades::Recommended) GiveRecommendedUpgrades(rest, level, tier);

    PopupManager::Instance()->ClearAllPopWindows();
    // A player leaves a level's tutorial only through the pause popup, which abandons it; so does a jump.
    if (Gameplay::TutorialManager::HasTutorial()) Gameplay::TutorialManager::Abandon();
    // As the goal window's Play does, so that the map's bar does not stay over the level.
    if (const auto topBar = UITopbarManager::Instance()) topBar->HideTopbarMap();
    // It outlives the others, as only the map closes it.
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIGameWin);
    Scenes::Load(SceneName::SCENE_BLANK);
    RunFrames();
    const auto loaded = std::make_shared<bool>();
    LoadRestaurantManager::Instance()->LoadGameplay(rest, level, tier, nullptr, [loaded] { *loaded = true; }, false);
    if (!RunUntil([&] { return *loaded; })) throw Failure("the level did not load");
    Gameplay::GameplayManager::Instance()->OnStartGameplay(true);
}

}  // namespace drive
