/*
 * Runs the team quest page from its opening to the change of league after a claim. InitData picks
 * the page's state from the quest's time left and status and starts Init2, which loads the reward
 * tiers, the own row and the board one after another. The rows built from them go to one of two
 * lists, and the own row feeds the points, the gift button and CheckEndEvent, which claims an
 * ended quest and so leads on to PlayAnimRank. Board, tiers and league ids live in
 * GuildQuestManager and must be stored there before the headers and the animation read them.
 */
#include "social/guild_quest/guild_quest_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/events/notification_center.h"
#include "foundation/routines/mono_extensions.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "server/api/api_handler.h"
#include "social/guild_quest/guild_quest_api.h"
#include "social/guild_quest/guild_quest_fx.h"
#include "social/guild_quest/guild_quest_league.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_scroll.h"
#include "social/guild_quest/guild_quest_tips.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_data.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_popup/game_reward_controller.h"

COMPONENT_FIELDS(GuildQuestController, joinedTeam, notJoinedTeam, countDownRoot, txtTimer, hasQuestAvailable,
                 noQuestAvailable, noQuestAvailable2, waitingReward, headerResult, headerLeague, btnInfor,
                 Optional(redDot), lightLeaderBoard, imgLeague, txtLeague, txtContent, imgIconGoal, btnPlay,
                 txtMyTeamScore, btnGift, lstIconGiftBox, scrollCurrent, scrollEnd, listSprTop, listSprMid, listSprBot,
                 guildQuestTips, guildQuestFx, msgReward);

namespace {

// Where the own gift's bubble points from.
constexpr Vec2 kOwnGiftBubbleOffset{-2.08f, 0.81f};
constexpr const char* kClaimAnalytics = "TEAM_QUEST_CLAIM_REWARD";
constexpr float kAutoCollectSeconds = 0.6f;

// Parts may be unset, so the state changes below can name each part without checking it first.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Gives 0 without a team, so callers that compare rows with it need no check of their own.
int MyTeamId() {
    const auto team = SocialManager::GetMyTeamData2();
    return team ? team->id : 0;
}

// Booking and reward windows share this one pair, so that a claim is reported alike wherever it is
// counted.
Json ClaimAnalytics() {
    return {{"change_type", kClaimAnalytics}, {"location", "MAP"}};
}

}  // namespace

void GuildQuestController::Awake() {
    Base::Awake();
    // The first page to wake holds the instance; a later one does not take it over.
    if (!instance_) instance_ = this;
}

void GuildQuestController::OnDestroy() {
    // Only the holder clears the instance, so a second page that goes away leaves the first one
    // reachable.
    if (instance_.Get() == this) instance_ = nullptr;
    NotificationCenter::DefaultCenter()->RemoveObserver(this, SocialManager::TEAM_DATA_LOAD);
    Base::OnDestroy();
}

void GuildQuestController::Start() {
    // The page's buttons play no sound of their own.
    if (btnPlay) btnPlay->onClick.Add(this, [this] { OnClickBtnPlay(); });
    if (btnInfor) btnInfor->onClick.Add(this, [this] { OnClickBtnInfor(); });
    if (btnGift) {
        if (const Ref<Button> gift = btnGift->GetComponent<Button>())
            gift->onClick.Add(this, [this] { OnClickBtnMyGift(); });
    }
    const Ref<GuildQuestController> self = this;
    // The notice redraws the rows already held and does not scroll, so the player's place in the
    // list is not moved to the own team. The Ref is checked because the callback holds the page
    // apart from the observer's registration.
    NotificationCenter::DefaultCenter()->AddObserver(this, SocialManager::TEAM_DATA_LOAD, [self] {
        if (self) self->UpdateScrollView();
    });
}

// The team handed in is not used: the quest and the reward ids come from the manager, and a list
// of ids not yet loaded counts as empty.
void GuildQuestController::OnOpenTab(const std::shared_ptr<TeamData>&) {
    InitData(GuildQuestManager::currentGuildQuest, GuildQuestManager::listEventIdsReward.value_or(std::vector<int>{}));
}

void GuildQuestController::ResetAll() {
    ResetScrollView();
}

