#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "social/guild_quest/guild_quest_league.h"
#include "social/guild_quest/guild_quest_ranking_data.h"
#include "social/guild_quest/guild_quest_requests.h"
#include "social/guild_quest/guild_quest_score.h"
#include "social/guild_quest/guild_quest_send_score_model.h"
#include "social/guild_quest/guild_quest_server_config.h"
#include "social/guild_quest/guild_quest_type.h"

struct TeamData;

// The running team quests and the player's part in them: the quest list, the team's league group and own row, the
// member boards, the reward tiers, the quests whose rewards wait, and the points posted from play. One state for the
// run, never stored; only unsent points are kept on the device.
class GuildQuestManager : public SingletonPersistent<GuildQuestManager> {
    COMPONENT(GuildQuestManager, SingletonPersistent<GuildQuestManager>);

public:
    using RowsLoaded = Callback<const std::optional<GuildQuestRows>&, const std::string&>;
    using RowLoaded = Callback<const std::shared_ptr<GuildQuestRankingData>&, const std::string&>;
    using RewardsLoaded = Callback<const std::optional<GuildQuestRewards>&, const std::string&>;

    static constexpr const char* SCORE_STORE_KEY = "team_quest_score_json";
    // The ended quests whose claim was sent, with their rewards, by quest id.
    static constexpr const char* CLAIM_NOTES_KEY = "tq_claims";
    // The claim ids of each noted claim's sends, by quest id, beside the notes so that their form stays as it was.
    static constexpr const char* CLAIM_IDS_KEY = "tq_claim_ids";
    static constexpr float RETRY_SECONDS = 5;

    // Makes the manager if no scene has.
    static Ref<GuildQuestManager> Instance();

    static void FetchListCurrentGuildQuest(const Action& onLoaded = {});
    static void NewTeamDataEvent();
    static void ResetDictLeaderBoardData() { dictRankingData = {}; }
    static void ResetDictMyRankingData() { dictMyRankingData = {}; }
    static void GetCurrentLeaderBoardData(int eventId, const RowsLoaded& callBack = {});
    static void ForceGetCurrentGuildQuestLeaderBoard();
    static void GetTeamQuestMe(int eventId, const RowLoaded& callBack = {});
    static void ForceGetTeamQuestMe(int eventId, const RowLoaded& callBack = {});
    static void ForceGetTeamQuestMeLeaderBoard();
    static void SendFakeScoreToCreateLeagueId(const std::shared_ptr<GuildQuestServerConfig>& quest);
    static void GetRewardConfig(int eventId, int leagueId, const RewardsLoaded& callBack = {});
    // Reports the ids of the quests whose rewards wait. `forceReset` forgets the held list and asks again.
    static void GetRewardEvents(const Callback<const std::vector<int>&>& onLoaded = {}, bool forceReset = false);
    static void ResetListRewardEvent() { listEventIdsReward = std::vector<int>{}; }
    // A claim's rewards are noted before it is sent and booked with the server's yes. Each send carries a claim id
    // kept with the note. A note whose quest the server no longer holds due is booked only when the server names one
    // of the note's sends as granted (a kill took the frame of its yes), and dropped when it names another device's
    // send or none of the note's: a quest no longer due may be another device's claim, or one never granted. A
    // refusal drops the note likewise.
    static void NoteClaim(int questId, const std::vector<GameRewardItem>& rewards);
    static GameRewards BookClaim(int questId, const Json& analytics, const std::string& granted = {});
    static void DropClaim(int questId);
    // A refusal: `resent` when a note of an unanswered send was there before this send. True, with the note kept, when
    // `granted` is one of the note's own sends: the refusal is this device's yes.
    static bool DropRefusedClaim(int questId, const std::string& granted, bool resent);
    static bool HasClaimNote(int questId);
    // The claim id of the newest send of a noted claim; empty without a note.
    static std::string ClaimId(int questId);
    static void BookClaimsAnsweredElsewhere(const std::vector<int>& stillDue,
                                            const std::map<int, std::string>& granted = {});
    // Whether this run booked the quest's claim: a list of due quests asked before the server's yes may still hold it.
    static bool IsClaimBooked(int questId);

