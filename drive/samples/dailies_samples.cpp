/*
 * Opens the windows of the daily features: the bonus, the lollipop truck, the spin wheel and the
 * happiness tasks. Some need only their path. Others first write the save or the config, or fill
 * the window once it is open.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "drive/sample.h"
#include "events/happiness/happiness_controller.h"
#include "events/happiness/happiness_input_controller.h"
#include "events/happiness/happiness_item.h"
#include "events/happiness/happiness_manager.h"
#include "events/happiness/happiness_timer_controller.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/lollipop/ui_lollipop.h"
#include "events/lollipop/ui_lollipop_capacity.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// A player's first claim: day 1 is today.
const drive::Sample kDailyBonus(UIConstants::UIDailyBonus, [] { PopupManager::Open(UIConstants::UIDailyBonus); });

// A truck of level 2 waiting, which offers its collection for gems.
const drive::Sample kLollipop(UIConstants::UILollipop, [] {
    // The level and the time are both stored before the window opens, so that it finds a truck
    // already waiting.
    APILollipopSupport::SetLevelLollipop(2);
    APILollipopSupport::SetTimeLollipop();
    PopupManager::Open(UIConstants::UILollipop);
});

const drive::Sample kLollipopCapacity(UIConstants::UILollipopCapacity, [] {
    if (const auto window = PopupManager::Open<UILollipopCapacity>(UIConstants::UILollipopCapacity)) {
        window->Fill(14, 15, {});
    }
});

// The café's first spin, with coins to pay for it.
const drive::Sample kSpinWheel(UIConstants::UISpinWheel, [] {
    // Switches the wheel on in the loaded table, whatever the shipped value, and it stays on for
    // the rest of the run.
    GameConfigManager::Instance()->tableGlobal->enableSpinWheel = 1;
    DataManager::SetRestaurantCoins(1, 500, {});
    PopupManager::Open(UIConstants::UISpinWheel);
});

// A first day's list.
const drive::Sample kHappiness(UIConstants::UIHappiness, [] { PopupManager::Open(UIConstants::UIHappiness); });

// Looks a task up by id. The result is a pointer that may be null, and it must be checked before
// use.
const HappinessData* Task(int id) {
    return HappinessManager::Instance()->GetHappinessData(id);
}

// The countdown of the first task, over its list.
const drive::Sample kHappinessTimer(UIConstants::UIHappinessTimer, [] {
    const auto list = PopupManager::Open<HappinessController>(UIConstants::UIHappiness);
    // Calling front on an empty list is undefined, so an empty or unopened list ends the sample
    // here.
    if (!list || list->listHappinessItem.empty()) return;
    if (const auto window = PopupManager::Open<HappinessTimerController>(UIConstants::UIHappinessTimer)) {
        // The timer is set up from a row of the open list, not from a task's data, which is why
        // the list must open first.
        window->Init(list->listHappinessItem.front());
    }
});

const drive::Sample kHappinessInput(UIConstants::UIHappinessInput, [] {
    const HappinessData* task = Task(3);
    // The task is looked up before the window opens, so an unknown id leaves no unfilled window on
    // screen.
    if (!task) return;
    if (const auto window = PopupManager::Open<HappinessInputController>(UIConstants::UIHappinessInput)) {
        window->Init(*task, {});
    }
});

}  // namespace