// Without a team only the two roots and the light are switched, and nothing is requested. With a
// quest the old rows go first, then the quest and its league are set, because the header and the
// tier request in Init2 read them.
void GuildQuestController::InitData(const std::shared_ptr<GuildQuestServerConfig>& quest,
                                    const std::vector<int>& rewardIds) {
    SetShown(lightLeaderBoard, false);
    const bool joined = SocialManager::Instance() && SocialManager::Instance()->IsJoinTeam();
    SetShown(joinedTeam, joined);
    SetShown(notJoinedTeam, !joined);
    if (!joined) return;
    if (!quest) return SetNoQuestUiComingSoon();
    ResetScrollView();
    // A row of an earlier quest or team must never stand for this one, least of all at the claim.
    myTeamRankingData = nullptr;
    currentGuildQuest = quest;
    listRewardIds = rewardIds;
    // The own row cached for this quest gives the league before the board has loaded, and Init2
    // asks for the tiers of that league. A cached empty row means league 0; without an entry the
    // ids stay as they are.
    if (const auto own = GuildQuestManager::dictMyRankingData.find(quest->id);
        own != GuildQuestManager::dictMyRankingData.end()) {
        GuildQuestManager::currentLeagueId = GuildQuestManager::newLeagueId = own->second ? own->second->league_id : 0;
    }
    // Three cases. With 90 seconds left the countdown runs over the current board. With none left
    // and status 1 the page waits for results, still over the current board. With none left and
    // another status, such as 2, the final board with its headers is loaded.
    if (GuildQuestManager::GetTimeLeft(quest) < 1) {
        if (quest->status == 1) {
            SetWaitingRewardUi();
            Init2(false);
        } else {
            UpdateButtonUi();
            Init2(true);
        }
        return;
    }
    UpdateButtonUi();
    Init2(false);
    GuildQuestManager::SendFakeScoreToCreateLeagueId(quest);
}

// Sets the page from what is already in memory and sends no board request. Unlike InitData, a
// quest without a cached own row puts the league back to 0.
void GuildQuestController::UpdateListUi(const std::shared_ptr<GuildQuestServerConfig>& quest,
                                        const std::vector<int>& rewardIds) {
    if (!quest) return SetNoQuestUiComingSoon();
    currentGuildQuest = quest;
    listRewardIds = rewardIds;
    const auto own = GuildQuestManager::dictMyRankingData.find(quest->id);
    const int league = own != GuildQuestManager::dictMyRankingData.end() && own->second ? own->second->league_id : 0;
    GuildQuestManager::currentLeagueId = GuildQuestManager::newLeagueId = league;
    if (GuildQuestManager::GetTimeLeft(quest) >= 1) {
        SetShown(redDot, true);
        // UpdateButtonUi does not touch the headers while a quest runs, so the league header is
        // set here.
        UpdateHeaderUi();
        UpdateButtonUi();
    } else if (quest->status == 1) {
        SetWaitingRewardUi();
    } else {
        SetNoQuestUi();
    }
}

