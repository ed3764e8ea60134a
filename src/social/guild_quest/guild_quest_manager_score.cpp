/*
 * Posts the points earned in play and keeps the ones that never reached the server until a later
 * post gets an answer. A first post that goes unanswered adds its entries to an encrypted store on
 * the device and starts a timer; the timer posts the stored entries together, and the answer takes
 * the sent points off the store or starts the timer again. The store is read and rewritten whole
 * on each change, and the single retry handle is shared by all paths. After a first post, the
 * team's row and boards are asked for again.
 */
#include "data/cipher/encrypt_utils.h"
#include "data/save/data_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_api.h"
#include "social/guild_quest/guild_quest_controller.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/my_team_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

using Entries = std::vector<GuildQuestSendScoreModel>;

// Quest and team together identify an entry; the score is left out because it is what gets added
// up or taken off.
bool SameEntry(const GuildQuestSendScoreModel& a, const GuildQuestSendScoreModel& b) {
    return a.event_id == b.event_id && a.team_id == b.team_id;
}

}  // namespace

// The first quest in the list that counts this type gets the points, as a single entry for the
// current team.
void GuildQuestManager::SendScore(GuildQuestType type) {
    if (!listGuildQuestConfigs || listGuildQuestConfigs->empty() || !SocialManager::IsUnlockSocial()) return;
    if (!SocialManager::Instance() || !SocialManager::Instance()->IsJoinTeam()) return;
    const auto quest = std::find_if(listGuildQuestConfigs->begin(), listGuildQuestConfigs->end(),
                                    [type](const auto& candidate) { return candidate && candidate->count_by == type; });
    // Time left is cut to whole seconds, so a quest with 0.9 seconds to go reads 0 and gets no
    // points.
    if (quest == listGuildQuestConfigs->end() || GetTimeLeft(*quest) < 1) return;
    const GuildQuestSendScoreModel entry{(*quest)->id, ScoreOf((*quest)->count_by),
                                         SocialManager::GetMyTeamData2()->id};
    try {
        PostScores({entry}, false);
        CachePrevLeaderBoardValue();
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
    }
}

// Posts 0 points for the quest. A quest in its last second, with 0 left, still passes here,
// whereas SendScore needs at least 1.
void GuildQuestManager::SendFakeScoreToCreateLeagueId(const std::shared_ptr<GuildQuestServerConfig>& quest) {
    if (!quest || GetTimeLeft(quest) < 0) return;
    if (!SocialManager::Instance() || !SocialManager::Instance()->IsJoinTeam()) return;
    try {
        const Entries entries{{quest->id, 0, SocialManager::GetMyTeamData2()->id}};
        // With no callback, a post that fails is neither stored nor tried again.
        GuildQuestAPI::SendScoreMulti(DataLoginUtils::SyncUserId(), WriteJson(entries), {});
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
    }
}

// A post that never arrived is kept and tried again; one the server refused would be refused again, so it is dropped.
void GuildQuestManager::PostScores(const std::vector<GuildQuestSendScoreModel>& entries, bool retry) {
    GuildQuestAPI::SendScoreMulti(DataLoginUtils::SyncUserId(), WriteJson(entries),
                                  [entries, retry](bool done, const std::string&, bool answered) {
                                      if (retry) {
                                          // Accepted and refused posts are both settled, so their
                                          // points leave the store either way.
                                          if (done || answered) {
                                              // A first post may have started a timer while this
                                              // one was under way; it is stopped here and started
                                              // again below only if something remains.
                                              CancelScheduleSendScore();
                                              Entries kept = ReadScoreStore();
                                              for (const auto& sent : entries) {
                                                  for (auto& entry : kept) {
                                                      // Subtracted rather than cleared, because points may
                                                      // have been stored since the post left: with 30 sent
                                                      // and 10 added meanwhile, the store holds 40 and
                                                      // keeps 10.
                                                      if (SameEntry(entry, sent)) entry.score -= sent.score;
                                                  }
                                              }
                                              // Entries of ended quests go too, even with points
                                              // left, since they would not be posted again.
                                              std::erase_if(kept, [](const auto& entry) {
                                                  return entry.score <= 0 || GetTimeLeft(entry.event_id) <= 0;
                                              });
                                              StoreScores(kept);
                                              if (!kept.empty()) DoScheduleSendScore();
                                          } else {
                                              // Without an answer the store is left as it is,
                                              // since the entries are still in it; adding them
                                              // again would count them twice.
                                              DoScheduleSendScore();
                                          }
                                          return;
                                      }
                                      if (!done && !answered) {
                                          for (const auto& entry : entries) CacheScoreSendFailed(entry);
                                          DoScheduleSendScore();
                                      }
                                      // Runs after a failed first post as well; retries have
                                      // returned above and refresh nothing.
                                      if (!entries.empty()) RefreshAfterScore(entries.front().event_id);
                                  });
}

