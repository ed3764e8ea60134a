/*
 * Drives the window of the weekly boards, where a kind tab and a restaurant tab together choose
 * one board. SelectBoard takes the board's entries from dicPosSelected or asks for page 0,
 * ShowRows merges them with the reward tiers into list rows, and LoadNextPage adds a page when the
 * pager is pulled. The pinned own row is loaded apart, through ShowOwnRow. Answers may come after
 * the window has closed, so the callbacks hold a Ref and test it first. Names and pictures come
 * from the social caches, whose load notices refresh the rows shown.
 */
#include "events/weekly/ui_event_leader_board.h"

#include "data/rules/game_utils.h"
#include "events/tournament/msg_reward_infor.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/button_leader.h"
#include "events/weekly/data_leader_event.h"
#include "events/weekly/reward_event_item.h"
#include "events/weekly/score_event_item.h"
#include "foundation/events/notification_center.h"
#include "server/login/data_login_utils.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "social/teams/ui_invite_join_team.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UIEventLeaderBoard, listBtnType, listBtnRes, btnTypeColor, btnResColor, tabTextColor_Normal,
                 tabTextColor_Choose, scrollLeaderBoard, noScoreRoot, blockTouch, inforMe, btnReward, msgReward,
                 uiInviteJoinTeam, listSprTop, listSprMid, listSprBot, listSprRank, listSprMedal,
                 mLoadingTipItemHeight);

namespace {

constexpr const char* kTabPositions[] = {"TP", "TQ", "TR"};
// The index of the team tab and also the kind sent when its data is asked for, so the order of the
// tabs must match the kinds.
constexpr int kTeamKind = 2;

void Click() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

bool InTeam() {
    return SocialManager::Instance() && SocialManager::Instance()->IsJoinTeam();
}

}  // namespace

// Puts each entry into the tier that holds its rank and ends each tier with a padding row, which
// draws the bottom of its panel. Tiers 1-1 and 2-3 with ranks 1, 2 and 3 give five rows: rank 1,
// padding, rank 2, rank 3, padding. An entry whose rank no tier holds gives no row, and without
// entries or tiers the list is empty. Entries are taken in the order given, so they must come
// sorted by rank.
std::vector<ItemRanking> UIEventLeaderBoard::CreateListItemRanking(const std::vector<DataItemEvent>& entries,
                                                                   const std::vector<ModelRewardEvent>& groups) {
    std::vector<ItemRanking> rows;
    if (entries.empty() || groups.empty()) return rows;
    for (size_t e = 0; e < entries.size(); ++e) {
        const DataItemEvent& entry = entries[e];
        for (size_t g = 0; g < groups.size(); ++g) {
            const ModelRewardEvent& group = groups[g];
            if (!group.Holds(entry.rank)) continue;
            ItemRanking row{.rank = entry.rank,
                            .score = entry.score,
                            .isFirst = entry.rank == group.rank_from ? 1 : 0,
                            .userId = entry.user_id,
                            .groupId = static_cast<int>(g) + 1,
                            // The group's first row labels it with its range.
                            .rank_from = group.rank_from,
                            .rank_to = group.rank_to,
                            .group_name = group.group_name,
                            .team_id = entry.team_id,
                            .reward_gift = group.reward_gift};
            // The last entry loaded closes its tier even short of rank_to, so that a half-loaded
            // group still has a bottom: a tier 4-10 loaded up to rank 6 closes at 6.
            const bool closes = entry.rank == group.rank_to || e + 1 == entries.size();
            if (closes) row.isLast = 1;
            rows.push_back(row);
            if (closes) {
                rows.push_back(ItemRanking{.rank = -1,
                                           .isLast = 1,
                                           .groupId = static_cast<int>(g) + 1,
                                           .rank_from = group.rank_from,
                                           .rank_to = group.rank_to,
                                           .group_name = group.group_name,
                                           .is_padding_item = 1});
            }
        }
    }
    return rows;
}

