/*
 * Shows the champion league as a recycled list that grows by a page per pull, with the player's
 * own row kept outside it, and claims the reward of an ended tournament. CreatListView has to run
 * first: it fills listModelReward, and later pages are matched against those tiers. From then on a
 * pull runs LoadNextPage, AppendPage and FinishLoading, with the matched rows kept in
 * listDataCache and one extra list index after them for the footer. Replies can arrive after the
 * component has gone, so the callbacks hold a Ref and test it before use.
 */
#include "events/tournament/scroll_leader_champion.h"

#include "data/rules/game_utils.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/item_leader_board.h"
#include "events/tournament/ui_leader_board.h"
#include "foundation/events/notification_center.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/data_login_utils.h"
#include "social/teams/social_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_pages_view.h"

namespace EventCT {

COMPONENT_FIELDS(ScrollLeaderChampion, listView, itemMe, mLoadingTipItemHeight);
namespace {

// Gives a pointer into the vector passed in, so that vector must outlive the result. It is null
// when no tier holds the rank, and both callers test for that.
const ModelReward* TierOf(const std::vector<ModelReward>& tiers, int rank) {
    return FindIf(tiers, [rank](const ModelReward& tier) { return tier.Holds(rank); });
}

// Ends the claim's animation state. The board's isShowAnim blocks its tabs, play, help and close
// buttons, so a path that ends the claim without coming here would leave them blocked. The gift
// box flag is static and is cleared even when the board has gone.
void EndClaim() {
    if (UILeaderBoard::Instance) UILeaderBoard::Instance->isShowAnim = false;
    APIItemMapSupport::isShowingGiftBox = false;
}

}  // namespace

// Joins the rows to the tiers by rank and keeps the order of the page. A rank that no tier holds
// gives no row, so the result can be shorter than the page or empty: if the tiers reach rank 100,
// a page with ranks 99, 100 and 101 gives two rows.
std::vector<ItemRanking> ScrollLeaderChampion::MatchTiers(const std::vector<ModelRanking>& rows,
                                                          const std::vector<ModelReward>& championTiers) {
    std::vector<ItemRanking> drawn;
    for (const ModelRanking& row : rows) {
        for (const ModelReward& tier : championTiers) {
            if (!tier.Holds(row.rank)) continue;
            drawn.push_back({.rank = row.rank,
                             .score = row.score,
                             .reward = tier.reward_gift,
                             .isLast = tier.group_is_end == 1 ? 1 : 0,
                             .userId = row.user_id,
                             .groupId = tier.group_rank,
                             .has_all_boost = tier.has_all_boost});
        }
    }
    return drawn;
}

void ScrollLeaderChampion::Start() {
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { Redraw(); });
    // Recorded before the early return below, so that OnDisable removes the observer even when
    // there is no list.
    listening = true;
    if (!listView) return;
    listView->onDrag.Add(this, [] {
        if (UILeaderBoard::Instance) UILeaderBoard::Instance->HideRewardInfor();
    });
    pager = Make<LoadMorePager>();
    pager->itemHeight = mLoadingTipItemHeight;
    // The count given here leaves the footer out, while Reload and Refill are given one more than
    // it.
    pager->Attach(listView, [this] { return Count(listDataCache); }, [this] { LoadNextPage(); });
}

// The observer's callback captures a bare this, so it must not stay registered. The flag keeps a
// second call from removing it again.
void ScrollLeaderChampion::OnDisable() {
    if (listening) NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
    listening = false;
}