// Each request starts in the answer of the one before, since the rows need tiers, own row and
// board together. Both lists stay hidden until the last answer decides which one shows. The done
// action runs only when rows were shown, not after an empty or outdated answer.
void GuildQuestController::Init2(bool useHeaders, Action done) {
    SetShown(scrollCurrent, false);
    SetShown(scrollEnd, false);
    // Held by the callbacks, so that a late answer can be compared with the quest the page has by
    // then.
    const auto quest = currentGuildQuest;
    if (!quest) return;
    UIUtils::ShowLoadIndicator(5);
    const Ref<GuildQuestController> self = this;
    GuildQuestManager::GetRewardConfig(
        quest->id, GuildQuestManager::currentLeagueId,
        [self, quest, useHeaders, done](const auto& tiers, const std::string&) {
            if (!tiers || tiers->empty()) {
                // This way out skips the last answer, so it has to take the load indicator away
                // itself.
                UIUtils::HideLoadIndicator();
                Log::Error("listRewards is EMPTY or NULL");
                if (self) self->ResetScrollView();
                return;
            }
            GuildQuestManager::listGuildQuestRewards = tiers;
            if (self) self->UpdateScrollView();
            GuildQuestManager::GetTeamQuestMe(
                quest->id, [self, quest, useHeaders, done](const auto& own, const std::string&) {
                    GuildQuestManager::GetCurrentLeaderBoardData(
                        quest->id, [self, quest, own, useHeaders, done](const auto& rows, const std::string&) {
                            // Hidden before the check below, because an answer for a closed page
                            // or an earlier quest must still end the indicator.
                            UIUtils::HideLoadIndicator();
                            if (!self || self->currentGuildQuest != quest) return;
                            GuildQuestManager::currentLeaderBoardData = rows;
                            // The board's first row decides the league, then the own row, then 0.
                            // A board that starts with league 3 gives 3 even if the own row says
                            // 2; an empty board with that own row gives 2.
                            const int league = rows && !rows->empty() && rows->front() ? rows->front()->league_id
                                               : own                                   ? own->league_id
                                                                                       : 0;
                            GuildQuestManager::currentLeagueId = GuildQuestManager::newLeagueId = league;
                            const auto& tierList = GuildQuestManager::listGuildQuestRewards;
                            std::optional<GuildQuestRows> shown;
                            if (useHeaders) {
                                // The lists are switched before any rows are drawn, because
                                // ActiveList picks its target by which list is shown.
                                SetShown(self->scrollEnd, true);
                                SetShown(self->scrollCurrent, false);
                                // A copy goes into the call, so that only newLeagueId takes the
                                // league it leaves there, while currentLeagueId keeps the one the
                                // board was played in.
                                int newLeague = league;
                                shown = GuildQuestManager::CreateListRankingItem(rows, tierList, own, newLeague);
                                GuildQuestManager::newLeagueId = newLeague;
                                self->UpdateHeaderResult();
                            } else {
                                SetShown(self->scrollEnd, false);
                                SetShown(self->scrollCurrent, true);
                                shown = GuildQuestManager::CreateListRankingItemWithoutHeader(rows, tierList, own);
                                self->UpdateHeaderUi();
                            }
                            if (!shown || shown->empty()) {
                                // Set to 0 before UpdateHeaderUi, which reads the league from the
                                // manager.
                                GuildQuestManager::currentLeagueId = GuildQuestManager::newLeagueId = 0;
                                Log::Error("list is EMPTY or NULL");
                                self->UpdateHeaderUi();
                                self->UpdateMyTeamRankingUi(nullptr);
                                self->ResetScrollView();
                                return;
                            }
                            // The order matters from here: the lists draw from currentRankingData,
                            // and CheckEndEvent needs the own row that the next call finds.
                            self->currentRankingData = *shown;
                            // Both kinds of board take the own row from a list built without
                            // headers, so the points and the gift are found the same way.
                            self->FindAndUpdateMyTeamRankingUi(
                                useHeaders ? GuildQuestManager::CreateListRankingItemWithoutHeader(rows, tierList, own)
                                           : shown);
                            self->InitOrReloadScrollView(true);
                            self->FetchTeamData(*shown);
                            self->CheckEndEvent();
                            self->UpdateLightLeaderBoard();
                            if (done) done();
                        });
                });
        });
}

void GuildQuestController::ShowStates(bool countdown, bool available, bool ended, bool comingSoon, bool waiting) {
    SetShown(countDownRoot, countdown);
    SetShown(hasQuestAvailable, available);
    SetShown(noQuestAvailable, ended);
    if (comingSoon || !countdown) SetShown(noQuestAvailable2, comingSoon);
    SetShown(waitingReward, waiting);
}

void GuildQuestController::SetNoQuestUiComingSoon() {
    // A countdown left running would bring the time and the goal back at its next tick, as
    // currentGuildQuest is not cleared here.
    countdown_.Stop();
    ShowStates(false, false, false, true, false);
    SetShown(headerResult, false);
    SetShown(headerLeague, false);
    SetShown(btnInfor, false);
    SetShown(redDot, false);
}

// Tick can lead here while the player looks at the page, so an open reward bubble is put away too.
void GuildQuestController::SetWaitingRewardUi() {
    ShowStates(false, false, false, false, true);
    SetShown(headerResult, false);
    SetShown(headerLeague, true);
    SetShown(btnInfor, true);
    SetShown(redDot, false);
    HideRewardBubble();
}

void GuildQuestController::SetNoQuestUi() {
    ShowStates(false, false, true, false, false);
    SetShown(headerResult, true);
    SetShown(headerLeague, false);
    SetShown(btnInfor, true);
    SetShown(redDot, false);
}

