/*
 * Drives the team quest page: which of its states shows, the countdown, the team's score and gift,
 * and the claim once a quest is over. Opening the tab hands the current quest to InitData, which
 * clears the old row, draws what is already known and calls Load. Load fetches the reward tiers,
 * the team's own row and the leaderboard one after the other, then fills in the score and the
 * league and calls CheckEndEvent. League ids, tiers and rows live in GuildQuestManager's static
 * fields, so a change there reaches beyond this page.
 */
#include "social/team_quest/guild_quest_controller.h"

#include "data/reward_popup/game_reward_controller.h"
#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "server/api/api_handler.h"
#include "social/team_quest/guild_quest_api.h"
#include "social/team_quest/guild_quest_league.h"
#include "social/team_quest/guild_quest_manager.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(GuildQuestController, joinedTeam, notJoinedTeam, countDownRoot, txtTimer, hasQuestAvailable,
                 noQuestAvailable, noQuestAvailable2, waitingReward, headerLeague, imgLeague, txtLeague, txtContent,
                 imgIconGoal, btnPlay, txtMyTeamScore, btnGift, lstIconGiftBox);

namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void GuildQuestController::Awake() {
    Base::Awake();
    // The first page to wake keeps the instance, and OnDestroy clears it only for that page, so a
    // second copy can't take it away.
    if (!instance_) instance_ = this;
}

void GuildQuestController::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
    Base::OnDestroy();
}

void GuildQuestController::Start() {
    WireButton(btnPlay, this, [this] {
        // A quest that counts daily quests leads to their window. Any other kind closes the social
        // window first and then opens a level.
        if (currentGuildQuest && currentGuildQuest->count_by == GuildQuestType::Daily_Quest) {
            PopupManager::Open(UIConstants::UIDailyQuest);
            return;
        }
        if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
        DailyQuestUtils::OpenHighestLevelHighestRest();
    });
}

void GuildQuestController::OnOpenTab(const std::shared_ptr<TeamData>&) {
    // The manager may hold no list of reward ids yet; an empty one stands in.
    InitData(GuildQuestManager::currentGuildQuest, GuildQuestManager::listEventIdsReward.value_or(std::vector<int>{}));
}

void GuildQuestController::ResetData() {
    // UpdateMyTeamRankingUi returns early on null without touching the field, so the row must be
    // cleared separately.
    myTeamRankingData = nullptr;
    UpdateMyTeamRankingUi(nullptr);
}

void GuildQuestController::InitData(const std::shared_ptr<GuildQuestServerConfig>& quest,
                                    const std::vector<int>& rewardIds) {
    const bool joined = SocialManager::Instance() && SocialManager::Instance()->IsJoinTeam();
    SetShown(joinedTeam, joined);
    SetShown(notJoinedTeam, !joined);
    // Without a team nothing is loaded, and the quest kept from before stays as it was.
    if (!joined) return;
    if (!quest) return SetNoQuestUiComingSoon();
    // A row of an earlier quest or team must never stand for this one, least of all at the claim.
    myTeamRankingData = nullptr;
    UpdateMyTeamRankingUi(nullptr);
    currentGuildQuest = quest;
    listRewardIds = rewardIds;
    if (const auto own = GuildQuestManager::dictMyRankingData.find(quest->id);
        own != GuildQuestManager::dictMyRankingData.end()) {
        // Both league ids start from the team's known row, or from 0 when the entry is null,
        // because Load asks for the reward tiers by currentLeagueId. Load corrects them once the
        // leaderboard is there.
        GuildQuestManager::currentLeagueId = GuildQuestManager::newLeagueId = own->second ? own->second->league_id : 0;
    }
    UpdateButtonUi();
    // Done only while the quest still runs, and before Load starts its requests.
    if (GuildQuestManager::GetTimeLeft(quest) >= 1) GuildQuestManager::SendFakeScoreToCreateLeagueId(quest);
    Load();
}