// Builds the first page. listDataCache is appended to and not cleared, so a second call would
// repeat the rows; UILeaderBoard guards against that with isLoadedChampion. An eventId of -1
// stands for the tournament on show with nothing to claim, and any other id goes on to
// ShowRewardBox.
void ScrollLeaderChampion::CreatListView(const std::vector<ModelRanking>& rows, const std::vector<ModelReward>& tiers,
                                         int eventId) {
    listModelReward.clear();
    for (const ModelReward& tier : tiers) {
        if (tier.is_champions == 1) listModelReward.push_back(tier);
    }
    // The pinned row stays hidden until the reply below gives the player's standing, so no stale
    // row shows meanwhile.
    if (itemMe) itemMe->SetActive(false);
    const Ref<ScrollLeaderChampion> self = this;
    APIManager::GetLeaderChampionMe(APIManager::currentEventId,
                                    [self](const ModelRanking& me) {
                                        if (!self) return;
                                        ItemRanking row{
                                            .rank = me.rank, .score = me.score, .userId = DataLoginUtils::SyncUserId()};
                                        // Without a matching tier the row keeps its rank and
                                        // score, and the reward fields stay at their defaults.
                                        if (const ModelReward* tier = TierOf(self->listModelReward, me.rank)) {
                                            row.has_all_boost = tier->has_all_boost;
                                            row.reward = tier->reward_gift;
                                            row.groupId = tier->group_rank;
                                        }
                                        self->rankingMeData = row;
                                        SocialManager::GetMemberDataList({row.userId});
                                        self->ShowMe();
                                    },
                                    {});
    const std::vector<ItemRanking> page = MatchTiers(rows, listModelReward);
    listDataCache.insert(listDataCache.end(), page.begin(), page.end());
    std::vector<int> ids;
    for (const ItemRanking& row : listDataCache) ids.push_back(row.userId);
    const int me = DataLoginUtils::SyncUserId();
    // A champion can stand further down than the first page. The pinned row needs member data too,
    // so the player's id is added unless the page already has it.
    if (APIManager::IsInChampion(eventId == -1 ? APIManager::currentEventId : eventId) && !Contains(ids, me)) {
        ids.push_back(me);
    }
    SocialManager::GetMemberDataList(ids);
    ShowMe();
    // The extra item is the footer: with 20 cached rows the list has 21 items, and index 20 is the
    // footer.
    listView->Reload(Count(listDataCache) + 1, [this](int index) { BuildRow(index); });
    ShowRewardBox(eventId);
}

// Runs when member data arrives or the board has its invitations, either of which can come before
// the list is built, hence the IsInitialized test. Only the shown items are refreshed, so the
// scroll position stays.
void ScrollLeaderChampion::Redraw() {
    ShowMe();
    if (listView && listView->IsInitialized()) listView->RefreshShownItems();
}

// Does nothing until the player's standing has arrived, so callers need not know which reply came
// first.
void ScrollLeaderChampion::ShowMe() {
    if (!rankingMeData || !itemMe) return;
    itemMe->SetActive(true);
    itemMe->championRow = true;
    itemMe->InitData(*rankingMeData);
}

void ScrollLeaderChampion::BuildRow(int index) {
    const int cached = Count(listDataCache);
    // An index equal to cached is valid here because it is the footer; anything above it is not.
    if (index < 0 || index > cached) return;
    if (index == cached) {
        if (pager) pager->BuildFooter();
        return;
    }
    const auto item = listView->NewItem("ItemLeaderChampion");
    // The last score row drops its gap to the footer.
    if (index == cached - 1) item->gap = 0;
    if (const auto row = item->GetComponent<ItemLeaderBoard>()) {
        row->championRow = true;
        row->InitData(listDataCache[index]);
    }
}

// There is no last page: an empty one adds nothing, and the next pull asks for the page after it.
void ScrollLeaderChampion::LoadNextPage() {
    // Page 0 came through CreatListView, so the first pull asks for page 1. currentPage moves in
    // AppendPage and not here, so after a failed request the next pull asks for the same page
    // again.
    const Ref<ScrollLeaderChampion> self = this;
    APIManager::GetDataLeaderBoardChampion(
        APIManager::currentEventId, currentPage + 1,
        [self](const std::vector<ModelRanking>& rows) {
            if (self) self->AppendPage(rows);
        },
        [self] {
            if (self) self->FinishLoading();
        });
}