// Kinds 0 to 10 have a text of their own; another number falls back to text 0. Kind 4 gives
// Event/ev_gq_des4, while 12 gives Event/ev_gq_des0.
void GuildQuestController::ShowGoal() {
    const GuildQuestType kind = currentGuildQuest ? currentGuildQuest->count_by : GuildQuestType::None;
    const int number = static_cast<int>(kind);
    I18nManager::SetLabelTerm(txtContent, Format("Event/ev_gq_des{}", number >= 0 && number <= 10 ? number : 0));
    // The atlas may arrive after the page has gone, so the callback holds the image and checks it
    // instead of reaching through the page.
    const Ref<Image> goal = imgIconGoal;
    const std::string icon = GuildQuestManager::GetIconName(kind);
    ResourceManager::LoadCommonAtlas([goal, icon](Atlas atlas) {
        if (goal && atlas) goal->sprite = atlas.GetSprite(icon);
    });
}

// Safe to call again: the old countdown stops before a new one can start, so two never run side by
// side. A quest without time left gets its resting state and no countdown.
void GuildQuestController::UpdateButtonUi() {
    ShowGoal();
    countdown_.Stop();
    if (GuildQuestManager::GetTimeLeft(currentGuildQuest) < 1) {
        return currentGuildQuest && currentGuildQuest->status == 1 ? SetWaitingRewardUi() : SetNoQuestUi();
    }
    // Shows the time at once; the repeating call waits a second before its first turn.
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

// At 1 second left the time still shows; at 0 the countdown stops and the page waits for results.
// The status is not read here, so the ended state comes only when the page is set up again.
void GuildQuestController::Tick() {
    const int left = GuildQuestManager::GetTimeLeft(currentGuildQuest);
    if (left < 1) {
        countdown_.Stop();
        return SetWaitingRewardUi();
    }
    ShowStates(true, true, false, false, false);
    SetShown(redDot, true);
    if (txtTimer) txtTimer->SetText(GameUtils::GetTimeStringMapBtn(left));
}

// Needs currentLeagueId to be set beforehand. The picture goes by the league id itself, the
// group's name by the number that Shown makes of it.
void GuildQuestController::UpdateHeaderUi() {
    SetShown(headerResult, false);
    SetShown(headerLeague, true);
    const int league = GuildQuestManager::currentLeagueId;
    if (imgLeague) imgLeague->sprite = SocialResouces::GetLeagueSprite(league);
    I18nManager::SetLabelTerm(txtLeague, Format("Event/ev_gq_group{}", GuildQuestLeagues::Shown(league)));
}

void GuildQuestController::UpdateHeaderResult() {
    SetShown(headerResult, true);
    SetShown(headerLeague, false);
}

// Goes by the league the board was played in, not by the one reached through it.
void GuildQuestController::UpdateLightLeaderBoard() {
    SetShown(lightLeaderBoard, GuildQuestManager::currentLeagueId == static_cast<int>(GuildQuestLeague::Royal));
}

// A null row clears the points and the gift on screen but leaves myTeamRankingData alone, which is
// why InitData clears that field itself.
void GuildQuestController::UpdateMyTeamRankingUi(const std::shared_ptr<GuildQuestRankingData>& row) {
    if (!row) {
        if (txtMyTeamScore) txtMyTeamScore->SetText("0");
        SetShown(btnGift, false);
        return;
    }
    myTeamRankingData = row;
    // The gift shows from the first point on, and only if the row has rewards; a team with 0
    // points sees none.
    SetShown(btnGift, row->score >= 1 && row->HasRewards());
    if (txtMyTeamScore) txtMyTeamScore->SetText(Strings::ToString(row->score));
    SetIconGiftBox(row->gift_id);
}

// The gift's id is the box's place in the list: id 1 shows the second box and hides the others.
void GuildQuestController::SetIconGiftBox(int giftId) {
    // A gift kind the game has no box for shows none.
    for (size_t i = 0; i < lstIconGiftBox.size(); ++i) SetShown(lstIconGiftBox[i], static_cast<int>(i) == giftId);
}

// Header rows, marked by is_first 1, are passed over even if their team id matches. Without a
// match nothing is updated, so callers clear the earlier row first.
void GuildQuestController::FindAndUpdateMyTeamRankingUi(const std::optional<GuildQuestRows>& rows) {
    if (!rows) return;
    const int teamId = MyTeamId();
    for (const auto& row : *rows) {
        if (row && row->is_first != 1 && row->team_id == teamId) return UpdateMyTeamRankingUi(row);
    }
}

// The final list counts only while it is shown. In all other cases the current list is taken, even
// while both are hidden during a load.
Ref<GuildQuestScroll> GuildQuestController::ActiveList() const {
    if (scrollEnd && scrollEnd->IsActiveSelf()) return scrollEnd;
    return scrollCurrent;
}

void GuildQuestController::UpdateScrollView() {
    InitOrReloadScrollView(false);
}

void GuildQuestController::InitOrReloadScrollView(bool scrollToMine) {
    if (const Ref<GuildQuestScroll> list = ActiveList()) list->Init(currentRankingData, this);
    if (scrollToMine) ScrollToMyItem();
}

// Empties both lists, not just the shown one, so that the hidden one brings no old rows back when
// the page switches to it.
void GuildQuestController::ResetScrollView() {
    currentRankingData = {};
    if (scrollCurrent) scrollCurrent->Init(currentRankingData, this);
    if (scrollEnd) scrollEnd->Init(currentRankingData, this);
    UpdateMyTeamRankingUi(nullptr);
}

void GuildQuestController::ScrollToMyItem() {
    if (currentRankingData.empty()) return;
    const int teamId = MyTeamId();
    // The place counts header rows too, since the list holds them as items. For a header, team 7,
    // a second header and the own team, the list moves to item 3.
    for (size_t i = 0; i < currentRankingData.size(); ++i) {
        const auto& row = currentRankingData[i];
        if (!row || row->is_first == 1 || row->team_id != teamId) continue;
        // Init2 leaves only one of the lists shown, so looking at the current one first gives the
        // same list as ActiveList.
        const bool current = scrollCurrent && scrollCurrent->IsActiveSelf();
        const Ref<GuildQuestScroll> list =
            current ? Ref<GuildQuestScroll>(scrollCurrent) : Ref<GuildQuestScroll>(scrollEnd);
        if (list) list->MoveToItem(static_cast<int>(i));
        return;
    }
}

// Collects each team once and in board order, leaving out headers and ids below 1. Rows for teams
// 5, 8, 5 and 0 ask for 5 and 8 in a single call; with no ids left nothing is asked.
void GuildQuestController::FetchTeamData(const GuildQuestRows& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        if (row && row->is_first != 1 && row->team_id > 0 && !Contains(ids, row->team_id)) ids.push_back(row->team_id);
    }
    if (!ids.empty()) SocialManager::GetTeamDataList(ids);
}

