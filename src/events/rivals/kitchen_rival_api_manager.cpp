/*
 * Sends the race requests and reduces each reply to a plain callback value. SendFor reads a value
 * out of a typed reply and SendForDone reports bare success; requests whose answers need other
 * handling post on their own. The error callback gives the same nothing or false as a refused
 * reply, so callers cannot tell the two apart. Claiming does more than forward the answer: a
 * refusal is first checked against the stored claim note.
 */
#include "events/rivals/kitchen_rival_api_manager.h"

#include "data/rewards/claim_ids.h"

#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/rival_requests.h"
#include "server/api/api_handler.h"
#include "ui/map_view/map_view.h"

namespace KitchenRival {
namespace {

// The typed reply when it is of that class and a success, else null.
template <class Result>
std::shared_ptr<Result> Succeeded(const std::shared_ptr<APIResultBase>& reply) {
    // The cast gives null for a null reply and for one of another class, so both count as
    // failures.
    auto result = std::dynamic_pointer_cast<Result>(reply);
    return result && result->IsSucessRequest() ? result : nullptr;
}

// Result is the reply's class, Value what the caller receives, and read takes the one from the
// other. It runs only on a successful reply, so it may use the result without a check.
template <class Result, class Value, class Read>
void SendFor(const APIBase& request, const Callback<const std::optional<Value>&>& callback, Read read) {
    APIHandler::SendPost(
        request,
        [callback, read](const std::shared_ptr<APIResultBase>& reply) {
            if (!callback) return;
            const auto result = Succeeded<Result>(reply);
            if (!result) return callback(std::nullopt);
            callback(std::optional<Value>(read(*result)));
        },
        [callback](int64_t, const std::string&) {
            if (callback) callback(std::nullopt);
        });
}

// Looks only at the success flag, so the reply's class does not matter here.
void SendForDone(const APIBase& request, const Callback<bool>& callback) {
    APIHandler::SendPost(
        request,
        [callback](const std::shared_ptr<APIResultBase>& reply) {
            if (callback) callback(reply && reply->IsSucessRequest());
        },
        [callback](int64_t, const std::string&) {
            if (callback) callback(false);
        });
}

}  // namespace

bool APIManager::IsUnLock() {
    return GameUtils::IsFeatureUnlocked(MapView::Settings().kitchen_rival_unlock);
}

void APIManager::GetEvent(const Callback<const std::optional<std::vector<EventData>>&>& callback) {
    SendFor<APIGetCurrentEventResult, std::vector<EventData>>(
        APIGetCurrentEvent(), callback, [](const APIGetCurrentEventResult& result) { return result.modelEvent; });
}

void APIManager::GetRewardConfig(const Callback<const std::optional<RewardConfigs>&>& callback) {
    SendFor<APIGetRewardConfigResult, RewardConfigs>(
        APIGetRewardConfig(), callback, [](const APIGetRewardConfigResult& result) { return result.datas; });
}

void APIManager::GetRewardEvents(const Callback<const std::optional<std::vector<int>>&>& callback) {
    // A success without ids becomes an empty list, which keeps "no rewards due" apart from a
    // failed request.
    SendFor<APIGetRewardEventsResult, std::vector<int>>(
        APIGetRewardEvents(), callback,
        [](const APIGetRewardEventsResult& result) { return result.event_ids.value_or(std::vector<int>{}); });
}

void APIManager::GetEventInfor(int eventId, const Callback<const std::optional<EventData>&>& callback) {
    APIHandler::SendPost(
        APIGetEventInfor(eventId),
        [callback](const std::shared_ptr<APIResultBase>& reply) {
            if (!callback) return;
            const auto result = Succeeded<APIGetEventInforResult>(reply);
            // evtData is itself optional and is passed on as it is: a success without data looks
            // like a failure to the caller.
            callback(result ? result->evtData : std::nullopt);
        },
        [callback](int64_t, const std::string&) {
            if (callback) callback(std::nullopt);
        });
}

void APIManager::GetJoinEvent(int eventId, const Callback<bool>& callback) {
    APIHandler::SendPost(
        APIGetJoinEvent(eventId),
        [callback](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = Succeeded<APIGetJoinEventResult>(reply);
            // Joined needs a success and a value of exactly 1; a failed check reads the same as
            // not having joined.
            if (callback) callback(result && result->is_join_event == 1);
        },
        [callback](int64_t, const std::string&) {
            if (callback) callback(false);
        });
}

void APIManager::SetJoinEvent(int eventId, const Callback<bool>& callback) {
    SendForDone(APISetJoinEvent(eventId), callback);
}

void APIManager::GetLeaderBoard(int eventId, const Callback<const std::optional<RankRows>&>& callback) {
    SendFor<APIGetLeaderBoardResult, RankRows>(APIGetLeaderBoard(eventId), callback,
                                               [](const APIGetLeaderBoardResult& result) { return result.datas; });
}

void APIManager::GetLeaderBoardMe(int eventId, const Callback<bool, const RankRow&>& callback) {
    APIHandler::SendPost(
        APIGetLeaderBoardMe(eventId),
        [callback](const std::shared_ptr<APIResultBase>& reply) {
            if (!callback) return;
            const auto result = Succeeded<APIGetLeaderBoardMeResult>(reply);
            // EventBase ignores the flag, so a failure and a missing row both store null there.
            callback(result != nullptr, result ? result->rank : nullptr);
        },
        [callback](int64_t, const std::string&) {
            if (callback) callback(false, nullptr);
        });
}

void APIManager::AddScoreMulti(const std::vector<Velmora::Event::Common::ModelScore>& scores,
                               const Callback<bool>& callback) {
    SendForDone(APIAddScoreMulti(scores), callback);
}

void APIManager::AddScore(int eventId, int score, const Callback<bool>& callback) {
    SendForDone(APIAddScore(eventId, score), callback);
}

// NoteClaim must come first, because the claim id sent is the latest one in the race's note. A yes
// is only reported; paying the gift is left to the caller through BookClaim.
void APIManager::SetClaimEvent(int eventId, const Callback<bool>& callback) {
    APIHandler::SendPost(
        APISetClaimRewardEvent(eventId, EventManager::ClaimId(eventId)),
        [eventId, callback](const std::shared_ptr<APIResultBase>& reply) {
            bool claimed = reply && reply->IsSucessRequest();
            // The granted id is looked for only in a refusal; after a yes it stays empty.
            const std::string granted = reply && !claimed ? ClaimIds::Granted(reply->dataResponse) : std::string();
            // A refusal that names one of the note's own sends as the grant answers a send whose yes was lost; any
            // other that it names is another's.
            if (reply && !claimed) claimed = EventManager::DropClaim(eventId, granted);
            if (callback) callback(claimed);
        },
        [callback](int64_t, const std::string&) {
            // An error settles nothing, so the note is left for a later fetch of the due rewards.
            if (callback) callback(false);
        });
}

}  // namespace KitchenRival