void GuildQuestController::Load() {
    // This copy is what the last callback compares with currentGuildQuest, to notice that the page
    // has moved on to another quest.
    const auto quest = currentGuildQuest;
    UIUtils::ShowLoadIndicator(5);
    const Ref<GuildQuestController> self = this;
    GuildQuestManager::GetRewardConfig(
        quest->id, GuildQuestManager::currentLeagueId, [self, quest](const auto& tiers, const std::string&) {
            // Without tiers no row can be given its rewards, so the chain ends here and has to
            // take down the load indicator itself.
            if (!tiers || tiers->empty()) {
                UIUtils::HideLoadIndicator();
                Log::Error("listRewards is EMPTY or NULL");
                return;
            }
            GuildQuestManager::listGuildQuestRewards = tiers;
            // The requests are nested because the last step needs the tiers, the team's own row
            // and the leaderboard together.
            GuildQuestManager::GetTeamQuestMe(quest->id, [self, quest](const auto& own, const std::string&) {
                GuildQuestManager::GetCurrentLeaderBoardData(
                    quest->id, [self, quest, own](const auto& rows, const std::string&) {
                        UIUtils::HideLoadIndicator();
                        // The page may be gone or show another quest by now. Leaving before the
                        // shared fields are written keeps a late answer from overwriting the newer
                        // quest's data.
                        if (!self || self->currentGuildQuest != quest) return;
                        GuildQuestManager::currentLeaderBoardData = rows;
                        // The leaderboard's first row decides the league, then the team's own row,
                        // then 0. With a first row in league 3 and an own row in league 2 the
                        // result is 3; with an empty board it is 2.
                        const int league = rows && !rows->empty() && rows->front() ? rows->front()->league_id
                                           : own                                   ? own->league_id
                                                                                   : 0;
                        GuildQuestManager::currentLeagueId = GuildQuestManager::newLeagueId = league;
                        const auto shown = GuildQuestManager::CreateListRankingItemWithoutHeader(
                            rows, GuildQuestManager::listGuildQuestRewards, own);
                        const int teamId = SocialManager::GetMyTeamData2()->id;
                        if (shown) {
                            for (const auto& row : *shown) {
                                if (row->team_id == teamId) self->UpdateMyTeamRankingUi(row);
                            }
                        }
                        // Once time is up and the status isn't 1, the list is built again only for
                        // the league it reports through newLeague. currentLeagueId stays, so the
                        // header still shows the league the quest was played in.
                        if (GuildQuestManager::GetTimeLeft(quest) < 1 && quest->status != 1) {
                            int newLeague = 0;
                            GuildQuestManager::CreateListRankingItem(rows, GuildQuestManager::listGuildQuestRewards,
                                                                     own, newLeague);
                            GuildQuestManager::newLeagueId = newLeague;
                        }
                        self->UpdateHeaderUi();
                        // Must come after the rows are handled, since Claim takes its rewards from
                        // myTeamRankingData.
                        self->CheckEndEvent();
                    });
            });
        });
}

// Sets all five nodes on each call, so no part of an earlier state can stay visible.
void GuildQuestController::ShowStates(bool countdown, bool available, bool ended, bool comingSoon, bool waiting) {
    SetShown(countDownRoot, countdown);
    SetShown(hasQuestAvailable, available);
    SetShown(noQuestAvailable, ended);
    SetShown(noQuestAvailable2, comingSoon);
    SetShown(waitingReward, waiting);
}

void GuildQuestController::SetNoQuestUiComingSoon() {
    // A countdown left running would switch the page back to a timed state at its next tick.
    countdown_.Stop();
    ShowStates(false, false, false, true, false);
    SetShown(headerLeague, false);
}

void GuildQuestController::SetWaitingRewardUi() {
    ShowStates(false, false, false, false, true);
    SetShown(headerLeague, true);
}

void GuildQuestController::SetNoQuestUi() {
    ShowStates(false, false, true, false, false);
    SetShown(headerLeague, true);
}

void GuildQuestController::UpdateButtonUi() {
    const GuildQuestType kind = currentGuildQuest ? currentGuildQuest->count_by : GuildQuestType::None;
    const int number = static_cast<int>(kind);
    // Kinds outside 0 to 10 use the text of kind 0: a value of 11 gives "Event/ev_gq_des0".
    I18nManager::SetLabelTerm(txtContent, Format("Event/ev_gq_des{}", number >= 0 && number <= 10 ? number : 0));
    if (imgIconGoal) imgIconGoal->sprite = Sprite::Find("common/" + GuildQuestManager::GetIconName(kind));
    // InitData can run again while a countdown is active; stopping the old one first leaves a
    // single timer.
    countdown_.Stop();
    if (GuildQuestManager::GetTimeLeft(currentGuildQuest) < 1) {
        // With no time left, status 1 shows the wait for the reward, and any other status shows
        // the quest as ended.
        return currentGuildQuest && currentGuildQuest->status == 1 ? SetWaitingRewardUi() : SetNoQuestUi();
    }
    // Drawn once by hand, as the repeating call first fires after a second and the old state would
    // show until then.
    Tick();
    // On the window, so that it runs while another page shows and ends with the window.
    const Ref<SocialController> popup = SocialController::Instance();
    const Ref<GuildQuestController> self = this;
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        popup ? Ref<Component>(popup) : Ref<Component>(this),
        [self] {
            if (self) self->Tick();
        },
        WaitRealSeconds(1), WaitRealSeconds(1));
}

void GuildQuestController::Tick() {
    const int left = GuildQuestManager::GetTimeLeft(currentGuildQuest);
    if (left < 1) {
        countdown_.Stop();
        // Time that runs out with the page open leads to the waiting state. Whether the quest has
        // ended is judged from its status at the next InitData.
        return SetWaitingRewardUi();
    }
    ShowStates(true, true, false, false, false);
    if (txtTimer) txtTimer->SetText(GameUtils::GetTimeStringMapBtn(left));
}

