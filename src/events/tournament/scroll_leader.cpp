/*
 * Turns the server's ranking and the reward tiers into the drawn rows of a tournament board,
 * scrolls to the player and, for a given event, claims the end reward. CreatListViewNormal is the
 * way in: it builds the rows, asks for the members' data, loads the list and passes on to
 * MovePanelToMe. When member data arrives, the shown rows are drawn again. The claim's callbacks
 * can outlive the board, so they test the board and the window before use.
 */
#include "events/tournament/scroll_leader.h"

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

COMPONENT_FIELDS(ScrollLeader, listView);

// Works on its own copy of the rows and needs no view. Each ranked row is matched to the tiers
// that hold its rank, and a rank that no tier holds is not drawn.
std::vector<ItemRanking> ScrollLeader::BuildRows(const std::vector<ModelReward>& tiers, std::vector<ModelRanking> rows,
                                                 int myId, const std::optional<ModelSetGetUserRest>& record) {
    // An empty ranking still shows the player, alone at rank 1, with the record's score or 0.
    if (rows.empty()) rows.push_back({myId, record ? record->score : 0, 1});
    auto* mine = FindIf(rows, [myId](const ModelRanking& row) { return row.user_id == myId; });
    if (mine && record) {
        // The record's score replaces the ranking's, and everyone is ranked anew. Scores of 50, 40
        // and 30 with the player's 30 now 45 become 50, 45, 40, which moves the player from rank 3
        // to 2. Equal scores keep their order. Without a record, or with the player not in the
        // ranking, the given ranks stand.
        mine->score = record->score;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ModelRanking& a, const ModelRanking& b) { return a.score > b.score; });
        for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
    }
    std::vector<ItemRanking> drawn;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ModelRanking& row = rows[i];
        for (const ModelReward& tier : tiers) {
            if (tier.is_champions != 0 || !tier.Holds(row.rank)) continue;
            // The title goes just ahead of the row that opens the group, so an index in the drawn
            // list is not a rank.
            if (tier.group_is_first == 1) drawn.push_back({.rank = -1, .isFirst = 1, .groupId = tier.group_rank});
            // The last ranked row closes its group even if the tier goes on, so that a short
            // ranking still ends with a bottom edge.
            drawn.push_back({.rank = row.rank,
                             .score = row.score,
                             .reward = tier.reward_gift,
                             .isLast = tier.group_is_end == 1 || i + 1 == rows.size() ? 1 : 0,
                             .userId = row.user_id,
                             .groupId = tier.group_rank,
                             .has_all_boost = tier.has_all_boost});
        }
    }
    return drawn;
}

void ScrollLeader::Start() {
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD, [this] {
        // Member data can arrive before the list is first loaded, and then there is nothing to
        // draw again.
        if (!listView || !listView->IsInitialized()) return;
        listView->SetItemCount(numberItem);
        Redraw();
    });
    // Keeps OnDisable from removing an observer that Start has not added, or from removing it
    // twice.
    listening = true;
    if (listView)
        listView->onDrag.Add(this, [] {
            if (UILeaderBoard::Instance) UILeaderBoard::Instance->HideRewardInfor();
        });
}

void ScrollLeader::OnDisable() {
    if (listening) NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
    listening = false;
}

void ScrollLeader::CreatListViewNormal(const std::vector<ModelReward>& tiers, std::vector<ModelRanking> rows,
                                       int eventId, const std::optional<ModelSetGetUserRest>& record) {
    listModelReward.clear();
    for (const ModelReward& tier : tiers) {
        if (tier.is_champions == 0) listModelReward.push_back(tier);
    }
    // `rows` goes in as a copy, so `listModelRanking` below keeps the scores and ranks as they
    // were given, without the record's changes.
    listItemRanking = BuildRows(listModelReward, rows, DataLoginUtils::SyncUserId(), record);
    listModelRanking = std::move(rows);
    std::vector<int> ids;
    for (const ModelRanking& row : listModelRanking) ids.push_back(row.user_id);
    SocialManager::GetMemberDataList(ids);
    // Has to be set before Reload, because BuildRow turns away any index from `numberItem` on.
    numberItem = Count(listItemRanking);
    listView->Reload(numberItem, [this](int index) { BuildRow(index); }, true);
    MovePanelToMe(eventId);
}