    // In seconds, cut towards zero; -1 without a quest, the lowest int for an end that does not read.
    static int GetTimeLeft(const std::shared_ptr<GuildQuestServerConfig>& quest);
    static int GetTimeLeft(int eventId);
    static std::shared_ptr<GuildQuestServerConfig> GetAvailableEvent();
    static std::shared_ptr<GuildQuestServerConfig> FindQuest(int eventId);
    static bool NeedOpenTeamQuestTab();
    static bool IsUnLockAndHasEvent();
    static std::string GetIconName(GuildQuestType type);
    static int ScoreOf(GuildQuestType type);

    // The ended quest's board, with a header before each league and each team in the league it moves to.
    static std::optional<GuildQuestRows> CreateListRankingItem(const std::optional<GuildQuestRows>& rows,
                                                               const std::optional<GuildQuestRewards>& tiers,
                                                               const std::shared_ptr<GuildQuestRankingData>& myRow,
                                                               int& newLeagueId);
    // The running quest's board.
    static std::optional<GuildQuestRows> CreateListRankingItemWithoutHeader(
        const std::optional<GuildQuestRows>& rows, const std::optional<GuildQuestRewards>& tiers,
        const std::shared_ptr<GuildQuestRankingData>& myRow);
    static GuildQuestRankChange CheckRankChange(const std::optional<GuildQuestRows>& rows,
                                                const std::optional<GuildQuestRewards>& tiers, int& leagueBefore,
                                                int& leagueAfter, bool& canPlay);

    static void CachePrevLeaderBoardValue();
    static bool NeedPlayAnimRankUpMember();
    static void ResetPrevRankValue();

    static void ShowPopupPlayToUnLock(const Action& onYes);
    static void ShowPopupPlayToUnLock2(const std::shared_ptr<GuildQuestServerConfig>& quest, const Action& next);

    static void SendScore(GuildQuestType type);
    static void CacheScoreSendFailed(const GuildQuestSendScoreModel& entry);
    static void DoRetrySendScore();
    static void RemoveListScoreSendFailed();
    static void DoScheduleSendScore();
    static void CancelScheduleSendScore();
    // The unsent points; empty when none are kept or the store does not read.
    static std::vector<GuildQuestSendScoreModel> ReadScoreStore();

    static int currentTeamRank() { return currentTeamRank_; }
    static int currentTeamScore() { return currentTeamScore_; }
    static void SetCurrentTeamRank(int value);
    static void SetCurrentTeamScore(int value);

    static inline std::optional<GuildQuestConfigs> listGuildQuestConfigs;
    static inline std::shared_ptr<GuildQuestServerConfig> currentGuildQuest;
    static inline std::map<int, GuildQuestRows> dictRankingData;
    static inline std::map<int, std::shared_ptr<GuildQuestRankingData>> dictMyRankingData;
    static inline std::map<int, GuildQuestRows> dictMemberRankingData;
    static inline GuildQuestScore guildQuestScore;
    static inline std::optional<GuildQuestRewards> listGuildQuestRewards;
    static inline std::optional<std::vector<int>> listEventIdsReward;
    static inline RoutineHandle sendScoreRetry;
    static inline std::optional<GuildQuestRows> currentLeaderBoardData;
    static inline int currentLeagueId = 0;
    static inline int newLeagueId = 0;
    static inline bool playAnimRankUpMember = false;
    static inline int prevTeamRank = -1;
    static inline int prevTeamScore = -1;

protected:
    void Start() override;

private:
    static void PostScores(const std::vector<GuildQuestSendScoreModel>& entries, bool retry);
    static void StoreScores(const std::vector<GuildQuestSendScoreModel>& entries);
    // The posted quest's own row and group are asked again; the open tab reloads the quest that it shows.
    static void RefreshAfterScore(int eventId);

    static inline std::vector<int> bookedClaims_;
    static inline int currentTeamRank_ = -1;
    static inline int currentTeamScore_ = -1;
    static inline const engine::FreshStart::Keep atLaunch{
        listGuildQuestConfigs, currentGuildQuest,     dictRankingData,      dictMyRankingData, dictMemberRankingData,
        guildQuestScore,       listGuildQuestRewards, listEventIdsReward,   sendScoreRetry,    currentLeaderBoardData,
        currentLeagueId,       newLeagueId,           playAnimRankUpMember, prevTeamRank,      prevTeamScore,
        bookedClaims_,         currentTeamRank_,      currentTeamScore_};
};
