/*
 * Loads the running tournaments, caches the player's record in each, and carries reward claims
 * through to a booked reward. GetCurrentEvent fills the event list, after which the records are
 * fetched one by one; the plain questions about time, score and restaurant are then answered from
 * these caches. A claim is first written to a saved note and then sent, and the answer books the
 * note, drops it or leaves it for a later fetch to settle. All state is static, and
 * FetchNewDataEvent empties it, so a pointer into a cache must not be held across a request.
 */
#include "events/tournament/event_ct_api_manager.h"

#include "data/rewards/claim_ids.h"

#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "events/tournament/event_count_type.h"
#include "events/tournament/event_ct_controller.h"
#include "events/tournament/tournament_requests.h"
#include "events/weekly/reward_event_item.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/notifications/device_notification.h"
#include "ui/popups/popup_manager.h"

namespace EventCT {
namespace {

// Null stands for three things alike: no reply, a reply of another type, and a reply that reports
// failure. The claim methods, which must tell a refusal from the rest, look at the reply itself as
// well.
template <class Result>
std::shared_ptr<Result> Succeeded(const std::shared_ptr<APIResultBase>& reply) {
    auto result = std::dynamic_pointer_cast<Result>(reply);
    return result && result->IsSucessRequest() ? result : nullptr;
}

// The pointer leads into dicUserInfor and is invalid once that map is cleared, so use it at once
// and look it up again in a later callback.
const ModelSetGetUserRest* CachedRecord(int eventId) {
    const auto found = APIManager::dicUserInfor.find(eventId);
    return found == APIManager::dicUserInfor.end() ? nullptr : &found->second;
}

struct CountKind {
    EventCountType type;
    const char* icon;
};

// Both the icon and the count name come from this table. A `count_by` without a row here gives an
// empty string for each, so a new EventCountType needs its own row.
constexpr CountKind kKinds[] = {
    {EventCountType::Like, "like"},
    {EventCountType::Dish, "disk_icon"},
    {EventCountType::Coin, "img_coin_small"},
    {EventCountType::ComboMax, "combo_max"},
    {EventCountType::Customer, "customer_icon"},
    {EventCountType::Drink, "drink"},
    {EventCountType::Star, "star"},
    {EventCountType::Tip, "tip"},
    {EventCountType::Combo, "combo_coin"},
    {EventCountType::LevelNoBurn, "NoBurnt"},
    {EventCountType::LevelNoTrash, "NoTrash"},
    {EventCountType::LevelNoCusLeave, "NoCusLeaves"},
};

const CountKind* KindOf(int countBy) {
    for (const CountKind& kind : kKinds) {
        if (static_cast<int>(kind.type) == countBy) return &kind;
    }
    return nullptr;
}

}  // namespace

bool APIManager::IsUnlockEventCT() {
    return GameUtils::IsFeatureUnlocked(MapView::Settings().unlockEventCT);
}

bool APIManager::CheckHasEventNow() {
    return eventModel && !eventModel->empty();
}

bool APIManager::IsUnLockAndHasEvent() {
    return IsUnlockEventCT() && eventModel.has_value();
}

const ModelEvent* APIManager::GetEventModelByEventId(int eventId) {
    if (!eventModel) return nullptr;
    return FindIf(*eventModel, [eventId](const ModelEvent& event) { return event.id == eventId; });
}

// An event missing from the list, an end time that cannot be parsed and an end that has passed all
// give 0, so callers treat the three as over. An end 90 seconds ago would be -90 and is raised to
// 0.
int APIManager::GetTimeRemainingEvent(int eventId) {
    const ModelEvent* event = GetEventModelByEventId(eventId);
    if (!event) return 0;
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(event->time_to, end)) return 0;
    return std::max(0, (end - TimeUtils::GetStableServerTime()).WholeSeconds());
}

int APIManager::GetScorePlayerByEventId(int eventId) {
    const ModelSetGetUserRest* record = CachedRecord(eventId);
    return record ? record->score : 0;
}

int APIManager::GetRestPlayByEventId(int eventId) {
    const ModelSetGetUserRest* record = CachedRecord(eventId);
    return record ? record->rest_id : 0;
}

// The -1 for an unknown event is tested by CanJoinEventLeader; without that test every score from
// 0 up would count as having reached the target.
int APIManager::GetScoreTargetByEventId(int eventId) {
    const ModelEvent* event = GetEventModelByEventId(eventId);
    return event ? event->join_require : -1;
}

