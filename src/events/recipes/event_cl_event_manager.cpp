/*
 * Picks the running recipe event from the config table, draws the ingredient a level plays for,
 * adds its score on a win and tells what can be claimed. Everything hangs on eventData, which
 * CheckHasEvent sets and which stays null without a running event. Within a level, RandomScore and
 * OnWinEvent share indexIngreCollected, so both speak of the same ingredient until
 * ResetCacheCollected clears it. Scores and claims live in the saved event collection, keyed by
 * event id and ingredient id.
 */
#include "events/recipes/event_cl_event_manager.h"

#include "engine/core/fresh_start.h"
#include "events/special/special_event_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_support.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_event_collection.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/recipes/table_event_collection.h"
#include "events/special/special_event_manager.h"
#include "foundation/time/time_utils.h"
#include "ui/analytics/game_analytic_manager.h"

namespace EventCL {
namespace {

constexpr std::string_view kTimeFormat = "yyyy/MM/dd HH:mm:ss";

DataEventCollection& Store() {
    return *DataManager::GetDataModel().eventCollect;
}

std::string OneTimeKey(int eventId) {
    return "sp" + std::to_string(eventId);
}

bool IsFinalClaimed(const EventData& event) {
    return Store().GetScoreEventDataModel(event.event_id, event.final_ingredient.id).isClaim == 1;
}

const IngredientData* IngredientById(const EventData& event, int id) {
    return FindIf(event.ingredient_datas, [id](const IngredientData& item) { return item.id == id; });
}

// Takes over a fresh copy of the pot, centres it and plays the animation once. Without a skeleton
// or that animation the copy is destroyed and finish runs at once, so the caller is not left
// waiting.
void PlayCook(const std::string& animation, Ref<Node> copy, const Action& finish) {
    copy->SetLocalPosition({0, 0});
    copy->SetLocalScale(1);
    Ref<Skeleton> skeleton = copy->GetComponent<Skeleton>();
    if (!skeleton) skeleton = copy->GetComponentInChildren<Skeleton>(true);
    if (!skeleton || !skeleton->HasAnimation(animation)) {
        Destroy(copy);
        return finish();
    }
    // The handler is added before Play, so the end of the animation cannot be missed. Completions
    // of other animations are ignored by name.
    skeleton->completed.Add(copy, [copy, animation, finish](TrackEntry& done) {
        if (done.Name() != animation) return;
        finish();
        copy->SetActive(false);
    });
    skeleton->Play(animation, false);
    copy->SetActive(true);
}

std::shared_ptr<const TableEventCollection>& HeldTable() {
    static std::shared_ptr<const TableEventCollection> held;
    static const FreshStart::Keep atLaunch{held};
    return held;
}

}  // namespace

bool EventManager::IsUnlock() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->unlockBook);
}

void EventManager::CheckHasEvent() {
    if (std::exchange(isCheckHasEvent, true)) return;
    const auto& table = GameConfigManager::Instance()->tableCollectEvent;
    if (!table || !TimeUtils::useServerTime) return;
    for (const EventData& row : table->datas) {
        // The first running row in table order wins. One full second must be left, the same limit
        // that Draw uses.
        if (GetTimeRemainingByEvent(row) >= 1) {
            eventData = &row;
            // A login loads the tables anew: the event chosen, and the ingredient drawn from it, stay readable.
            HeldTable() = table;
            return;
        }
    }
}

int EventManager::GetTimeRemainingByEvent(const EventData& event) {
    if (!TimeUtils::useServerTime) return 0;
    const auto from = DateTime::TryParseExact(event.time_from, kTimeFormat);
    const auto to = DateTime::TryParseExact(event.time_to, kTimeFormat);
    // A time that does not read counts as an event that is not running.
    if (!from || !to) return 0;
    const DateTime now = TimeUtils::GetStableServerTime();
    if (now < *from) return 0;
    // The fraction is cut off: 90.7 seconds give 90, and 0.5 gives 0, which the callers treat as
    // ended although the end time is not quite reached.
    const double left = (*to - now).TotalSeconds();
    return left > 0 ? static_cast<int>(left) : 0;
}

int EventManager::GetTimeRemainingCurrentEvent() {
    return eventData ? GetTimeRemainingByEvent(*eventData) : 0;
}

bool EventManager::IsShowPopupOneTime(int eventId) {
    return Store().GetInt(OneTimeKey(eventId), 0) == 1;
}

void EventManager::SetKeyShowPopupOneTime(int eventId) {
    Store().SetInt(OneTimeKey(eventId), 1);
}