void UIEventLeaderBoard::Start() {
    Base::Start();
    // A window that is already registered keeps its place; OnDestroy clears the reference only for
    // the one that holds it.
    if (!instance) instance = this;
    for (size_t i = 0; i < listBtnType.size(); ++i) {
        if (listBtnType[i])
            listBtnType[i]->onClick.Add(this, [this, i] {
                OnClickButtonTypeTab(static_cast<int>(i));
                if (i < std::size(kTabPositions)) GameAnalyticManager::TrackPosition(kTabPositions[i]);
            });
    }
    for (size_t i = 0; i < listBtnRes.size(); ++i) {
        if (listBtnRes[i]) listBtnRes[i]->onClick.Add(this, [this, i] { OnClickButtonRes(static_cast<int>(i)); });
    }
    // A selection plays its own click; the reward list button has none.
    if (btnReward) btnReward->onClick.Add(this, [this] { OnClickButtonReward(); });
    // A board chosen by the opener before this first frame keeps what it shows.
    if (!selected_) {
        noScoreRoot->SetActive(false);
        scrollLeaderBoard->SetActive(true);
    }
    uiInviteJoinTeam->Hide();
    pager->itemHeight = mLoadingTipItemHeight;
    const Ref<UIEventLeaderBoard> self = this;
    // The count given here is of the rows alone; the pager's footer is one item more, added in
    // ReloadList.
    pager->Attach(
        scrollLeaderBoard, [self] { return self ? static_cast<int>(self->listCurrentItemRanking.size()) : 0; },
        [self] {
            if (self) self->LoadNextPage();
        });
    scrollLeaderBoard->onPointerDown.Add(this, [this] { OnPointerDown(); });
    scrollLeaderBoard->onDrag.Add(this, [this] { HideRewardInfor(); });
    if (InTeam()) {
        if (const auto team = SocialManager::GetMyTeamData()) {
            inviteJoinTeamCtrl.FetchInvitingUserId(DataLoginUtils::SyncUserId(), team->id,
                                                   [self](const std::vector<int>* ids) {
                                                       // An answer that comes before the first list needs
                                                       // no reload, since rows read the invited users when
                                                       // they are built.
                                                       if (!self || !ids || !self->listReady_) return;
                                                       self->ReloadList(true);
                                                   });
        }
    }
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { RefreshFromCaches(); });
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::TEAM_DATA_LOAD,
                                                     [this] { RefreshFromCaches(); });
}

void UIEventLeaderBoard::OnDestroy() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::TEAM_DATA_LOAD);
    if (instance.Get() == this) instance = nullptr;
    Base::OnDestroy();
}

int UIEventLeaderBoard::CurrentRestId() const {
    // Gives 0 when there is no event or the tab has no valid restaurant.
    return APIEventManager::eventModel ? APIEventManager::eventModel->RestIdAt(indexResTab) : 0;
}

void UIEventLeaderBoard::OnClickButtonTypeTab(int index) {
    indexTypeTab = index;
    SelectBoard(false);
}

void UIEventLeaderBoard::OnClickButtonRes(int index) {
    indexResTab = index;
    SelectBoard(true);
}

void UIEventLeaderBoard::ShowTabWithIndex(const PosSelected& pos) {
    // The restaurant is set without selecting it, so that a single board is loaded, by the kind
    // tab's call.
    indexResTab = pos.indexRow;
    OnClickButtonTypeTab(pos.indexColum);
}