// Tells whether the board is open to the player rather than whether a reward is waiting. With a
// loaded list, a missing record also gives true, and CanJoinEventLeader then takes its yes path
// without a request.
bool APIManager::CheckClaimReward(int eventId) {
    if (!eventModel) return false;
    const ModelSetGetUserRest* record = CachedRecord(eventId);
    return !record || record->unlocked == 1;
}

// A loaded list without a match gives a default model, not an empty optional, so callers must look
// at the ids as well. A match needs time left and the restaurant held in lastRestPlay.
std::optional<ModelRestPlayEvent> APIManager::CheckHasRestPlayInEvent() {
    if (!eventModel) return std::nullopt;
    for (const ModelEvent& event : *eventModel) {
        const ModelSetGetUserRest* record = CachedRecord(event.id);
        if (record && record->rest_id == lastRestPlay && GetTimeRemainingEvent(event.id) > 0) {
            return ModelRestPlayEvent{event.id, record->rest_id};
        }
    }
    return ModelRestPlayEvent{};
}

// Only the first tournament of the list is considered, and one of the two callbacks is chosen
// before the method returns. `showPopup` needs time left, a cached record and that record's
// restaurant being the one in play.
void APIManager::CheckHasEventRuning(const Action& dontShowPopup, const Callback<int>& showPopup) {
    if (CheckHasEventNow()) {
        const ModelEvent& first = eventModel->front();
        const ModelSetGetUserRest* record = CachedRecord(first.id);
        if (GetTimeRemainingEvent(first.id) > 0 && record &&
            record->rest_id == Gameplay::GameplayManager::CurrentRestaurant) {
            if (showPopup) showPopup(first.count_by);
            return;
        }
    }
    if (dontShowPopup) dontShowPopup();
}

// An id of -1 asks about all tournaments together. The calls to GetUserInforByEventId request
// records that are not cached, but the answer does not wait for them: a record still on its way
// counts as no for now. The loop therefore goes on after a hit, so that each missing record is
// asked for.
bool APIManager::IsInChampion(int eventId) {
    if (eventId != -1) {
        GetUserInforByEventId(eventId, {});
        const ModelSetGetUserRest* record = CachedRecord(eventId);
        return record && record->is_champions == 1;
    }
    bool any = false;
    if (!eventModel) return false;
    for (const ModelEvent& event : *eventModel) {
        GetUserInforByEventId(event.id, {});
        const ModelSetGetUserRest* record = CachedRecord(event.id);
        any = any || (record && record->is_champions == 1);
    }
    return any;
}

int APIManager::GetOldScoreEventId(int eventId) {
    const auto* old = FindIf(listOldScore, [eventId](const ModelOldScore& entry) { return entry.event_id == eventId; });
    return old ? old->score : 0;
}

// Updates the entry in place if there is one, so an event has a single old score and
// GetOldScoreEventId finds the latest.
void APIManager::SetOldScoreEvent(int eventId, int score) {
    auto* old = FindIf(listOldScore, [eventId](const ModelOldScore& entry) { return entry.event_id == eventId; });
    if (old) {
        old->score = score;
    } else {
        listOldScore.push_back({eventId, score});
    }
}

bool APIManager::HasKeyShowEventIntro(int eventId) {
    return DataUtils::GetInt(Format("{}{}", keyShowIntro, eventId)) == 1;
}

void APIManager::SetKeyShowIntro(int eventId) {
    DataUtils::SetInt(Format("{}{}", keyShowIntro, eventId), 1);
}

std::string APIManager::GetNameIconEvent(int countBy) {
    const CountKind* kind = KindOf(countBy);
    return kind ? kind->icon : "";
}

std::string APIManager::GetCountName(int countBy) {
    const CountKind* kind = KindOf(countBy);
    return kind ? std::string(EnumName(kind->type)) : "";
}

GameRewards APIManager::ParseRewards(const std::string& text) {
    return GameRewards{RewardEventItem::ParseListReward(text)};
}

