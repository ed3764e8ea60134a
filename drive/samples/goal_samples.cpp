/*
 * Opens the windows seen before a level starts, and the booster tab of the shop. GiveBoosters
 * writes the progress and stock that the goal windows and the tab share, and it runs before they
 * are built. The goal window and the banner use the same level data, kLevel.
 */
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "drive/sample.h"
#include "events/weekly/event_controler.h"
#include "level/booster_shop/booster_controller.h"
#include "level/goal/level_goal_controller.h"
#include "level/goal/ui_goal.h"
#include "shop/store/store_controller.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr char kBoosterTabPath[] = "Prefabs/UI/Store/BoosterTab";
const Gameplay::GameplayDataRow kLevel{.isFinish = 15, .timeLevel = 90, .winScore = 200};

void GiveBoosters() {
    // Opens 14 levels of the first restaurant and stocks two kinds of booster, with 3 and 1, so
    // that different counts are on show.
    DataManager::SetRestaurantLevels(1, 14);
    DataManager::GetDataCurrency()->SetTeflonBooster(3);
    DataManager::GetDataCurrency()->SetMoneyMakerBooster(1);
}

const drive::Sample kLevelGoal(UIConstants::UILevelGoal, [] {
    GiveBoosters();
    PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal)->SetData(kLevel, 7, 2, -1, nullptr);
});

const drive::Sample kEventGoal(UIConstants::UILevelGoalEvent, [] {
    GiveBoosters();
    DataManager::GetDataCurrency()->AddBoosterUnlimit(BOOST_TYPE::FLASH_FRY, 1800, {});
    // The event window is given no data of its own, so the restaurant being played is set before
    // it opens.
    EventControler::currentRestPlay = 1;
    PopupManager::Open(UIConstants::UILevelGoalEvent);
});

const drive::Sample kBanner(UIConstants::UIGoal,
                            [] { PopupManager::Open<UIGoal>(UIConstants::UIGoal)->SetUiNormal(kLevel); });

const drive::Sample kBoosterTab(kBoosterTabPath, [] {
    GiveBoosters();
    const Ref<Node> node = PopupManager::Instance()->LoadInResources(kBoosterTabPath);
    // The tab only asks the shop for its item templates, so the shop never needs to wake.
    const Ref<Node> sleeping = Node::Create("store", node);
    // The node is switched off before the component is added, because adding it to an active node
    // would wake the shop.
    sleeping->SetActive(false);
    const Ref<StoreController> store = sleeping->AddComponent<StoreController>();
    // Both item templates must be set before the tab is given the shop, since it takes them from
    // there to build its items.
    store->boosterItem = Templates::Load("Prefabs/UI/Store/BoosterItem");
    store->boosterItemCommingSoon = Templates::Load("Prefabs/UI/Store/BoosterItemComingSoon");
    const Ref<BoosterController> tab = node->GetComponent<BoosterController>();
    tab->Init(store);
    tab->InitItem();
    // Sales are applied last, as they need the items that InitItem makes.
    tab->UpdateSalesBooster();
});

}  // namespace