void UIEventLeaderBoard::SelectBoard(bool fromRestaurant) {
    selected_ = true;
    HideRewardInfor();
    Click();
    const int restId = CurrentRestId();
    const PosSelected board(indexTypeTab, indexResTab);
    const auto stored = dicPosSelected.find(board);
    isReadCurrentPage = stored != dicPosSelected.end();
    // Hidden until ShowOwnRow has its answer, so that the standing from the board before is not
    // shown under this one.
    inforMe->SetActive(false);
    if (fromRestaurant) SetColorButton();
    ShowOwnRow(restId);

    if (isReadCurrentPage) {
        // Copied, because the tiers may come later, when the stored page may have grown or gone.
        const std::vector<DataItemEvent> entries = stored->second.listData;
        const Ref<UIEventLeaderBoard> self = this;
        GetListModelReward(indexTypeTab, restId, [self, entries](const Tiers& groups) {
            if (self) self->ShowRows(entries, groups, true);
        });
    } else {
        // Touch stays blocked while the first page is on its way; success and failure each lift
        // the block, and a new way out of this request must do so too.
        blockTouch->SetActive(true);
        // Emptying and reloading at once leaves just the footer, so no row of the board before
        // stays on screen during the request.
        listCurrentItemRanking.clear();
        noScoreRoot->SetActive(false);
        scrollLeaderBoard->SetActive(true);
        ReloadList(true);
        const Ref<UIEventLeaderBoard> self = this;
        const int kind = indexTypeTab;
        DataLeaderEvent::GetDataItem(
            kind, restId, 0,
            [self, kind, restId, fromRestaurant](const DataLeaderEvent::Rows& rows) {
                if (!self) return;
                self->blockTouch->SetActive(false);
                if (!rows || rows->empty()) return self->ShowEmptyBoard();
                const std::vector<DataItemEvent> entries = *rows;
                self->GetListModelReward(kind, restId, [self, entries, fromRestaurant](const Tiers& groups) {
                    if (!self) return;
                    // Without tiers a kind tab ends here and stores no page. A restaurant tab goes
                    // on, stores its entries and leaves it to ShowRows to find that there is
                    // nothing to draw.
                    if ((!groups || groups->empty()) && !fromRestaurant) return self->ShowEmptyBoard();
                    // A page is kept under the board that shows when it comes.
                    self->dicPosSelected[PosSelected(self->indexTypeTab, self->indexResTab)].listData = entries;
                    self->ShowRows(entries, groups, true);
                });
            },
            [self] {
                if (!self) return;
                self->blockTouch->SetActive(false);
                self->ShowEmptyBoard();
            });
    }
    if (!fromRestaurant) SetColorButton();
}

// Works in two steps: first the player's entry, then the tier that holds its rank, which gives the
// row its reward and group. The row is stored in myItemRankingData only after the tier lookup, so
// RefreshOwnRow and the reward bubble work from a row that already has its group where there is
// one.
void UIEventLeaderBoard::ShowOwnRow(int restId) {
    const Ref<UIEventLeaderBoard> self = this;
    const int kind = indexTypeTab;
    DataLeaderEvent::GetRankMe(
        kind, restId,
        [self, kind, restId](const DataItemEvent& entry) {
            if (!self) return;
            self->inforMe->SetActive(true);
            self->inforMe->HideBtnMe();
            ItemRanking row{.rank = entry.rank, .score = entry.score, .userId = -1, .team_id = entry.team_id};
            self->GetListModelReward(kind, restId, [self, row, kind](const Tiers& groups) mutable {
                if (!self) return;
                if (groups && !groups->empty()) {
                    const auto found =
                        std::find_if(groups->begin(), groups->end(),
                                     [&row](const ModelRewardEvent& group) { return group.Holds(row.rank); });
                    if (found != groups->end()) {
                        row.reward_gift = found->reward_gift;
                        // Counted from 1 as in CreateListItemRanking: the third tier gives 3, so
                        // the own row takes the same rank sprite and gift box as a list row of
                        // that tier.
                        row.groupId = static_cast<int>(found - groups->begin()) + 1;
                    }
                    self->inforMe->InitData2(row, kind == kTeamKind);
                    // The button needs all three: a tier for the rank, a score of at least 1 and a
                    // reward text that is not empty.
                    const bool prize = found != groups->end() && row.score >= 1 && !found->NoRewardGift();
                    prize ? self->inforMe->ShowBtnMe() : self->inforMe->HideBtnMe();
                } else {
                    self->inforMe->InitData2(row, kind == kTeamKind);
                    self->inforMe->HideBtnMe();
                }
                self->myItemRankingData = row;
            });
        },
        [self] {
            if (!self) return;
            self->inforMe->SetActive(true);
            self->inforMe->InitData2(ItemRanking{}, true);
            self->inforMe->HideBtnMe();
        });
}