void APIManager::ShowPopupPlayToUnLock(const Action& chooseOkCallBack) {
    const auto& gate = MapView::Settings().unlockEventCT;
    // With no gate configured, the message falls back to level 0 and restaurant 1.
    const I18nParams params = {{"LEVEL", gate ? gate->NumLevel : 0},
                               {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate ? gate->RestID : 1)}};
    UIUtils::ShowMsgBox({.title = "event_ct_unlock_title",
                         .message = "event_ct_unlock_content",
                         .yesText = "event_ct_unlock_button",
                         .titleI18n_params = {},
                         .msgI18n_params = params,
                         .chooseYes = chooseOkCallBack});
}

void APIManager::GetCurrentEvent(const Action& onLoaded, const Action& onloadFail, bool forceSet) {
    // An empty list does not count as loaded here, so while no tournament runs each call asks the
    // server again.
    if (!forceSet && CheckHasEventNow()) {
        if (onLoaded) onLoaded();
        // The list may have been loaded while the feature was still locked, and then no records
        // were fetched. The first call after the unlock makes up for that; setting the flag keeps
        // later calls from starting the chain again.
        if (!isLastFetchUnLockState && IsUnlockEventCT()) {
            isLastFetchUnLockState = true;
            GetListUserInfor(false, false);
        }
        return;
    }
    isLastFetchUnLockState = IsUnlockEventCT();
    APIHandler::SendPost(
        APIGetCurrent(),
        [onLoaded, onloadFail, forceSet](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = Succeeded<APIGetCurrentResult>(reply);
            if (!result) {
                if (onloadFail) onloadFail();
                return;
            }
            eventModel = result->modelEvent;
            numEventActive = static_cast<int>(eventModel->size());
            // The counter is an index into the list just replaced, so it restarts together with
            // it, and the old records go too. `onLoaded` runs before the new records are requested
            // and cannot count on finding them.
            countRequestUserInfor = 0;
            dicUserInfor.clear();
            if (onLoaded) onLoaded();
            if (isLastFetchUnLockState) GetListUserInfor(forceSet, false);
        },
        [onloadFail](int64_t, const std::string&) {
            if (onloadFail) onloadFail();
        });
}

// Fetches the records one after another, with countRequestUserInfor as the index of the next
// event. The callback raises it and calls this method again: three events use 0, 1 and 2, and the
// call that finds 3 ends the chain. Records already cached are answered at once, so the chain
// passes over them without a request.
void APIManager::GetListUserInfor(bool forceSet, bool forceRequest) {
    if (!eventModel || countRequestUserInfor >= numEventActive ||
        countRequestUserInfor >= static_cast<int>(eventModel->size())) {
        return;
    }
    const int eventId = (*eventModel)[countRequestUserInfor].id;
    GetUserInforByEventId(
        eventId,
        [forceSet, forceRequest](const ModelSetGetUserRest&) {
            ++countRequestUserInfor;
            GetListUserInfor(forceSet, forceRequest);
        },
        forceSet, forceRequest);
}

// `onFinish` runs only with a record in hand: at once from the cache, or after a successful reply.
// Without an event list, or after a failed reply, it is not called, so a caller cannot rely on it
// to end a wait. `forceRequest` passes the cache by, while `forceSet` only goes along with the
// request.
void APIManager::GetUserInforByEventId(int eventId, const Callback<const ModelSetGetUserRest&>& onFinish, bool forceSet,
                                       bool forceRequest) {
    if (const ModelSetGetUserRest* record = CachedRecord(eventId); record && !forceRequest) {
        if (onFinish) onFinish(*record);
        return;
    }
    if (!eventModel) return;
    APIHandler::SendPost(APISetGetUserRest(eventId, DataManager::GetNewestResId(), forceSet),
                         [eventId, onFinish](const std::shared_ptr<APIResultBase>& reply) {
                             const auto result = Succeeded<APISetGetUserRestResult>(reply);
                             if (!result || !result->model) return;
                             ModelSetGetUserRest record = *result->model;
                             // An unlocked record shows that a join claim was granted, perhaps one
                             // whose answer never arrived, so its note is settled here. Once the
                             // note is gone, further fetches of the same record book nothing.
                             if (record.unlocked == 1) BookJoinClaim(eventId, record.claim_id);
                             // For champions the champion restaurant replaces the ordinary one
                             // before caching, so GetRestPlayByEventId and the checks against the
                             // restaurant in play use it without knowing the difference.
                             if (record.is_champions == 1) record.rest_id = record.champion_rest;
                             dicUserInfor[eventId] = record;
                             if (onFinish) onFinish(dicUserInfor[eventId]);
                         });
}