void GuildQuestController::UpdateHeaderUi() {
    SetShown(headerLeague, true);
    // The league id passes through GuildQuestLeagues::Shown first, and picture and text both use
    // the result, so they can't disagree.
    const int league = GuildQuestLeagues::Shown(GuildQuestManager::currentLeagueId);
    if (imgLeague) imgLeague->sprite = Sprite::Find(Format("team_avatar/league{}", league));
    I18nManager::SetLabelTerm(txtLeague, Format("Event/ev_gq_group{}", league));
}

void GuildQuestController::UpdateMyTeamRankingUi(const std::shared_ptr<GuildQuestRankingData>& row) {
    if (!row) {
        if (txtMyTeamScore) txtMyTeamScore->SetText("0");
        SetShown(btnGift, false);
        return;
    }
    myTeamRankingData = row;
    // A gift needs both a score and rewards: a row with rewards but a score of 0 shows no gift
    // button.
    SetShown(btnGift, row->score >= 1 && row->HasRewards());
    if (txtMyTeamScore) txtMyTeamScore->SetText(Strings::ToString(row->score));
    // A gift kind the game has no box for shows none.
    for (size_t i = 0; i < lstIconGiftBox.size(); ++i) {
        // The gift id is an index into the icons: id 2 shows the third and hides the others.
        SetShown(lstIconGiftBox[i], static_cast<int>(i) == row->gift_id);
    }
}

void GuildQuestController::CheckEndEvent() {
    // Only status 2 leads on to a claim. For any other status, or without a quest, the held ids
    // are dropped.
    if (!currentGuildQuest || currentGuildQuest->status != 2) {
        GuildQuestManager::ResetListRewardEvent();
        return;
    }
    // The id is copied, so an answer that comes after a change of quest still concerns the quest
    // that was asked about.
    const int questId = currentGuildQuest->id;
    const Ref<GuildQuestController> self = this;
    GuildQuestManager::GetRewardEvents([self, questId](const std::vector<int>& held) {
        // The list is searched before the reset below, so the result doesn't depend on whether
        // "held" refers to the list being cleared.
        const bool due = Contains(held, questId);
        GuildQuestManager::ResetListRewardEvent();
        if (self && due) self->Claim(questId);
    });
    GuildQuestManager::ResetListRewardEvent();
    listRewardIds = {};
}

// The rewards are booked in the frame of the server's yes; the box only shows them, so a quit while it plays loses
// nothing, and the server pays no quest twice.
void GuildQuestController::Claim(int questId) {
    // InitData and ResetData may clear the page's row while the requests run. This shared copy
    // keeps the rewards alive, and as the callbacks don't use the page, the claim completes even
    // if the page is closed.
    const auto own = myTeamRankingData;
    APIHandler::SendPost(APITeamQuestGetScoreMe(questId, SocialManager::GetMyTeamData2()->id),
                         [own, questId](const std::shared_ptr<APIResultBase>& reply) {
                             const auto score = std::dynamic_pointer_cast<APITeamQuestGetScoreMeResult>(reply);
                             // A missing reply, one of another type and a refusal all stop here,
                             // before the claim is sent.
                             if (!score || !score->IsSucessRequest()) return;
                             const int points = score->score;
                             GuildQuestAPI::SetClaimRewardEvent(questId, [own, points](bool done, const std::string&) {
                                 // The claim goes to the server whatever the score. Goods follow
                                 // only if it is confirmed, a row was held at the start, the
                                 // points are above 0 and the row has rewards; a confirmed claim
                                 // with 0 points books nothing.
                                 if (!done || !own || points <= 0 || !own->HasRewards()) return;
                                 const auto& items = own->GetRewards();
                                 if (!items || items->empty()) return;
                                 const GameRewards rewards{*items};
                                 const AnalyticDatas analytics{{"change_type", "TEAM_QUEST_CLAIM_REWARD"},
                                                               {"location", "MAP"}};
                                 // Booked before the box is created, and the box gets
                                 // addImmediately = false. An up_rank of 1 gives the box of Type2,
                                 // any other value that of Type1.
                                 GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
                                 UIUtils::CreateGiftBox({
                                     .routeSetup = Qavi::Tools::RouteSetup::From({}, 0.3f),
                                     .gameReward = rewards,
                                     .addImmediately = false,
                                     .analyticDatas = {{"change_type", "TEAM_QUEST_CLAIM_REWARD"}, {"location", "MAP"}},
                                     .giftBoxType = own->up_rank == 1 ? GiftBoxType::Type2 : GiftBoxType::Type1,
                                     .topbarRestId = -2,
                                 });
                             });
                         });
}