// The groups of a board, kept for the window's life. Each restaurant has its own, so they are kept by kind and
// restaurant together.
void UIEventLeaderBoard::GetListModelReward(int kind, int restId, const Callback<const Tiers&>& onLoaded) {
    const auto cached = dictModelReward.find({kind, restId});
    // A cached board answers inside this call and others answer later, so a caller must have its
    // state ready before calling.
    if (cached != dictModelReward.end()) return onLoaded(cached->second);
    // Offline the answer is nullopt, the same as no tiers, so callers need a single test for both.
    if (!GameUtils::HasInternet()) return onLoaded(std::nullopt);
    const Ref<UIEventLeaderBoard> self = this;
    DataLeaderEvent::GetDataReward(kind, restId, {}, {}, [self, kind, restId, onLoaded](const Tiers& groups) {
        // A failed answer is not kept, so the next call asks again; an empty list that did arrive
        // is kept like any other.
        if (self && groups) self->dictModelReward[{kind, restId}] = *groups;
        // Called even when the window is gone, which is why each caller's callback tests its own
        // Ref.
        onLoaded(groups);
    });
}

void UIEventLeaderBoard::ShowRows(const std::vector<DataItemEvent>& entries, const Tiers& groups, bool resetPosition) {
    // A row is drawn as part of a tier's panel, so missing tiers give no rows and lead to the
    // empty board even when there are entries.
    listCurrentItemRanking = groups ? CreateListItemRanking(entries, *groups) : std::vector<ItemRanking>();
    if (listCurrentItemRanking.empty()) return ShowEmptyBoard();
    noScoreRoot->SetActive(false);
    scrollLeaderBoard->SetActive(true);
    ReloadList(resetPosition);
    // Rows are on screen before their names are known; the load notices fill them in through
    // RefreshFromCaches.
    AskCaches();
}

void UIEventLeaderBoard::ShowEmptyBoard() {
    listCurrentItemRanking.clear();
    scrollLeaderBoard->SetActive(false);
    noScoreRoot->SetActive(true);
}

void UIEventLeaderBoard::ReloadList(bool resetPosition) {
    const Ref<UIEventLeaderBoard> self = this;
    // The one item beyond the rows is the pager's footer, so even an empty list has an item that
    // can be built.
    scrollLeaderBoard->Reload(
        static_cast<int>(listCurrentItemRanking.size()) + 1,
        [self](int index) {
            if (self) self->BuildItem(index);
        },
        resetPosition);
    if (resetPosition) scrollLeaderBoard->MoveToItem(0);
    // From here on the load notices and the invited users' answer may touch the list.
    listReady_ = true;
}

void UIEventLeaderBoard::BuildItem(int index) {
    const int count = static_cast<int>(listCurrentItemRanking.size());
    // With five rows, indices 0 to 4 are rows and 5 is the footer. This test has to come before
    // the row is read, as there is no row at that index.
    if (index == count) return pager->BuildFooter();
    if (index < 0 || index > count) return;
    const ItemRanking& row = listCurrentItemRanking[index];
    if (row.is_padding_item == 1) {
        // The bottom strip takes its group's art; a group beyond the art list keeps the sprite the
        // item came with.
        const auto footer = scrollLeaderBoard->NewItem("leaderboard_bottom");
        if (const auto image = footer->node().GetComponent<Image>();
            image && row.groupId >= 1 && row.groupId <= static_cast<int>(listSprBot.size())) {
            image->sprite = Sprite::Find(listSprBot[row.groupId - 1]);
        }
        return;
    }
    if (const auto item = scrollLeaderBoard->NewItem<ScoreEventItem>("leaderboard_item")) {
        item->InitData2(row, indexTypeTab == kTeamKind);
    }
}