void ScrollLeaderChampion::AppendPage(const std::vector<ModelRanking>& rows) {
    ++currentPage;
    const std::vector<ItemRanking> page = MatchTiers(rows, listModelReward);
    listDataCache.insert(listDataCache.end(), page.begin(), page.end());
    // Without new rows there is no new member to ask about. Otherwise the request covers the whole
    // cache and not just the new page.
    if (!page.empty()) {
        std::vector<int> ids;
        for (const ItemRanking& row : listDataCache) ids.push_back(row.userId);
        SocialManager::GetMemberDataList(ids);
    }
    FinishLoading();
}

// Both outcomes of a page request end here. The list is refilled only if the pager confirms that a
// load has ended, and the count again includes the footer.
void ScrollLeaderChampion::FinishLoading() {
    if (!pager || !pager->EndLoad()) return;
    listView->Refill(Count(listDataCache) + 1, false);
}

// Common ending for a failed standing request and a failed claim. Without the map view it does
// nothing at all, so neither the notice nor the clearing of the flags happens then.
void ScrollLeaderChampion::FailStep() {
    if (!MapPagesView::Instance()) return;
    EndClaim();
    UIUtils::UnexpectErrorNotice();
    APIManager::listEventReward.clear();
}

// Claims in a fixed order: fetch the rank, note the reward, ask the server, book, then animate.
// The tiers are copied into the callback, so the claim can be noted and booked even if this
// component goes away while a request is under way.
void ScrollLeaderChampion::ShowRewardBox(int eventId) {
    if (eventId == -1) return;
    const Ref<ScrollLeaderChampion> self = this;
    const std::vector<ModelReward> tiers = listModelReward;
    APIManager::GetLeaderChampionMe(
        eventId,
        [self, tiers, eventId](const ModelRanking& me) {
            const ModelReward* place = TierOf(tiers, me.rank);
            // Noted before the request is sent, because BookClaim later gets nothing but the event
            // id.
            APIManager::NoteClaim(eventId, place ? place->reward_gift : "", "REWARD_END_CT_CHAMPION_V2");
            APIManager::SetClaimRewardEndEvent(
                eventId,
                [self, eventId, me] {
                    // Booked with the server's yes; the flight and the box only show it.
                    const GameRewards rewards = APIManager::BookClaim(eventId);
                    const Json analytics =
                        Json::Parse(R"({"change_type":"REWARD_END_CT_CHAMPION_V2","location":"MAP"})");
                    // Raised before the delay, so the wait for the flight already counts as
                    // showing a gift box.
                    APIItemMapSupport::isShowingGiftBox = true;
                    // Read now, since the board may have closed by the time the delayed call runs;
                    // 1.2 is the speed without a board.
                    const float speed = UILeaderBoard::Instance ? UILeaderBoard::Instance->speedRouteFly : 1.2f;
                    UIUtils::DelayCall(1, [self, rewards, me, analytics, speed] {
                        // With nothing to show, no gift box will call onClaimCb, so the flags are
                        // cleared here.
                        if (!rewards.HasReward()) return EndClaim();
                        Vec2 from{};
                        // The start point is read after the delay, when the pinned row has had
                        // time to appear. Without that row the flight starts from the zero
                        // position.
                        if (self && self->itemMe) from = self->itemMe->GiftPosition();
                        EffectUtils::CreatGameRewardAutoCollect(1.0f, {}, [from, rewards, me, analytics, speed] {
                            // The box calls EndClaim once it is claimed, which unblocks the board.
                            // Rank 1 gets the Type2 box and other ranks Type1.
                            UIUtils::CreateGiftBox(
                                {.routeSetup = Qavi::Tools::RouteSetup::From(from, 0.4f),
                                 .gameReward = rewards,
                                 .onClaimCb = EndClaim,
                                 .speedModifier = speed,
                                 .addImmediately = false,
                                 .analyticDatas = analytics,
                                 .giftBoxType = me.rank == 1 ? GiftBoxType::Type2 : GiftBoxType::Type1,
                                 .topbarRestId = -2});
                        });
                    });
                },
                [self] {
                    if (self) self->FailStep();
                },
                [] {
                    if (UILeaderBoard::Instance) EndClaim();
                });
        },
        [self] {
            if (self) self->FailStep();
        });
}

}  // namespace EventCT