// Works as a toggle by position: a second tap on the same gift gives the same position and closes
// the bubble, while a tap on another gift moves it there with new contents. The team id plays no
// part in this.
void GuildQuestController::ShowRewardBubble(int, Vec2 worldPosition, const std::vector<GameRewardItem>& items,
                                            int hasAllBoost) {
    if (!msgReward) return;
    if (msgReward->IsActiveSelf() && worldPosition == rewardBubblePosition) return HideRewardBubble();
    msgReward->node().SetPosition(worldPosition);
    rewardBubblePosition = worldPosition;
    msgReward->SetActive(true);
    msgReward->SetInfor(GameRewards{items}, hasAllBoost);
    msgReward->Show();
}

// The position goes back to zero, as it stands for an open bubble only.
void GuildQuestController::HideRewardBubble() {
    if (msgReward) msgReward->SetActive(false);
    rewardBubblePosition = {};
}

void GuildQuestController::OnClickBtnPlay() {
    // A goal counted by daily quests opens their window; other goals, and a page without a quest,
    // lead to a level.
    if (currentGuildQuest && currentGuildQuest->count_by == GuildQuestType::Daily_Quest) {
        PopupManager::Open(UIConstants::UIDailyQuest);
    } else {
        DailyQuestUtils::OpenHighestLevelHighestRest();
    }
    HideRewardBubble();
}

void GuildQuestController::OnClickBtnMyGift() {
    // The copy keeps the row alive while the bubble is filled, even if the page's own pointer
    // changes.
    const auto own = myTeamRankingData;
    if (!own || own->score <= 0 || !own->HasRewards() || !btnGift) return;
    const auto& items = own->GetRewards();
    ShowRewardBubble(own->team_id, btnGift->Position() + kOwnGiftBubbleOffset,
                     items ? *items : std::vector<GameRewardItem>{}, own->has_all_boost);
}