void UIEventLeaderBoard::AskCaches() {
    std::vector<int> teams, users;
    for (const ItemRanking& row : listCurrentItemRanking) {
        // Ids of 0 or below and repeats are left out: teams 4, 0 and 4 ask for 4 once. Unlike
        // UIEvent::AskForBestPlayers this does not look at the cache first, so known teams and
        // members are asked for again.
        if (row.team_id > 0 && std::find(teams.begin(), teams.end(), row.team_id) == teams.end()) {
            teams.push_back(row.team_id);
        }
        if (row.userId > 0 && std::find(users.begin(), users.end(), row.userId) == users.end()) {
            users.push_back(row.userId);
        }
    }
    if (!teams.empty()) SocialManager::GetTeamDataList(teams);
    if (!users.empty()) SocialManager::GetMemberDataList(users);
}

void UIEventLeaderBoard::RefreshFromCaches() {
    if (!listReady_ || !scrollLeaderBoard) return;
    // Only the items on screen are refilled; the others read the caches when they are built.
    scrollLeaderBoard->RefreshShownItems();
    RefreshOwnRow();
}

void UIEventLeaderBoard::RefreshOwnRow() {
    if (!myItemRankingData) return;
    // Without a team this row shows the request to join one, which holds nothing that the caches
    // could fill.
    if (indexTypeTab == kTeamKind && !InTeam()) return;
    inforMe->InitData2(*myItemRankingData, indexTypeTab == kTeamKind);
}

// A failure may also answer with no list, which ends the pull as an empty page does; the failure itself sets the last
// page to the one after the page held.
void UIEventLeaderBoard::LoadNextPage() {
    const PosSelected board(indexTypeTab, indexResTab);
    DataPageEvent& paging = dicPosSelected[board];
    // A max_page of -1 means that no last page is known. With page 2 held and max_page 3, page 3
    // is still asked for; once it is held, the pull ends here without a request.
    if (paging.max_page != -1 && paging.page >= paging.max_page) return FinishLoadMore();
    blockTouch->SetActive(true);
    const Ref<UIEventLeaderBoard> self = this;
    const int kind = indexTypeTab;
    const int restId = CurrentRestId();
    const int next = paging.page + 1;
    DataLeaderEvent::GetDataItem(
        kind, restId, next,
        [self, board, kind, restId](const DataLeaderEvent::Rows& rows) {
            if (!self) return;
            self->blockTouch->SetActive(false);
            if (!rows || rows->empty()) return self->FinishLoadMore();
            // Looked up again by the board that was asked for, so the page lands under the right
            // key and no reference has to outlive the request.
            DataPageEvent& paging = self->dicPosSelected[board];
            paging.listData.insert(paging.listData.end(), rows->begin(), rows->end());
            // The page counts only once its entries are in, so an empty answer leaves the same
            // page to be asked for by the next pull.
            paging.page += 1;
            // All rows are built anew from the full list rather than added to, because the row
            // that closed its tier at the end of the old list may now stand in the middle of it.
            const std::vector<DataItemEvent> entries = paging.listData;
            self->GetListModelReward(kind, restId, [self, entries](const Tiers& groups) {
                if (!self) return;
                self->listCurrentItemRanking =
                    groups ? CreateListItemRanking(entries, *groups) : std::vector<ItemRanking>();
                self->AskCaches();
                self->FinishLoadMore();
            });
        },
        [self, board] {
            if (!self) return;
            self->blockTouch->SetActive(false);
            DataPageEvent& paging = self->dicPosSelected[board];
            // One past the page held, so this page can still be asked for again.
            paging.max_page = paging.page + 1;
            self->FinishLoadMore();
        });
}

