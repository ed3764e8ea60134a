#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "events/tournament/event_ct_model_event.h"
#include "events/tournament/model_ranking.h"
#include "events/tournament/model_rest_play_event.h"
#include "events/tournament/model_reward.h"
#include "events/tournament/model_score.h"
#include "events/tournament/model_set_get_user_rest.h"
#include "events/tournament/score_detail.h"

struct APIResultBase;

namespace EventCT {

// The running tournaments, the player's record in each, and every tournament request but the scores'. Nothing of it
// is saved; only the intro flags and the failed scores live in the preferences.
class APIManager {
public:
    static constexpr const char* scoreSendFail = "ct_score_fail";
    static constexpr const char* keyShowIntro = "intro_ev_";
    static constexpr const char* claimNotes = "ct_claims";
    static constexpr const char* joinClaimNotes = "ct_join_claims";

    static bool IsUnlockEventCT();
    static bool IsUnLockAndHasEvent();
    static bool CheckHasEventNow();
    static const ModelEvent* GetEventModelByEventId(int eventId);
    static int GetTimeRemainingEvent(int eventId);
    static int GetScorePlayerByEventId(int eventId);
    static int GetRestPlayByEventId(int eventId);
    static int GetScoreTargetByEventId(int eventId);
    static bool CheckClaimReward(int eventId);
    // Empty until the tournaments are loaded.
    static std::optional<ModelRestPlayEvent> CheckHasRestPlayInEvent();
    static void CheckHasEventRuning(const Action& dontShowPopup, const Callback<int>& showPopup);
    // -1 asks about every tournament.
    static bool IsInChampion(int eventId);
    static int GetOldScoreEventId(int eventId);
    static void SetOldScoreEvent(int eventId, int score);
    static bool HasKeyShowEventIntro(int eventId);
    static void SetKeyShowIntro(int eventId);
    static std::string GetNameIconEvent(int countBy);
    // The term suffix of what a tournament counts: "Like", "Dish"...; empty for an unknown kind.
    static std::string GetCountName(int countBy);
    static void ShowPopupPlayToUnLock(const Action& chooseOkCallBack);
    static void ResetData() { eventModel.reset(); }
    // A reward text: a JSON list of reward items; one that does not parse gives none.
    static GameRewards ParseRewards(const std::string& text);

    static void GetCurrentEvent(const Action& onLoaded = {}, const Action& onloadFail = {}, bool forceSet = false);
    static void GetListUserInfor(bool forceSet, bool forceRequest);
    static void GetUserInforByEventId(int eventId, const Callback<const ModelSetGetUserRest&>& onFinish,
                                      bool forceSet = false, bool forceRequest = false);
    static void GetEventInfor(int eventId, const Callback<const ModelEvent&>& onFinish);
    // `onFail` hears a refusal or no answer, so that whatever waits on the claim goes on.
    static void SetClaimUnlock(int eventId, const Action& onFinish, const Action& onFail = {});
    static void CanJoinEventLeader(int eventId, const Action& onYes, const Action& onNo, const Action& onClaim);
    static void GetDataLeaderBoard(int eventId, const Callback<const std::vector<ModelRanking>&>& onfinish,
                                   const Action& onFail);
    static void GetDataLeaderBoardChampion(int eventId, int page,
                                           const Callback<const std::vector<ModelRanking>&>& onfinish,
                                           const Action& onFail);
    static void GetLeaderChampionMe(int eventId, const Callback<const ModelRanking&>& onFinish, const Action& onFail);
    static void GetRewardEvent(int eventId, const Callback<const std::vector<ModelReward>&>& onfinish,
                               const Action& onFail);
    static void GetRewardEndEvent(const Callback<const std::vector<int>&>& onFinish = {});
    // `onFail` for no answer, `onFail2` for a refusal.
    static void SetClaimRewardEndEvent(int eventId, const Action& onFinish, const Action& onFail,
                                       const Action& onFail2);
    static void FetchNewDataEvent();
    // An end reward is noted on the device before its claim is sent, and booked from the note in the frame of the
    // server's yes. Each send carries a claim id kept in the note. A note whose tournament the server no longer offers
    // is booked at the next fetch only when the server names one of its sends as granted (an answer that never came),
    // and dropped when it names another device's send or none of its own. So a kill at any moment pays it once. A
    // refusal drops the note: the server said no to this device, whatever another device of the account was granted;
    // only a note that an unanswered claim left before this one stays, since that claim may be the one granted.
    static void NoteClaim(int eventId, const std::string& rewardText, const std::string& changeType);
    static GameRewards BookClaim(int eventId);
    // True, with the note kept, when `granted` is one of the note's own sends: the refusal is this device's yes.
    static bool DropClaim(int eventId, const std::string& granted = {});
    // `granted`: the granted send of each claimed tournament, as far as the server says.
    static void BookClaimsAnsweredElsewhere(const std::vector<int>& stillDue,
                                            const std::map<int, std::string>& granted = {});
    // The join reward the same way: noted before its claim, and booked with the yes or with the first record that
    // the server shows unlocked.
    static void NoteJoinClaim(int eventId, const std::string& rewardText);
    static GameRewards BookJoinClaim(int eventId, const std::string& granted = {});
    static bool DropJoinClaim(int eventId, const std::string& granted = {});
    // The claim id of the newest send of a noted claim; empty without a note.
    static std::string JoinClaimId(int eventId);
    static std::string ClaimId(int eventId);
    // The send that a refusal names as the account's grant; empty from an older server.
    static std::string GrantedClaim(const APIResultBase& reply);
    static void CheckPushNoti();

    // Scoring of won levels, and the store of scores that failed to send.
    static void ResetLastScore();
    static void SendScore();
    static void CacheScoreFail(const std::vector<ModelScore>& listScore);
    static void RetrySendScore(const Action& onFinish);
    static void RemoveCacheScore();
    static std::vector<ModelScore> ReadScoreFail();

    // The running tournaments of the last fetch, in the server's order; empty until one succeeds.
    static inline std::optional<std::vector<ModelEvent>> eventModel;
    static inline int numEventActive = 0;
    static inline int countRequestUserInfor = 0;
    static inline std::map<int, ModelSetGetUserRest> dicUserInfor;
    static inline std::map<int, std::vector<ModelRanking>> dicRanking;
    static inline std::map<int, std::vector<ModelReward>> dicReward;
    // The ended tournaments whose reward is not claimed yet.
    static inline std::vector<int> listEventReward;
    static inline std::vector<ModelOldScore> listOldScore;
    static inline ScoreDetail scoreDetail;
    static inline int currentEventId = -1;
    static inline int lastRestPlay = -1;
    static inline bool firstTimeLogin = true;
    static inline bool isLastFetchUnLockState = false;
    static inline const engine::FreshStart::Keep atLaunch{
        eventModel,   numEventActive,  countRequestUserInfor, dicUserInfor, dicRanking,
        dicReward,    listEventReward, listOldScore,          scoreDetail,  currentEventId,
        lastRestPlay, firstTimeLogin,  isLastFetchUnLockState};
};

}  // namespace EventCT