void APIManager::GetEventInfor(int eventId, const Callback<const ModelEvent&>& onFinish) {
    APIHandler::SendPost(APIGetEventInfor(eventId), [onFinish](const std::shared_ptr<APIResultBase>& reply) {
        const auto result = Succeeded<APIGetEventInforResult>(reply);
        if (result && onFinish) onFinish(result->modelEvent);
    });
}

// Needs NoteJoinClaim to have run, since the claim id sent is read from that note. Nothing is
// booked on this path: `onFinish` is where the caller calls BookJoinClaim.
void APIManager::SetClaimUnlock(int eventId, const Action& onFinish, const Action& onFail) {
    if (!eventModel) {
        if (onFail) onFail();
        return;
    }
    APIHandler::SendPost(
        APISetClaimUnlock(eventId, JoinClaimId(eventId)),
        [eventId, onFinish, onFail](const std::shared_ptr<APIResultBase>& reply) {
            if (!Succeeded<APISetClaimUnlockResult>(reply)) {
                // A refusal ends the note: the unlocked record that a later fetch finds is another device's claim.
                // One that names one of the note's own sends as the grant answers a send whose yes was lost.
                const bool refused = reply && !reply->IsSucessRequest();
                const std::string granted = refused ? GrantedClaim(*reply) : std::string();
                // Without a clear refusal the first test already fails, DropJoinClaim is not
                // called and the note stays for a later fetch. Only a refusal that turns out to be
                // this device's own grant falls through to the success steps below.
                if (!refused || !DropJoinClaim(eventId, granted)) {
                    if (onFail) onFail();
                    return;
                }
            }
            // Marks the cached record too, so CheckClaimReward opens the board at once instead of
            // after the next fetch.
            if (const auto found = dicUserInfor.find(eventId); found != dicUserInfor.end()) found->second.unlocked = 1;
            if (onFinish) onFinish();
        },
        [onFail](int64_t, const std::string&) {
            // No answer leaves the claim undecided, so the note is kept; a later record with
            // `unlocked` set can still book it.
            if (onFail) onFail();
        });
}

void APIManager::CanJoinEventLeader(int eventId, const Action& onYes, const Action& onNo, const Action& onClaim) {
    if (CheckClaimReward(eventId)) {
        if (onYes) onYes();
        return;
    }
    GetUserInforByEventId(eventId, [eventId, onNo, onClaim](const ModelSetGetUserRest& record) {
        const int target = GetScoreTargetByEventId(eventId);
        // With a target of 100, a score of 80 leads to `onNo` and a score of 100 to `onClaim`. An
        // unknown event has the target -1 and leads to `onNo`.
        const Action& next = target == -1 || record.score < target ? onNo : onClaim;
        if (next) next();
    });
}

void APIManager::GetDataLeaderBoard(int eventId, const Callback<const std::vector<ModelRanking>&>& onfinish,
                                    const Action& onFail) {
    APIHandler::SendPost(
        APIGetLeaderBoard(eventId),
        [eventId, onfinish](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = Succeeded<APIGetLeaderBoardResult>(reply);
            if (!result) return;
            dicRanking[eventId] = result->listRanking;
            if (onfinish) onfinish(dicRanking[eventId]);
        },
        [eventId, onfinish, onFail](int64_t, const std::string&) {
            // When the request fails, the last ranking received for this event is shown instead.
            // An empty one is treated as none, and `onFail` runs.
            const auto cached = dicRanking.find(eventId);
            if (cached != dicRanking.end() && !cached->second.empty()) {
                if (onfinish) onfinish(cached->second);
            } else if (onFail) {
                onFail();
            }
        });
}

void APIManager::GetDataLeaderBoardChampion(int eventId, int page,
                                            const Callback<const std::vector<ModelRanking>&>& onfinish,
                                            const Action& onFail) {
    APIHandler::SendPost(
        APIGetLeaderBoardChampion(eventId, page),
        [onfinish](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = Succeeded<APIGetLeaderBoardChampionResult>(reply);
            if (result && onfinish) onfinish(result->listRanking);
        },
        [onFail](int64_t, const std::string&) {
            if (onFail) onFail();
        });
}

