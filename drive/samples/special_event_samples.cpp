/*
 * Registers samples for the windows of the special event and of the recipe collection event. Most
 * of them begin with InTheEvents(), which sets the clock to a date inside both events and checks
 * for a running event again. The samples then write progress into the static managers or the save,
 * and open the window after that. EventRestaurant() picks the kitchen for the result and goal
 * windows, so that both work whether or not the event's own kitchen is on the device.
 */
#include "content/files/file_service.h"
#include "data/config/game_config_manager.h"
#include "data/records/data_event_collection.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "drive/sample.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/table_event_collection.h"
#include "events/recipes/ui_collect_event_cl.h"
#include "events/recipes/ui_collect_ingredient.h"
#include "events/recipes/ui_recipes.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "events/special/ui_level_goal.h"
#include "foundation/time/time_utils.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using Gameplay::GameplayManager;

// Inside both events of the shipped tables.
void InTheEvents() {
    // The clock is moved before the check, so that the check meets the new date. The flag is
    // static and may be left over from an earlier check, which is why it is cleared in between.
    TimeUtils::SyncServerTime(DateTime(2027, 1, 10, 12));
    EventCL::EventManager::isCheckHasEvent = false;
    EventCL::EventManager::CheckHasEvent();
}

// The party's own kitchen is downloaded; a device without it shows the windows with the café's levels.
int EventRestaurant() {
    // Restaurant 1 is the answer both when there is no event data and when the event's kitchen
    // isn't ready to play.
    const auto event = EventSP::SpecialEventManager::eventData();
    const bool ready = event && RemoteFileSystem::FileService::Instance()->IsRestaurantReadyToPlay(event->rest_id);
    return ready ? event->rest_id : 1;
}

// Goes through the levels one by one, as play would, so each level up to the last has its card key
// set. WonLevels(2) sets levels 1 and 2 and leaves the event at level 2.
void WonLevels(int levels) {
    InTheEvents();
    for (int level = 1; level <= levels; ++level) {
        EventSP::SpecialEventManager::SetLevel(level);
        EventSP::SpecialEventManager::SetKeyUnlockCard(level);
    }
}

// Sets up a finished level without playing it. The restaurant, level and class are chosen first,
// because the loading and OnSetupLevel() come after them. The totals are written after
// OnSetupLevel(), so that the window finds these numbers whatever the setup does to them.
void ShowEventResult(const char* window, int coins) {
    GameplayManager::CurrentRestaurant = EventRestaurant();
    GameplayManager::CurrentLevel = 2;
    GameplayManager::CurrentClass = 1;
    Gameplay::GameplayDataManager::Instance()->CheckAndLoad(GameplayManager::CurrentRestaurant);
    Gameplay::GameplayDataManager::Instance()->OnSetupLevel();
    GameplayManager::Coin = coins;
    // Tips are fixed at 15 and food makes up the rest, so the two add up to the total: 75 coins
    // are 60 and 15, and 135 are 120 and 15. A total under 15 would make the food part negative.
    GameplayManager::CoinByFood = coins - 15;
    GameplayManager::CoinByTips = 15;
    GameplayManager::ServedCusNumber = GameplayManager::ServedFoodNumber = GameplayManager::LikeNumber = 6;
    EventSP::SpecialEventManager::mapCurrent = 1;
    PopupManager::Open(window);
}

const drive::Sample kSpecialEvent(UIConstants::UISpecialEvent, [] {
    WonLevels(2);
    PopupManager::Open(UIConstants::UISpecialEvent);
});

const drive::Sample kLetter(UIConstants::UILetter, [] {
    WonLevels(10);
    PopupManager::Open(UIConstants::UILetter);
});

const drive::Sample kSpecialGoal(UIConstants::UILevelGoalSpecialEvent, [] {
    InTheEvents();
    // Without the party's kitchen the window counts the café's customers, as it shows the café's level.
    if (const auto event = EventSP::SpecialEventManager::eventData(); event && event->rest_id != EventRestaurant()) {
        // The event is copied before its restaurant is changed, so the object that others may
        // still hold keeps its own rest_id.
        auto stand = std::make_shared<EventSP::EventData>(*event);
        stand->rest_id = EventRestaurant();
        EventSP::SpecialEventManager::SetEventData(stand);
    }
    // Looked up after the event data is replaced, with the same restaurant that the window will
    // find there. The row may be missing, so it is checked together with the window before it is
    // dereferenced.
    const auto row = Gameplay::GameplayDataManager::Instance()->GetGameplayData(EventRestaurant(), 1, 1);
    const auto goal = PopupManager::Open<EventSP::UILevelGoal>(UIConstants::UILevelGoalSpecialEvent);
    if (goal && row) goal->SetData(*row, 1);
});

const drive::Sample kSpecialLose(UIConstants::UIGameLoseSpecial,
                                 [] { ShowEventResult(UIConstants::UIGameLoseSpecial, 75); });

const drive::Sample kSpecialWin(UIConstants::UIGameWinSpecial,
                                [] { ShowEventResult(UIConstants::UIGameWinSpecial, 135); });

const drive::Sample kRecipes(UIConstants::UIRecipes, [] {
    InTheEvents();
    // A reference to the store in the save, so the scores and the claim below are in place when
    // the book opens.
    DataEventCollection& store = *DataManager::GetDataModel().eventCollect;
    store.AddScore(1, 1, 3);
    store.AddScore(1, 2, 6);
    store.SetClaim(1, 2);
    EventCL::EventManager::SetKeyShowPopupOneTime(1);
    if (const auto book = PopupManager::Open<UIRecipes>(UIConstants::UIRecipes)) book->OnClickBtnStart();
});

const drive::Sample kCollectIngredient(UIConstants::UICollectIngredient, [] {
    InTheEvents();
    const auto& rows = GameConfigManager::Instance()->tableCollectEvent->datas;
    const auto notice = PopupManager::Open<UICollectIngredient>(UIConstants::UICollectIngredient);
    // Calling front() on an empty table is undefined, hence the check on the rows before the first
    // one is used.
    if (notice && !rows.empty()) notice->InitData(rows.front().ingredient_datas.front());
});

const drive::Sample kCollectFlight(UIConstants::UICollectEventCL, [] {
    InTheEvents();
    const auto& rows = GameConfigManager::Instance()->tableCollectEvent->datas;
    const auto flight = PopupManager::Open<UICollectEventCL>(UIConstants::UICollectEventCL);
    // The flight takes the ingredient and also the row that it belongs to, so both must come from
    // the same row.
    if (flight && !rows.empty()) flight->InitData(rows.front().ingredient_datas.front(), rows.front());
});

}  // namespace