void GuildQuestController::OnClickBtnInfor() {
    if (!guildQuestTips) return;
    guildQuestTips->SetActive(true);
    // The tips take newLeagueId, the league after the results, which can differ from the league in
    // the header once a quest has ended.
    guildQuestTips->Init(GuildQuestManager::newLeagueId);
}

// Runs after each successful load, once the own row has been looked for. Only a quest with status
// 2 goes on to a claim; while it runs or waits, the list of due rewards is just reset.
void GuildQuestController::CheckEndEvent() {
    if (!myTeamRankingData) {
        Log::Error("myTeamRankingData NULL");
        if (currentGuildQuest) {
            Log::Error("Force Set Claim SetClaimRewardEvent");
            // Without an own row there are no rewards to show, so the quest is only reported as
            // claimed, and the answer is not used.
            GuildQuestAPI::SetClaimRewardEvent(currentGuildQuest->id, [](bool, const std::string&, bool) {});
        }
        return;
    }
    if (!currentGuildQuest || currentGuildQuest->status != 2) {
        GuildQuestManager::ResetListRewardEvent();
        return;
    }
    // The id is copied, because the page may hold another quest by the time the answer comes.
    const int questId = currentGuildQuest->id;
    const Ref<GuildQuestController> self = this;
    GuildQuestManager::GetRewardEvents([self, questId](const std::vector<int>& held) {
        // Looked up before the reset, so that emptying the manager's list cannot affect the
        // answer.
        const bool due = Contains(held, questId);
        GuildQuestManager::ResetListRewardEvent();
        if (self && due) self->Claim(questId);
    });
    GuildQuestManager::ResetListRewardEvent();
    listRewardIds = {};
}

// The rewards are noted before the claim goes and booked in the frame of the server's yes, even with the window gone;
// the boxes only show them, so a quit while they play loses nothing, and the server pays no quest twice. A kill that
// takes the frame of the yes leaves the note, which the next list of due quests books when the server says that one
// of its sends was granted.
//
// One claim of a quest at a time, and none once booked. A refusal drops the note, so that the next list of due quests
// does not book as granted unheard a quest that another device of the account claimed.
void GuildQuestController::Claim(int questId) {
    // The list of claims under way is static, so a page opened anew cannot start a second claim
    // while the first is unanswered.
    if (GuildQuestManager::IsClaimBooked(questId) || Contains(claiming_, questId)) return;
    claiming_.push_back(questId);
    // Holds the row as it is now; a reload that clears myTeamRankingData does not change what this
    // claim notes and shows.
    const auto own = myTeamRankingData;
    const Ref<GuildQuestController> self = this;
    // Has to run at each end of the claim: a failed score request, an unusable score or the
    // claim's answer. A quest left in the list could not be claimed again until the next launch.
    // It needs only the id, so it works with the page gone.
    const auto settle = [questId] { std::erase(claiming_, questId); };
    APIHandler::SendPost(
        APITeamQuestGetScoreMe(questId, MyTeamId()),
        [self, own, questId, settle](const std::shared_ptr<APIResultBase>& reply) {
            const auto score = std::dynamic_pointer_cast<APITeamQuestGetScoreMeResult>(reply);
            if (!score || !score->IsSucessRequest()) return settle();
            const auto& items = own ? own->GetRewards() : std::nullopt;
            // The claim is sent whether or not it pays, but only a paying one leaves a note. A
            // score of 0 gives no note even if the row has rewards.
            const bool pays = score->score > 0 && own && own->HasRewards() && items && !items->empty();
            // A note left by an unanswered claim stays through a refusal: that claim may be the one granted.
            const bool resent = GuildQuestManager::HasClaimNote(questId);
            if (pays) GuildQuestManager::NoteClaim(questId, *items);
            GuildQuestAPI::ClaimReward(questId, GuildQuestManager::ClaimId(questId),
                                       [self, own, questId, settle, resent](bool done, const std::string&,
                                                                            bool answered, const std::string& granted) {
                                           settle();
                                           // A refusal that names one of the note's own sends as the grant answers a
                                           // send whose yes was lost.
                                           if (!done && answered)
                                               done = GuildQuestManager::DropRefusedClaim(questId, granted, resent);
                                           // A failed claim ends here, with nothing shown.
                                           if (!done) return;
                                           const GameRewards rewards =
                                               GuildQuestManager::BookClaim(questId, ClaimAnalytics());
                                           if (!self) return;
                                           // With nothing to open, the change of league plays at
                                           // once; otherwise it waits for the reward window's
                                           // callback.
                                           if (!rewards.HasReward() || !own) return self->PlayAnimRank();
                                           self->PresentRewards(own, rewards);
                                       });
        },
        [settle](int64_t, const std::string&) { settle(); });
}