void APIManager::GetLeaderChampionMe(int eventId, const Callback<const ModelRanking&>& onFinish, const Action& onFail) {
    APIHandler::SendPost(APIGetLeaderBoardChampionMe(eventId),
                         [onFinish, onFail](const std::shared_ptr<APIResultBase>& reply) {
                             const auto result = Succeeded<APIGetLeaderBoardChampionMeResult>(reply);
                             if (!result) return;
                             const ModelRanking& me = result->meRankingData;
                             // Rank and score both at 0 mean that the player has no place on the
                             // board, which is reported through `onFail`. Rank 0 with a score of
                             // 40 still counts as an entry.
                             if (me.rank != 0 || me.score != 0) {
                                 if (onFinish) onFinish(me);
                             } else if (onFail) {
                                 onFail();
                             }
                         });
}

void APIManager::GetRewardEvent(int eventId, const Callback<const std::vector<ModelReward>&>& onfinish,
                                const Action& onFail) {
    // The rewards of a tournament are requested once and then served from dicReward until
    // FetchNewDataEvent clears it.
    if (const auto cached = dicReward.find(eventId); cached != dicReward.end()) {
        if (onfinish) onfinish(cached->second);
        return;
    }
    APIHandler::SendPost(
        APIGetReward(eventId),
        [eventId, onfinish](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = Succeeded<APIGetRewardResult>(reply);
            if (!result) return;
            dicReward[eventId] = result->listEventReward;
            if (onfinish) onfinish(dicReward[eventId]);
        },
        [onFail](int64_t, const std::string&) {
            if (onFail) onFail();
        });
}

void APIManager::GetRewardEndEvent(const Callback<const std::vector<int>&>& onFinish) {
    if (!IsUnlockEventCT()) return;
    // Rewards still waiting in the list are handed out again without a request, so a new one goes
    // out only after they have been claimed or cleared.
    if (!listEventReward.empty()) {
        if (onFinish) onFinish(listEventReward);
        return;
    }
    APIHandler::SendPost(APIGetRewardEvent(), [onFinish](const std::shared_ptr<APIResultBase>& reply) {
        const auto result = Succeeded<APIGetRewardEventResult>(reply);
        if (!result) return;
        listEventReward = result->listEventId;
        // Comes before the check for an empty list: when nothing is due any more, notes of claims
        // that were granted without an answer still have to be settled.
        BookClaimsAnsweredElsewhere(listEventReward, result->grantedClaims);
        if (listEventReward.empty()) return;
        // Asks for the first event's record anew, past the cached one. `onFinish` on the next line
        // does not wait for that reply.
        GetUserInforByEventId(listEventReward.front(), {}, false, true);
        if (onFinish) onFinish(listEventReward);
    });
}

// Needs a note from NoteClaim, which supplies the claim id. The two failures differ: `onFail`
// means no answer, and the event stays listed with its note; `onFail2` means a reply without a
// grant for this device, and the event leaves the list. After a yes the reward is not booked here,
// so the note remains until BookClaim or a later fetch settles it.
void APIManager::SetClaimRewardEndEvent(int eventId, const Action& onFinish, const Action& onFail,
                                        const Action& onFail2) {
    APIHandler::SendPost(
        APIClaimRewardEvent(eventId, ClaimId(eventId)),
        [eventId, onFinish, onFail2](const std::shared_ptr<APIResultBase>& reply) {
            if (!Succeeded<APIClaimRewardEventResult>(reply)) {
                // Refused, so not paid here: without its note, the fetch that no longer lists the reward as due
                // books nothing that another device of the account took. A refusal that names one of the note's own
                // sends as the grant answers a send whose yes was lost: it is this device's yes.
                const bool refused = reply && !reply->IsSucessRequest();
                const std::string granted = refused ? GrantedClaim(*reply) : std::string();
                if (!refused || !DropClaim(eventId, granted)) {
                    // Nor is it due here any more, or the map would open its board again for a claim that cannot be
                    // made; the next fetch lists it again if the server still holds it.
                    std::erase(listEventReward, eventId);
                    if (onFail2) onFail2();
                    return;
                }
            }
            // Reached by a plain yes and by a refusal that named one of this device's own sends;
            // in both cases the reward is no longer due.
            std::erase(listEventReward, eventId);
            if (onFinish) onFinish();
        },
        [onFail](int64_t, const std::string&) {
            if (onFail) onFail();
        });
}