// Returns the first ingredient in table order that has reached its goal and is unclaimed. An
// unfinished ingredient does not stop the search, since a later one may be ready; it only rules
// out the final dish, which needs every ingredient claimed and itself still unclaimed.
bool EventManager::HasItemToClaim(const IngredientData*& ingredient) {
    ingredient = nullptr;
    if (!eventData) return false;
    bool allClaimed = true;
    for (const IngredientData& item : eventData->ingredient_datas) {
        const ScoreEventDataModel model = Store().GetScoreEventDataModel(eventData->event_id, item.id);
        if (model.score >= item.goal_number && model.isClaim == 0) {
            ingredient = &item;
            return true;
        }
        if (model.isClaim != 1) allClaimed = false;
    }
    return allClaimed && !IsFinalClaimed(*eventData);
}

void EventManager::ClaimReward(int ingredientId) {
    if (eventData) Store().SetClaim(eventData->event_id, ingredientId);
}

// Gives the ingredient at stake, or null when the feature is locked, no event runs or the final
// dish is claimed. The coin goal is tested only when a score is being added, because RandomScore
// asks without a coin count: with a goal of 100, a run of 80 adds nothing and one of 100 does.
const IngredientData* EventManager::Draw(bool isWqt, int scoreWqt, bool adding) {
    if (!IsUnlock() || !eventData || GetTimeRemainingCurrentEvent() < 1) return nullptr;
    if (adding && isWqt && scoreWqt < eventData->goal_add_wqt) return nullptr;
    if (IsFinalClaimed(*eventData)) return nullptr;
    const int count = static_cast<int>(eventData->ingredient_datas.size());
    // Drawn only while the index is -1, so repeated calls agree. The number is an ingredient's id,
    // not its position: a draw of 2 means the row whose id is 2, and the result is null if no row
    // has it. Ids in the table therefore have to run from 1 to the count.
    if (indexIngreCollected == -1 && count > 0) indexIngreCollected = Random::Range(1, count + 1);
    return IngredientById(*eventData, indexIngreCollected);
}

// A party level adds nothing to the book, so nothing is at stake in it either.
const IngredientData* EventManager::RandomScore() {
    if (EventSP::SpecialEventManager::IsPlaySpecialEvent()) return nullptr;
    return Draw(false, 0, false);
}

void EventManager::ResetCacheCollected() {
    indexIngreCollected = -1;
}

void EventManager::OnWinEvent(bool isWqt, int scoreWqt) {
    const IngredientData* ingredient = Draw(isWqt, scoreWqt, true);
    if (!ingredient) {
        // An endless run that fell short collected nothing, so nothing may fly into the book for it.
        if (isWqt) ResetCacheCollected();
        return;
    }
    // The index is kept after the score is added, so GetIndexIngreCollected can still tell what
    // was won. It must be reset before the next level, or that level plays for the same ingredient
    // again.
    Store().AddScore(eventData->event_id, ingredient->id, ingredient->add_score);
    TrackingAddScore(isWqt, ingredient->id, ingredient->add_score);
}

void EventManager::LoadPrefabCook(const EventData& event, Ref<Node> parent, Action onFinish) {
    // Wraps the callback so that every exit below can call it, even when the caller passed none.
    const Action finish = [onFinish] {
        if (onFinish) onFinish();
    };
    // Without the pot the book must still come out from under its dark cover. The loader gives no answer at all for
    // a bundle that its catalogue does not list, so the dish is then cooked without its animation.
    if (!AssetBundleSupport::FindByKey(AssetBundleSupport::ListAtlasModel, "eventcl")) return finish();
    AssetBundleLoader::Instance()->LoadBundleEventCL(
        "eventcl",
        [event, parent, finish](Bundle bundle) {
            if (!bundle) return finish();
            AssetBundleLoader::Instance()->LoadAssetFromBundleAsync<Ref<Node>>(
                bundle, event.prefab_cook, [event, parent, finish](Ref<Node> pot) {
                    if (!pot || !parent) return finish();
                    PlayCook(event.anim_cook, Instantiate(pot, parent), finish);
                });
        },
        finish);
}

void EventManager::TrackingAddScore(bool isWqt, int ingredientId, int score) {
    // Without a current event the id is sent as 0.
    GameAnalyticManager::TrackEvent("AddScoreBook", {{"is_wqt", isWqt ? 1 : 0},
                                                     {"event_id", eventData ? eventData->event_id : 0},
                                                     {"ingre_id", ingredientId},
                                                     {"score", score}});
}

void EventManager::TrackingClaimReward(int eventId, int ingredientId) {
    GameAnalyticManager::TrackEvent("ClaimRewardBook", {{"event_id", eventId}, {"ingre_id", ingredientId}});
}

}  // namespace EventCL
