/*
 * Runs the races from the server's list to the booked reward. SetupData loads the running races,
 * the reward tiers and each join state, then registers one object per kind; score tracking and the
 * lookups work on that registry. Ended races take another path: the server names those with a
 * reward due, a note is stored before the claim is sent, and booking pays from the note and
 * removes it. A claim that was never answered leaves its note behind, and the next successful
 * fetch of due rewards settles it.
 */
#include "events/rivals/kitchen_rival_event_manager.h"

#include "data/rewards/claim_ids.h"
#include "engine/core/fresh_start.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/rules/game_utils.h"
#include "data/save/data_utils.h"
#include "events/rivals/event_score_cache.h"
#include "events/rivals/kr_button.h"
#include "events/rivals/kr_button_controller.h"
#include "events/rivals/kr_event_listener.h"
#include "events/rivals/rival_requests.h"
#include "events/rivals/uikr_fly_item.h"
#include "events/rivals/uikr_leader_board.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"

namespace KitchenRival {
namespace {

// Holds a reference to each race that MakeEventBase creates. Requests on their way carry only a
// raw pointer to their race, so without this an answer that arrives after ResetAll or after a
// replacement in the registry would write to a destroyed object.
std::vector<std::shared_ptr<EventBase>>& Kept() {
    static std::vector<std::shared_ptr<EventBase>> kept;
    static const FreshStart::Keep atLaunch{kept};
    return kept;
}

// Keeps one race per kind: a later one takes the place of the earlier. New kinds are appended in
// the order their join answers arrive, and the lookups for the first available race follow that
// order.
void Register(EVENT_TYPE kind, const std::shared_ptr<EventBase>& race) {
    auto& races = EventManager::dictEventBase;
    const auto same =
        std::find_if(races.begin(), races.end(), [kind](const auto& entry) { return entry.first == kind; });
    if (same != races.end()) {
        same->second = race;
    } else {
        races.emplace_back(kind, race);
    }
}

// Both loads are forced, since a cached row or board would hide a score just added.
void RefreshRows(EventBase& race) {
    race.GetLeaderBoardMe({}, true);
    race.GetLeaderBoard({}, true);
}

}  // namespace

bool EventManager::IsUnLock() {
    return APIManager::IsUnLock();
}

std::shared_ptr<EventBase> EventManager::MakeEventBase(const EventData& data) {
    auto race = std::make_shared<EventBase>();
    race->SetupData(data);
    Kept().push_back(race);
    return race;
}

// The requests are nested because each step needs the one before. No races or no tiers ends the
// chain with nothing registered. Join answers arrive one by one, so one kind can be found while
// another is still loading.
void EventManager::SetupData() {
    const bool unlocked = IsUnLock();
    if (unlocked) GetRewardEvent();
    APIManager::GetEvent([unlocked](const std::optional<std::vector<EventData>>& races) {
        if (!races || races->empty()) return;
        // Must be set before TryCommit, which schedules cached scores only for races that it finds
        // still running in this list.
        listEventDataForRetryCommit = *races;
        EventScoreCache::TryCommit();
        GetRewardConfig([unlocked, races](const std::optional<RewardConfigs>& tiers) {
            if (!tiers || tiers->empty()) return;
            for (const EventData& race : *races) {
                // Leaves out kinds beyond the last real one, COUNT included, and negative values.
                if (static_cast<int>(race.count_by) > static_cast<int>(EVENT_TYPE::GOLDEN_STAR_GALA) ||
                    static_cast<int>(race.count_by) < 0) {
                    continue;
                }
                APIManager::GetJoinEvent(race.id, [unlocked, race](bool joined) {
                    // A failed check also arrives as false, so the race is still registered, only
                    // as not joined.
                    EventData data = race;
                    data.is_join = joined;
                    const auto object = MakeEventBase(data);
                    if (unlocked && joined) RefreshRows(*object);
                    listEventData.push_back(data);
                    Register(data.count_by, object);
                    // Raised once for each race and after its registration, so a listener can
                    // already look it up.
                    KREventListener::RaiseOnEventDataLoaded();
                });
            }
        });
    });
}

// The race objects themselves live on in Kept, and the loaded tiers and the last collected score
// stay as well.
void EventManager::ResetAll() {
    listRewardEvents.reset();
    listEventData = {};
    listEventDataForRetryCommit = {};
    dictEventBase = {};
}

void EventManager::GetRewardEventCheckUnLock() {
    if (IsUnLock()) GetRewardEvent();
}

std::shared_ptr<EventBase> EventManager::GetEventBase(EVENT_TYPE eventType) {
    for (const auto& [kind, race] : dictEventBase) {
        if (kind == eventType) return race;
    }
    return nullptr;
}

// Null for an ended race as well as for an unregistered kind. The pointer leads into the race
// object, so a later change there, such as a join, shows through it.
const EventData* EventManager::GetEventData(EVENT_TYPE eventType) {
    const auto race = GetEventBase(eventType);
    return race && race->IsAvailable() ? &race->currentEventData : nullptr;
}

// When several kinds run at once, the first in registry order is taken.
EventBase* EventManager::GetAnyEventBaseAvailable() {
    for (const auto& [kind, race] : dictEventBase) {
        if (race && race->IsAvailable()) return race.get();
    }
    return nullptr;
}

EventBase* EventManager::GetEventAvailableAndJoined() {
    for (const auto& [kind, race] : dictEventBase) {
        if (race && race->IsAvailable() && race->IsJoinEvent()) return race.get();
    }
    return nullptr;
}

void EventManager::CheckHasEventRunningAndJoined(const Action& dontShow, const Callback<EVENT_TYPE>& showPopup) {
    if (const EventBase* race = GetEventAvailableAndJoined()) {
        if (showPopup) showPopup(race->GetEventType());
        return;
    }
    if (dontShow) dontShow();
}

// Changes only the race object, not the copy in listEventData. Track reads the object, so scores
// count from here on without another SetupData.
void EventManager::UpdateEventBaseJoinStatus(EVENT_TYPE eventType) {
    if (const auto race = GetEventBase(eventType)) race->currentEventData.is_join = true;
}

// A score counts only when the feature is unlocked and the race of its kind is joined and still
// running; otherwise the last collected score stays as it was.
void EventManager::Track(EVENT_TYPE kind, int score) {
    if (!IsUnLock()) return;
    const auto race = GetEventBase(kind);
    if (!race || !race->IsJoinEvent() || !race->IsAvailable()) return;
    EventBase* object = race.get();
    // The rows are reloaded whether or not the send succeeded.
    object->AddScore(score, [object](bool) { RefreshRows(*object); });
    // Recorded without waiting for the server, for CanAutoPlayAnimCollect to read. A second score
    // before that replaces the first and is not added to it.
    lastCollectedScore = score;
    lastPlayedEventType = kind;
}

void EventManager::TrackScoreMaxCombo(int score) {
    Track(EVENT_TYPE::COMBO_MANIA, score);
}

void EventManager::TrackScoreLike(int score) {
    Track(EVENT_TYPE::JOYOUS_JAMBOREE, score);
}

void EventManager::TrackScoreGoldenStar(int score) {
    Track(EVENT_TYPE::GOLDEN_STAR_GALA, score);
}

// The tiers are shared by all races. A failed load stores nothing, so the next call asks again,
// while an empty list from a success is kept.
void EventManager::GetRewardConfig(const Callback<const std::optional<RewardConfigs>&>& onLoaded) {
    if (listRewardConfig) {
        if (onLoaded) onLoaded(listRewardConfig);
        return;
    }
    APIManager::GetRewardConfig([onLoaded](const std::optional<RewardConfigs>& tiers) {
        listRewardConfig = tiers;
        if (onLoaded) onLoaded(tiers);
    });
}

void EventManager::GetRewardEvent(const Callback<const std::optional<std::vector<int>>&>& onLoaded) {
    APIHandler::SendPost(
        APIGetRewardEvents(),
        [onLoaded](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = std::dynamic_pointer_cast<APIGetRewardEventsResult>(reply);
            if (!result || !result->IsSucessRequest()) return;
            listRewardEvents = result->event_ids.value_or(std::vector<int>{});
            // Settled before onLoaded hears of the list, using both the races still due and the
            // grants that the server names.
            BookClaimsAnsweredElsewhere(*listRewardEvents, result->grantedClaims);
            if (onLoaded) onLoaded(listRewardEvents);
        },
        [onLoaded](int64_t, const std::string&) {
            if (onLoaded) onLoaded(std::nullopt);
        });
}

// Merges the player's own row into the board, ranks the rows and gives them their tiers. With a
// board of 50, 40 and the player's 30, and an own row of 45, the player's row becomes 45 and the
// ranks run 50, 45, 40, which puts the player second. The vector is a copy but its rows are
// shared, so changed scores and ranks show wherever else those rows are held.
EventManager::RankList EventManager::CreateListEventRankData(EVENT_TYPE eventType, RankRows rankDatas,
                                                             RankRow myRankDataRaw,
                                                             const std::optional<RewardConfigs>& rewardConfigs) {
    const int me = DataLoginUtils::SyncUserId();
    if (!myRankDataRaw) {
        myRankDataRaw = std::make_shared<EventRankData>();
        myRankDataRaw->user_id = me;
    }
    if (rankDatas.empty()) rankDatas = {myRankDataRaw};
    bool found = false;
    bool merged = false;
    for (const RankRow& row : rankDatas) {
        if (!row || row->user_id != me) continue;
        // The own row wins when its score is at least as high or when the two times differ. Only a
        // lower score with the same time leaves the board's row as it is.
        if (myRankDataRaw->score >= row->score || myRankDataRaw->LastTimeUpdate() != row->LastTimeUpdate()) {
            row->score = myRankDataRaw->score;
            merged = true;
            break;
        }
        found = true;
    }
    if (!merged && !found) {
        // The loop above goes by user id and this search by object: an own row that carries
        // another id may already be in the list.
        if (std::find(rankDatas.begin(), rankDatas.end(), myRankDataRaw) == rankDatas.end()) {
            rankDatas.push_back(myRankDataRaw);
        }
        merged = true;
    }
    if (merged) {
        // Higher scores come first, and of equal scores the earlier: 40 at time 100 ranks above 40
        // at time 200. Ranks then count up from 1 and are never shared. When the board's row was
        // kept, this is skipped and the server's order and ranks stand.
        std::stable_sort(rankDatas.begin(), rankDatas.end(), [](const RankRow& a, const RankRow& b) {
            if (a->score != b->score) return a->score > b->score;
            return a->LastTimeUpdate() < b->LastTimeUpdate();
        });
        for (size_t i = 0; i < rankDatas.size(); ++i) rankDatas[i]->rank = static_cast<int>(i) + 1;
    }
    RankList list;
    for (const RankRow& row : rankDatas) {
        if (rewardConfigs) {
            for (const auto& tier : *rewardConfigs) {
                // Both bounds are inclusive: a tier from 4 to 10 covers ranks 4 and 10. Where
                // tiers overlap, the last match wins.
                if (tier && tier->event_type == static_cast<int>(eventType) && tier->rank_from <= row->rank &&
                    row->rank <= tier->rank_to) {
                    row->reward_config = tier;
                }
            }
        }
        if (row->user_id == me) list.me = row;
        if (!Contains(list.userIds, row->user_id)) list.userIds.push_back(row->user_id);
    }
    list.rows = std::move(rankDatas);
    return list;
}

void EventManager::LoadSprite(const std::string& spriteName, const Callback<Sprite>& onLoaded) {
    AssetBundleLoader::Instance()->LoadAtlasBundle("kitchenRival", "BundleEvent", [spriteName, onLoaded](Atlas atlas) {
        // A missing atlas still calls back, with an empty sprite, so the caller is not left
        // waiting.
        if (onLoaded) onLoaded(atlas ? atlas.GetSprite(spriteName) : Sprite());
    });
}

void EventManager::LoadIconEvent(EVENT_TYPE eventType, const std::string& iconNameSuffix,
                                 const Callback<Sprite>& onLoaded) {
    // Any kind but the two named here, COUNT included, gets the combo picture. JOYOUS_JAMBOREE
    // with the suffix "_big" asks for "like_big".
    const char* name = eventType == EVENT_TYPE::GOLDEN_STAR_GALA  ? "star"
                       : eventType == EVENT_TYPE::JOYOUS_JAMBOREE ? "like"
                                                                  : "combo";
    LoadSprite(name + iconNameSuffix, onLoaded);
}

// The dot shows while the stored value is 0, and SetShowRedDot ends it by writing 1. The race id
// is part of the key, so each race has its own dot.
bool EventManager::IsShowRedDotBtn(int eventID) {
    return DataUtils::GetInt(Format("kr_click{}", eventID)) == 0;
}

void EventManager::SetShowRedDot(int eventID) {
    DataUtils::SetInt(Format("kr_click{}", eventID), 1);
}

void EventManager::TrackJoinEvent(int eventID) {
    GameAnalyticManager::TrackEvent("Kr_Join", {{"des", eventID}, {"event_id", eventID}});
}

namespace {

// Gives an object in every case, so callers can index it without a check. Malformed text is
// logged; valid JSON of another type, such as a list, is replaced without a log.
Json ReadNotes() {
    try {
        Json notes = Json::Parse(DataUtils::GetString(EventManager::CLAIM_NOTES_KEY, "{}"));
        if (notes.IsObject()) return notes;
    } catch (const JsonError& error) {
        DataUtils::LogException("KitchenRival::ReadNotes", error);
    }
    return Json::MakeObject();
}

// Copies the other notes into a new object and stores that. A race without a note causes no write.
void RemoveNote(int raceId) {
    const Json notes = ReadNotes();
    const std::string key = Strings::ToString(raceId);
    if (!notes.Has(key)) return;
    Json kept = Json::MakeObject();
    for (const auto& [name, value] : notes.Members()) {
        if (name != key) kept[name] = value;
    }
    DataUtils::SetString(EventManager::CLAIM_NOTES_KEY, kept.Write());
}

}  // namespace

// A note written over another marks a claim sent again after one that was never answered, which may have been granted;
// it keeps the claim ids of every send.
void EventManager::NoteClaim(int raceId, const GameRewards& rewards, int rank) {
    Json notes = ReadNotes();
    const std::string key = Strings::ToString(raceId);
    const Json earlier = notes[key];
    Json note = Json::MakeObject();
    note["rewards"] = ToJson(rewards.config);
    note["rank"] = rank;
    // DropClaim only tests whether this is a number; the value itself is not used.
    if (earlier.IsObject()) note["resent"] = 1;
    ClaimIds::Keep(note, earlier.IsObject() ? earlier : Json::MakeObject(), ClaimIds::New());
    notes[key] = std::move(note);
    DataUtils::SetString(CLAIM_NOTES_KEY, notes.Write());
}

// NoteClaim adds a new id for each send, so the latest belongs to the send about to go out,
// provided the note was written first.
std::string EventManager::ClaimId(int raceId) {
    return ClaimIds::Latest(ReadNotes()[Strings::ToString(raceId)]);
}

// A grant that the server names as another device's pays nothing here.
GameRewards EventManager::BookClaim(int raceId, const std::string& granted) {
    Json notes = ReadNotes();
    const std::string key = Strings::ToString(raceId);
    // No note means nothing left to pay here, because it was already booked or dropped. This keeps
    // a second booking of the same claim from paying again.
    if (!notes[key].IsObject()) return {};
    if (ClaimIds::Judge(notes[key], granted) == ClaimIds::Grant::Another) {
        RemoveNote(raceId);
        return {};
    }
    // The gift comes from the note and not from the current tiers, so the player gets what was
    // noted when the claim was sent.
    GameRewards rewards;
    try {
        rewards.config = FromJson<std::vector<GameRewardItem>>(notes[key]["rewards"]);
    } catch (const JsonError& error) {
        DataUtils::LogException("KitchenRival::BookClaim", error);
    }
    if (rewards.HasReward()) {
        Json analytics = Json::MakeObject();
        analytics["change_type"] = "REWARD_END_KR_EVENT";
        analytics["location"] = "MAP";
        analytics["des"] = raceId;
        analytics["detail"] = notes[key]["rank"].IsNumber() ? notes[key]["rank"].AsInt() : 0;
        GameUtils::SaveGameRewards(rewards, false, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    }
    // Comes after the saving, so the note is not gone before the gift is booked. A note without a
    // readable gift is removed as well.
    RemoveNote(raceId);
    return rewards;
}

// A refusal of a claim sent again may answer the first claim's grant: that note stays for the fetch to settle. When
// the server names the granted send, that settles it: another device's grant drops the note, this one's keeps it for
// the caller to book as a yes. True for this one's.
bool EventManager::DropClaim(int raceId, const std::string& granted) {
    const Json notes = ReadNotes();
    const Json& note = notes[Strings::ToString(raceId)];
    // Without a note there is no send to compare the grant with, so the refusal stands.
    if (!note.IsObject()) return false;
    return ClaimIds::OwnGrant(note, granted, note["resent"].IsNumber(), [raceId] { RemoveNote(raceId); });
}

// Hands the ledger the ways to read, book and drop a race's note. The hooks read the store afresh
// at each call, since an earlier booking or drop may have changed it after the copy passed below
// was made.
void EventManager::BookClaimsAnsweredElsewhere(const std::vector<int>& stillDue,
                                               const std::map<int, std::string>& granted) {
    const ClaimIds::Ledger ledger{
        .askPath = "KitchenRival/event_kr_get_claims",
        .note = [](int raceId) { return ReadNotes()[Strings::ToString(raceId)]; },
        .book = [](int raceId, const std::string& send) { BookClaim(raceId, send); },
        .drop = [](int raceId) { RemoveNote(raceId); },
    };
    ClaimIds::SettleNotes(ledger, ReadNotes(), stillDue, granted);
}

void EventManager::ClearRetryList() {
    EventScoreCache::ClearList();
}

}  // namespace KitchenRival

namespace KitchenRival {

// The reward of the first ended race: its board opens, the claim is sent once its rows are there, and the gift is
// booked in the frame of the server's yes, whatever the board shows then; the box that follows only shows it. The
// board has no close continuation, so the map's chain ends with it this visit.
Action EventManager::CanAutoPopupRewardEvents(const Action& nextAction) {
    return [nextAction] {
        // An unset list means that no fetch has succeeded since the last reset; like an empty one,
        // it passes control straight on.
        if (!GameUtils::HasInternet() || !listRewardEvents || listRewardEvents->empty()) {
            if (nextAction) nextAction();
            return;
        }
        const int raceId = listRewardEvents->front();
        APIManager::GetEventInfor(raceId, [nextAction, raceId](const std::optional<EventData>& data) {
            if (!data) {
                if (nextAction) nextAction();
                return;
            }
            // The argument goes unused: the load matters here for filling listRewardConfig before
            // the board opens.
            GetRewardConfig([data, raceId](const std::optional<RewardConfigs>&) {
                EventData ended = *data;
                // No join check is asked on this path; a race with a reward due counts as joined.
                ended.is_join = true;
                // Created but not registered, so a running race of the same kind keeps its place
                // in the registry.
                const auto race = MakeEventBase(ended);
                const auto board = PopupManager::Open<UIKRLeaderBoard>(UIConstants::UIKRLeaderBoard);
                if (!board) return;
                board->Init(race, [board, raceId] {
                    // Taken off before the claim is sent, so the board does not open again for
                    // this race, whatever the answer, unless a later fetch lists it once more.
                    if (listRewardEvents) std::erase(*listRewardEvents, raceId);
                    // The board may have closed while its rows were loading. The gift is read from
                    // it, so without it no claim is sent.
                    if (!board) return;
                    board->BlockTouch();
                    const int rank = board->myRankData ? board->myRankData->rank : 0;
                    // Must come before the send: SetClaimEvent takes the claim id from this note,
                    // and BookClaim takes the gift from it.
                    NoteClaim(raceId, board->PlayerRewards(), rank);
                    APIManager::SetClaimEvent(raceId, [board, raceId](bool claimed) {
                        if (!claimed) {
                            if (board) board->UnblockTouch();
                            return;
                        }
                        const GameRewards rewards = BookClaim(raceId);
                        UIUtils::DelayCall(2, [board, rewards] {
                            // Checked once more, as the board may close during the delay; the gift
                            // is already booked by then.
                            if (!board) return;
                            board->UnblockTouch();
                            board->CheckRewardEndEvent(rewards);
                        });
                    });
                });
            });
        });
    };
}

// Passes on at once when there is no new score, no button controller or no button for the last
// kind played. Otherwise the flight receives nextStep, and the chain's continuation rests with it.
Action EventManager::CanAutoPlayAnimCollect(const Action& nextStep) {
    return [nextStep] {
        const auto run = [nextStep] {
            if (nextStep) nextStep();
        };
        if (lastCollectedScore < 1) return run();
        const auto hud = MapHudView::Instance();
        const auto controller = hud ? hud->GetKRButtonController() : nullptr;
        if (!controller) return run();
        const Ref<KRButton>* button = FindIf(controller->buttons, [](const Ref<KRButton>& candidate) {
            return candidate && candidate->eventType == lastPlayedEventType;
        });
        if (!button) return run();
        const Ref<KRButton> target = *button;
        const auto flight = PopupManager::Open<UIKRFlyItem>(UIConstants::UIKRFlyItem);
        // Cleared even if the flight does not open, so a score is tried only once. The earlier
        // returns leave it in place for a later run.
        lastCollectedScore = 0;
        if (!flight) return run();
        flight->Fly(target, nextStep);
    };
}

}  // namespace KitchenRival