// Gifts up to id 2 open as a chest that plays by itself, higher ones as a gift box: id 2 gives the
// chest, id 3 the box. Both are told not to add the rewards, which are booked by now, and both end
// in the change of league.
void GuildQuestController::PresentRewards(const std::shared_ptr<GuildQuestRankingData>& own,
                                          const GameRewards& rewards) {
    const Ref<GuildQuestController> self = this;
    const Action afterClaim = [self] {
        if (self) self->PlayAnimRank();
    };
    if (own->gift_id <= 2) {
        // The chest flies out from the goal's icon, or from the zero position if the page has
        // none.
        const Vec2 from = imgIconGoal ? imgIconGoal->node().Position() : Vec2{};
        EffectUtils::CreatGameRewardAutoCollect(kAutoCollectSeconds, {}, [rewards, from, afterClaim] {
            UIUtils::CreateChest({
                .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.3f),
                .gameReward = rewards,
                .onClaimCb = afterClaim,
                .autoPlay = true,
                .updateImmediately = false,
                .topLayerOrder = true,
                .speedModifier = 1,
                .addImmediately = false,
                .analyticDatas = ClaimAnalytics(),
                .chestType = ChestType::Normal,
                .topbarRestId = -1,
            });
        });
        return;
    }
    UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From({}, 0.3f),
        .gameReward = rewards,
        .onClaimCb = afterClaim,
        .updateImmediately = false,
        .topLayerOrder = true,
        .speedModifier = 1,
        .addImmediately = false,
        .analyticDatas = ClaimAnalytics(),
        .giftBoxType = own->up_rank == 1 ? GiftBoxType::Type2 : GiftBoxType::Type1,
        .topbarRestId = DataManager::GetNewestResId(),
        .boxType = BoxType::GiftBox,
    });
}

// Works on the board and tiers that Init2 stored in the manager, so it needs a finished load;
// without them it does nothing.
void GuildQuestController::PlayAnimRank() {
    const auto& rows = GuildQuestManager::currentLeaderBoardData;
    const auto& tiers = GuildQuestManager::listGuildQuestRewards;
    if (!rows || !tiers || !guildQuestFx) return;
    int before = 0;
    int after = 0;
    bool found = false;
    // The call fills in the league before, the league after and whether one was found. Without a
    // find both numbers mean nothing, so no animation starts.
    const GuildQuestRankChange change = GuildQuestManager::CheckRankChange(rows, tiers, before, after, found);
    if (!found) {
        Log::Error("can play anim, can't find league");
        return;
    }
    guildQuestFx->SetActive(true);
    const Sprite iconBefore = SocialResouces::GetLeagueSprite(before);
    const Sprite iconAfter = SocialResouces::GetLeagueSprite(after);
    // What is neither Remain nor Down plays as a rise. The calls differ in what they need: Remain
    // takes the old league alone, Down the new one first and the old one when it plays, and a rise
    // both pictures at once.
    if (change == GuildQuestRankChange::Remain) {
        guildQuestFx->OnRankRemain(before, iconBefore);
        guildQuestFx->PlayAnimRemain();
    } else if (change == GuildQuestRankChange::Down) {
        guildQuestFx->OnRankDown(after, iconAfter);
        guildQuestFx->PlayAnimRankDown(before);
    } else {
        guildQuestFx->OnRankUp(after, iconBefore, iconAfter);
        guildQuestFx->PlayRankUp();
    }
    if (GuildQuestManager::currentGuildQuest && currentGuildQuest) {
        // Notes per quest that its change of league has played; quest 12 stores 1 under
        // play_rank12.
        DataManager::GetDataModel().evtTeamQuest->SetInt(Format("play_rank{}", currentGuildQuest->id), 1);
    }
}