void APIManager::FetchNewDataEvent() {
    Log::Error("FetchNewDataEvent");
    // Everything tied to the old tournaments goes before the new request, so until the reply comes
    // CheckHasEventNow is false and scores read as 0. The saved claim notes are not touched, as
    // they must outlive the caches.
    listOldScore.clear();
    dicRanking.clear();
    dicReward.clear();
    dicUserInfor.clear();
    listEventReward.clear();
    currentEventId = lastRestPlay = -1;
    numEventActive = countRequestUserInfor = 0;
    eventModel.reset();
    GetCurrentEvent(
        [] {
            const Ref<EventCTController> row = EventCTController::Instance();
            if (!row) return;
            row->HideAllButton();
            row->CreatListBtn();
            // The buttons are rebuilt in any case, but while a gift box is showing the windows
            // under it are left alone. Otherwise the board and the quest window, which still show
            // the old events, are closed.
            if (UIUtils::AnyGiftBoxActive()) return;
            PopupManager::Instance()->DestroyUIPopup(UIConstants::UILeaderEventCT);
            PopupManager::Instance()->DestroyUIPopup(UIConstants::UIQuestEventCT);
            if (const auto hud = MapHudView::Instance()) hud->ShowCanvas();
        },
        {}, true);
}

namespace {

// The result is an object in every case: missing, unreadable or wrongly shaped text gives an empty
// one, so callers can look up an event without checking the shape first.
Json ReadNotes(const char* key) {
    try {
        Json notes = Json::Parse(DataUtils::GetString(key, "{}"));
        if (notes.IsObject()) return notes;
    } catch (const JsonError& error) {
        DataUtils::LogException("EventCT::ReadNotes", error);
    }
    return Json::MakeObject();
}

}  // namespace

