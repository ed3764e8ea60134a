/*
 * Maps restaurants to the scroller's pages and keeps the game's current restaurant in step with
 * them. A page number is an index into ListIdMap, and the remainder of dividing it by three picks
 * the slot that draws it. A page changes either when the scroller settles, which ends in
 * OnPageSettled, or by a direct jump through SrollToPageWorldMap, which also saves the restaurant
 * for the next start.
 */
#include "app/map/world_map_controller.h"

#include "app/map/scroll_snap_rect.h"
#include "app/map/topbar_map.h"
#include "app/map/world_map_item.h"
#include "data/save/data_utils.h"
#include "events/special/special_event_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "server/login/support_listener.h"
#include "ui/audio/audio_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(WorldMapController, _scrollSnapRect, listItemsComponent);

namespace {

// Three pages in a row never share a slot: pages 3, 4 and 5 use slots 0, 1 and 2, and page 6 takes
// slot 0 over from page 3.
constexpr int kSlotCount = 3;
constexpr char kLatestPlayedKey[] = "latest_played_restaurant";

}  // namespace

void WorldMapController::Init() {
    InitMap();
    APILevelSupport::GetListLevelRecoment();
}

void WorldMapController::InitMap() {
    TOTAL_MAP_PAGE = Count(APIItemMapSupport::ListIdMap);
    // The scroller's own first page is not a choice of restaurant.
    _scrollSnapRect->callbackAfterLerp = nullptr;
    // No page has the number -1, so a page remembered from an earlier InitMap does not count.
    _scrollSnapRect->cachedPage = -1;
    const Vec2 screen = Screen::Size();
    _scrollSnapRect->InitScroll(TOTAL_MAP_PAGE, static_cast<int>(screen.x), static_cast<int>(screen.y));
    _scrollSnapRect->callbackAfterLerp = [this](int page) { OnPageSettled(page); };

    // The flag is false until the map has opened once. That first time the saved restaurant is
    // used, later the one being played, which during a special event is the event's own map.
    if (!APIItemMapSupport::firstTimeOpen) {
        APIItemMapSupport::GetMaxMapPlay();
        OpenOn(DataUtils::GetInt(kLatestPlayedKey, APIItemMapSupport::GetMapToScroll()));
        APIItemMapSupport::firstTimeOpen = true;
    } else if (!SupportListener::Instance()->IsChooseData) {
        using EventSP::SpecialEventManager;
        OpenOn(SpecialEventManager::IsPlaySpecialEvent() ? SpecialEventManager::mapCurrent
                                                         : GameplayManager::CurrentRestaurant);
    }
}

void WorldMapController::OpenOn(int restId) {
    // A saved or event restaurant may not be in the page list; the fallback keeps the map from
    // staying without a page.
    SrollToPageWorldMap(Contains(APIItemMapSupport::ListIdMap, restId) ? restId : APIItemMapSupport::GetMapToScroll());
}

void WorldMapController::OnPageSettled(int page) {
    // `at` throws on a page outside the list, so the scroller's page count must match ListIdMap.
    const int restId = APIItemMapSupport::ListIdMap.at(page);
    // Set before the listeners are called, so they already find the new restaurant as the current
    // one.
    GameplayManager::CurrentRestaurant = restId;
    LoadPrefabMapToItem(page % kSlotCount, restId, false);
    OnCheckShowUITopbar();
    RaiseMapChangeEvent(restId);
}

void WorldMapController::SrollToPageWorldMap(int restId, bool forceReload) {
    const int page = IndexOf(APIItemMapSupport::ListIdMap, restId);
    if (page < 0) return;
    // The slot is filled and moved into place before the scroller turns to its page.
    LoadPrefabMapToItem(page % kSlotCount, restId, forceReload);
    _scrollSnapRect->SetPage(page);
    GameplayManager::CurrentRestaurant = restId;
    DataUtils::SetInt(kLatestPlayedKey, restId);
    OnCheckShowUITopbar();
}

void WorldMapController::LetGo() {
    _scrollSnapRect->callbackAfterLerp = nullptr;
}

void WorldMapController::ScrollNextWorldMap() {
    TurnTo(APIItemMapSupport::GetRestUnlockByIdRest(GameplayManager::CurrentRestaurant), &ScrollSnapRect::NextScreen);
}

void WorldMapController::ScrollPreviousWorldMap() {
    TurnTo(APIItemMapSupport::GetIdPreviousRest(GameplayManager::CurrentRestaurant), &ScrollSnapRect::PreviousScreen);
}

void WorldMapController::TurnTo(int restId, void (ScrollSnapRect::*turnPage)()) {
    // A restaurant that cannot be played yet gives neither a page turn nor a sound.
    if (!APIItemMapSupport::RestCanPlayNow(restId)) return;
    if (APIItemMapSupport::CheckMapLoaded(restId)) {
        (*_scrollSnapRect.*turnPage)();
    } else {
        // A map that was not loaded before is jumped to with a forced reload instead of being
        // scrolled in.
        SrollToPageWorldMap(restId, true);
    }
    AudioManager::Instance()->PlaySoundBtn();
}

void WorldMapController::LoadPrefabMapToItem(int slot, int restId, bool forceReload) {
    if (!IsIndexIn(listItemsComponent, slot)) return;
    listItemsComponent[slot]->Init(restId, forceReload);
    // Slots are reused, so each one has to be moved to the position of the page it now draws.
    _scrollSnapRect->MoveItemPos(slot, IndexOf(APIItemMapSupport::ListIdMap, restId));
}

bool WorldMapController::PlayAnimUnlockRest(int restId, const Action& onFinish) {
    for (const Ref<WorldMapItem>& slot : listItemsComponent) {
        // Only a restaurant held by one of the slots can play its effect.
        if (slot->currentRestaurant == restId) return slot->PlayAnimUnlock(onFinish);
    }
    return false;
}

void WorldMapController::OnCheckShowUITopbar() {
    if (const Ref<TopbarMap> bar = TopbarMap::Instance()) bar->UpdateCoinGemTopbar();
}

void WorldMapController::RaiseMapChangeEvent(int restId) {
    // The map music also depends on a listener: with none, nothing is played here.
    if (onMapChangeEvent.Empty()) return;
    onMapChangeEvent.Raise(restId);
    AudioManager::Instance()->PlayMusicMap();
}