void ScrollLeader::BuildRow(int index) {
    if (index < 0 || index >= numberItem) return;
    const ItemRanking& row = listItemRanking[index];
    const auto item = listView->NewItem<ItemLeaderBoard>(row.isFirst == 1 ? "ItemTitle" : "ItemLeaderBoard");
    if (item) item->InitData(row);
}

void ScrollLeader::Redraw() {
    if (listView && listView->IsInitialized()) listView->RefreshShownItems();
}

int ScrollLeader::MyIndex() const {
    const int me = DataLoginUtils::SyncUserId();
    for (int i = 0; i < numberItem; ++i) {
        // Title rows have no user of their own and are skipped. With a title at 0, a player at
        // rank 1 is found at index 1.
        if (listItemRanking[i].isFirst == 0 && listItemRanking[i].userId == me) return i;
    }
    return -1;
}

void ScrollLeader::MovePanelToMe(int eventId) {
    const int index = MyIndex();
    if (index >= 0) listView->MoveToItem(index);
    // With -1 the board only scrolls to the player, and nothing is claimed.
    if (eventId == -1) return;

    const Ref<ScrollLeader> self = this;
    // Copied now, since the list may be filled anew before the server answers. A player without a
    // row claims with an empty reward and rank 0.
    const std::string reward = index >= 0 ? listItemRanking[index].reward : "";
    const int rank = index >= 0 ? listItemRanking[index].rank : 0;
    // The reward is noted before the request goes out, because BookClaim is later given only the
    // event id.
    APIManager::NoteClaim(eventId, reward, "REWARD_END_CT_REGULAR_V2");
    APIManager::SetClaimRewardEndEvent(
        eventId,
        [self, eventId, rank, index] {
            // Booked with the server's yes; the flight and the box only show it, so a kill while they play loses
            // nothing and the server pays no tournament twice.
            const GameRewards rewards = APIManager::BookClaim(eventId);
            const Json analytics = Json::Parse(R"({"change_type":"REWARD_END_CT_REGULAR_V2","location":"MAP"})");
            // Stays true through the delay and the flight; `done` clears it at the end.
            APIItemMapSupport::isShowingGiftBox = true;
            const float speed = UILeaderBoard::Instance ? UILeaderBoard::Instance->speedRouteFly : 1.2f;
            UIUtils::DelayCall(1, [self, rewards, rank, index, analytics, speed] {
                // The flight starts at the row's gift if that row is on screen after the delay,
                // and otherwise from the origin.
                Vec2 from{};
                if (self && index >= 0) {
                    if (const auto shown = self->listView->ShownItem(index)) {
                        if (const auto row = shown->GetComponent<ItemLeaderBoard>()) from = row->GiftPosition();
                    }
                }
                // The common end of the show: called at once when there is no reward, and
                // otherwise by the gift box through `onClaimCb`.
                const auto done = [] {
                    if (UILeaderBoard::Instance) UILeaderBoard::Instance->isShowAnim = false;
                    APIItemMapSupport::isShowingGiftBox = false;
                };
                if (!rewards.HasReward()) return done();
                EffectUtils::CreatGameRewardAutoCollect(0.6f, {}, [from, rewards, rank, analytics, done, speed] {
                    // Rank 1 gets the Type2 box; all other ranks, and the 0 of a player without a
                    // row, get Type1.
                    UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(from, 0.4f),
                                            .gameReward = rewards,
                                            .onClaimCb = done,
                                            .speedModifier = speed,
                                            .addImmediately = false,
                                            .analyticDatas = analytics,
                                            .giftBoxType = rank == 1 ? GiftBoxType::Type2 : GiftBoxType::Type1,
                                            .topbarRestId = -2});
                });
            });
        },
        [] {
            // This ending tells the player of an error and empties the list of event rewards, but
            // only while the map's pages exist.
            if (!MapPagesView::Instance()) return;
            if (UILeaderBoard::Instance) UILeaderBoard::Instance->isShowAnim = false;
            APIItemMapSupport::isShowingGiftBox = false;
            UIUtils::UnexpectErrorNotice();
            APIManager::listEventReward.clear();
        },
        [] {
            // This ending clears the two flags without a notice and leaves the list of event
            // rewards alone.
            if (!UILeaderBoard::Instance) return;
            UILeaderBoard::Instance->isShowAnim = false;
            APIItemMapSupport::isShowingGiftBox = false;
        });
}

}  // namespace EventCT