namespace {

// A note written over another marks a claim sent again after one that was never answered, which may have been granted;
// it keeps the claim ids of every send, so that the server's word on which send it granted settles the note.
void WriteNote(const char* key, int eventId, const std::string& rewardText, const std::string& changeType) {
    Json notes = ReadNotes(key);
    const std::string id = Strings::ToString(eventId);
    // Copied before the entry is replaced below, because the earlier claim ids have to be carried
    // into the new note.
    const Json earlier = notes[id];
    Json note = Json::MakeObject();
    note["reward"] = rewardText;
    note["change_type"] = changeType;
    // A first send has no earlier note and gets no mark. A second send finds one and is marked,
    // which DropRefusedNote later uses to tell a plain refusal from one that may answer the first
    // send.
    if (earlier.IsObject()) note["resent"] = 1;
    ClaimIds::Keep(note, earlier.IsObject() ? earlier : Json::MakeObject(), ClaimIds::New());
    notes[id] = std::move(note);
    DataUtils::SetString(key, notes.Write());
}

// The newest id is the one that goes out with the request, so the note must be written before this
// is called.
std::string NoteClaimId(const char* key, int eventId) {
    return ClaimIds::Latest(ReadNotes(key)[Strings::ToString(eventId)]);
}

void DropNote(const char* key, int eventId) {
    Json notes = ReadNotes(key);
    const std::string id = Strings::ToString(eventId);
    // Leaves the store unwritten when there is nothing to remove. Otherwise the object is built
    // anew without this entry, and the notes of other events are carried over unchanged.
    if (!notes.Has(id)) return;
    Json kept = Json::MakeObject();
    for (const auto& [name, value] : notes.Members()) {
        if (name != id) kept[name] = value;
    }
    DataUtils::SetString(key, kept.Write());
}

// A refusal of a claim sent again may answer the first claim's grant: that note stays for the fetch to settle. When
// the server names the granted send, that settles it: another device's grant drops the note, this one's keeps it for
// the caller to book as a yes. True for this one's.
bool DropRefusedNote(const char* key, int eventId, const std::string& granted) {
    const Json notes = ReadNotes(key);
    const Json& note = notes[Strings::ToString(eventId)];
    // Without a note there is no send of this device to match, so the refusal stands and the
    // caller reports a failure.
    if (!note.IsObject()) return false;
    return ClaimIds::OwnGrant(note, granted, note["resent"].IsNumber(), [key, eventId] { DropNote(key, eventId); });
}

// `granted` names the send that the server granted, if it says: a grant of another device pays nothing here.
GameRewards BookNote(const char* key, int eventId, const std::string& granted = {}) {
    Json notes = ReadNotes(key);
    const std::string id = Strings::ToString(eventId);
    // This makes booking repeatable: the first call saves the reward and drops the note, and a
    // second one finds no note and returns empty rewards. The join reward can therefore be settled
    // by both the claim's answer and a later record without being paid twice.
    if (!notes[id].IsObject()) return {};
    if (ClaimIds::Judge(notes[id], granted) == ClaimIds::Grant::Another) {
        DropNote(key, eventId);
        return {};
    }
    // The reward comes from the text saved with the note, not from the event list, so it can still
    // be booked after the tournament has left that list.
    const GameRewards rewards = APIManager::ParseRewards(JsonText(notes[id]["reward"]));
    Json analytics = Json::MakeObject();
    analytics["change_type"] = JsonText(notes[id]["change_type"]);
    analytics["location"] = "MAP";
    if (rewards.HasReward()) GameUtils::SaveGameRewards(rewards, false, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    // A note whose text holds no reward is dropped as well, since its claim is settled all the
    // same.
    DropNote(key, eventId);
    return rewards;
}

}  // namespace

// Join claims and end-of-event claims lie under separate keys, so one tournament can have both
// open, and settling one leaves the other's note alone.
void APIManager::NoteJoinClaim(int eventId, const std::string& rewardText) {
    WriteNote(joinClaimNotes, eventId, rewardText, "REWARD_JOIN_EVENT_CT");
}

GameRewards APIManager::BookJoinClaim(int eventId, const std::string& granted) {
    return BookNote(joinClaimNotes, eventId, granted);
}

bool APIManager::DropJoinClaim(int eventId, const std::string& granted) {
    return DropRefusedNote(joinClaimNotes, eventId, granted);
}

std::string APIManager::JoinClaimId(int eventId) {
    return NoteClaimId(joinClaimNotes, eventId);
}

std::string APIManager::ClaimId(int eventId) {
    return NoteClaimId(claimNotes, eventId);
}

std::string APIManager::GrantedClaim(const APIResultBase& reply) {
    return ClaimIds::Granted(reply.dataResponse);
}

void APIManager::NoteClaim(int eventId, const std::string& rewardText, const std::string& changeType) {
    WriteNote(claimNotes, eventId, rewardText, changeType);
}

GameRewards APIManager::BookClaim(int eventId) {
    return BookNote(claimNotes, eventId);
}

bool APIManager::DropClaim(int eventId, const std::string& granted) {
    return DropRefusedNote(claimNotes, eventId, granted);
}

// Gives ClaimIds::SettleNotes the means to read, book and drop the notes of end-of-event claims.
// The notes it works through are a copy parsed beforehand, so booking or dropping one rewrites the
// store without changing that copy.
void APIManager::BookClaimsAnsweredElsewhere(const std::vector<int>& stillDue,
                                             const std::map<int, std::string>& granted) {
    const ClaimIds::Ledger ledger{
        .askPath = "apix/event_ct_get_claims",
        .note = [](int eventId) { return ReadNotes(claimNotes)[Strings::ToString(eventId)]; },
        .book = [](int eventId, const std::string& send) { BookNote(claimNotes, eventId, send); },
        .drop = [](int eventId) { DropNote(claimNotes, eventId); },
    };
    ClaimIds::SettleNotes(ledger, ReadNotes(claimNotes), stillDue, granted);
}

// Plans reminders for the first tournament only, and only while it runs for the restaurant in play
// and the player has scored at least 1.
void APIManager::CheckPushNoti() {
    if (!IsUnlockEventCT()) return;
    CheckHasEventRuning({}, [](int) {
        if (dicUserInfor.empty() || !CheckHasEventNow()) return;
        const int first = eventModel->front().id;
        if (GetScorePlayerByEventId(first) < 1) return;
        const int left = GetTimeRemainingEvent(first);
        for (const int offset : MapView::Settings().eventKRPushNoti) {
            // Each offset is a number of seconds before the end. With 7200 seconds left, an offset
            // of 3600 gives a notification in 3600 seconds, while one of 10800 lies in the past
            // and is skipped.
            if (left - offset > 0) {
                DeviceNotification::SendNotification(left - offset, I18nExtension::GetTextI18n("event_ct_push_noti"),
                                                     "", LocalNotificationEnum::Event_CT);
            }
        }
    });
}

}  // namespace EventCT