// Each way a pull can end leads here, so the pager is told that loading is over whether or not
// rows were added.
void UIEventLeaderBoard::FinishLoadMore() {
    if (!scrollLeaderBoard || scrollLeaderBoard->ItemCount() == 0) return;
    if (!pager->EndLoad()) return;
    // The scroll position is kept, so that new rows come in below those being read.
    ReloadList(false);
}

void UIEventLeaderBoard::HideRewardInfor() {
    if (msgReward && msgReward->IsActiveSelf()) msgReward->SetActive(false);
    // Forgetting the place lets the next press on the same button open the bubble again.
    lastPositon = {};
    if (uiInviteJoinTeam) uiInviteJoinTeam->Hide();
}

// The press keeps where a shown bubble stood, so that the release on the same reward button closes it rather than
// opening it again; a press while it is hidden forgets that place.
void UIEventLeaderBoard::OnPointerDown() {
    if (msgReward && msgReward->IsActiveSelf()) {
        msgReward->SetActive(false);
    } else {
        lastPositon = {};
    }
    if (uiInviteJoinTeam) uiInviteJoinTeam->Hide();
}

void UIEventLeaderBoard::ShowRewardInfor(Vec2 worldPosition, int rankMe) {
    // The first release at a place opens the bubble and stores the place. The next press hides it
    // but keeps the place, so the release that follows ends here and the bubble stays closed.
    if (worldPosition == lastPositon) return HideRewardInfor();
    const Ref<UIEventLeaderBoard> self = this;
    const int kind = indexTypeTab;
    GetListModelReward(kind, CurrentRestId(), [self, worldPosition, rankMe](const Tiers& groups) {
        if (!self || !groups || groups->empty()) return;
        const auto found = std::find_if(groups->begin(), groups->end(),
                                        [rankMe](const ModelRewardEvent& group) { return group.Holds(rankMe); });
        if (found == groups->end()) return;
        const std::vector<GameRewardItem> rewards = RewardEventItem::ParseListReward(found->reward_gift);
        // A tier whose reward text is empty or unreadable opens nothing, and since the place is
        // stored only below, such a press is not taken for an open bubble.
        if (rewards.empty()) return;
        self->lastPositon = worldPosition;
        self->msgReward->node().SetPosition(worldPosition);
        self->msgReward->SetActive(true);
        self->msgReward->SetInfor(GameRewards{rewards}, found->has_all_boost);
        self->msgReward->Show();
    });
}

void UIEventLeaderBoard::OnClickButtonReward() {
    HideRewardInfor();
    // Records which board the reward list is being opened for, before the tabs can change.
    PosReward = PosSelected(indexTypeTab, indexResTab);
    // Asks DataLeaderEvent each time without looking in dictModelReward, and opens the popup only
    // when the request succeeds.
    DataLeaderEvent::GetDataReward(
        indexTypeTab, CurrentRestId(), [] { PopupManager::Open(UIConstants::UIRewardEvent); },
        [] { UIUtils::UnexpectErrorNotice(); });
}

void UIEventLeaderBoard::SetColorButton() {
    // Both strips are repainted whichever tab changed, so exactly the current index of each is
    // marked as chosen.
    for (int i = 0; i < static_cast<int>(btnTypeColor.size()); ++i) {
        i == indexTypeTab ? btnTypeColor[i]->SetStatusChoose() : btnTypeColor[i]->SetStatusHide();
    }
    for (int i = 0; i < static_cast<int>(btnResColor.size()); ++i) {
        i == indexResTab ? btnResColor[i]->SetStatusChoose() : btnResColor[i]->SetStatusHide();
    }
}

void UIEventLeaderBoard::ScrollToMyItem() {
    const int me = DataLoginUtils::SyncUserId();
    // Searches only the pages loaded so far; a player who is not among them leaves the list where
    // it is.
    for (const ItemRanking& row : listCurrentItemRanking) {
        if (row.userId != me) continue;
        scrollLeaderBoard->MoveToItem(row.rank + row.groupId - 1);
        return;
    }
}