// With the team window closed only the held data is renewed. With it open, the tab is rebuilt once
// the new own row has arrived.
void GuildQuestManager::RefreshAfterScore(int eventId) {
    if (!PopupManager::Instance() || !PopupManager::Instance()->IsActivePopup(UIConstants::UISocial)) {
        ForceGetTeamQuestMe(eventId);
        // Dropped before the next call, so that it finds no held board for the quest.
        ResetDictLeaderBoardData();
        GetCurrentLeaderBoardData(eventId);
        return;
    }
    ForceGetTeamQuestMe(eventId, [](const std::shared_ptr<GuildQuestRankingData>&, const std::string&) {
        // Looked up when the answer arrives, because the window may have been closed while the
        // request was under way.
        if (const Ref<GuildQuestController> tab = GuildQuestController::Instance();
            tab && SocialController::Instance()) {
            tab->InitData(currentGuildQuest, listEventIdsReward.value_or(std::vector<int>{}));
        }
    });
    // The members' page shows each member's points in the quest: the ones just sent among them.
    if (const Ref<SocialController> popup = SocialController::Instance()) {
        if (const auto members = popup->FindPage(SOCIAL_TAB::MY_TEAM).As<MyTeamController>()) {
            members->ForceUpdateScoreEvent();
        }
    }
}

// Tries the encrypted form first, then plain JSON. Text that reads as neither is cleared, and the
// points in it are given up.
std::vector<GuildQuestSendScoreModel> GuildQuestManager::ReadScoreStore() {
    const std::string text = DataUtils::GetString(SCORE_STORE_KEY);
    if (text.empty()) return {};
    try {
        return ParseJson<Entries>(EncryptUtils::DecryptStringDefault(text));
    } catch (const std::exception&) {
    }
    try {
        // An older store kept the list in the clear.
        Entries entries = ParseJson<Entries>(text);
        // Rewritten encrypted, so the next read succeeds at the first attempt.
        StoreScores(entries);
        return entries;
    } catch (const std::exception&) {
        RemoveListScoreSendFailed();
        return {};
    }
}

void GuildQuestManager::StoreScores(const std::vector<GuildQuestSendScoreModel>& entries) {
    if (entries.empty()) return RemoveListScoreSendFailed();
    try {
        // The text is built and encrypted before the store is touched, so an exception in either
        // leaves the earlier entries in place.
        DataUtils::SetString(SCORE_STORE_KEY, EncryptUtils::EncryptStringDefault2(WriteJson(entries)));
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
    }
}

void GuildQuestManager::CacheScoreSendFailed(const GuildQuestSendScoreModel& entry) {
    Entries entries = ReadScoreStore();
    // Points earned for another team stay apart, so that they are posted for the team that earned them.
    const auto same =
        std::find_if(entries.begin(), entries.end(), [&entry](const auto& kept) { return SameEntry(kept, entry); });
    if (same != entries.end()) {
        // With 20 points kept for the same quest and team, a failed post of 5 makes one entry of
        // 25.
        same->score += entry.score;
    } else {
        entries.push_back(entry);
    }
    StoreScores(entries);
}

void GuildQuestManager::RemoveListScoreSendFailed() {
    DataUtils::SetString(SCORE_STORE_KEY, "");
}

// Stopping the old timer first leaves at most one pending; each call starts the wait afresh.
// Without a handler no timer starts, but the points stay stored.
void GuildQuestManager::DoScheduleSendScore() {
    CancelScheduleSendScore();
    const Ref<APIHandler> handler = APIHandler::Instance();
    if (!handler) return;
    sendScoreRetry = MonoExtensions::InvokeSafe(handler, [] { DoRetrySendScore(); }, RETRY_SECONDS);
}

void GuildQuestManager::CancelScheduleSendScore() {
    if (sendScoreRetry.IsRunning()) sendScoreRetry.Stop();
    sendScoreRetry = {};
}

// Entries of ended quests are skipped here but stay in the store until an answered retry clears
// them out. When nothing is due, no new timer is started.
void GuildQuestManager::DoRetrySendScore() {
    const Entries entries = ReadScoreStore();
    if (entries.empty()) return;
    const Entries due = Filter(entries, [](const auto& entry) { return GetTimeLeft(entry.event_id) > 0; });
    if (due.empty()) return;
    PostScores(due, true);
}
