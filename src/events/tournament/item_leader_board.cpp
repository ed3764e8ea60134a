/*
 * Draws one line of a tournament board, either a group's title or a player's row, from the data
 * given to InitData. The same object can be filled again for another player, so each fill sets the
 * parts anew, and late answers check whom the row now stands for. The sprites, the current
 * tournament and the list of invited users come from the open board window, reached through
 * Board(), which may be null. Names and teams come from the shared member cache, so a row filled
 * before its member is loaded has to be filled again to show them.
 */
#include "events/tournament/item_leader_board.h"

#include "data/rules/game_utils.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/ui_leader_board.h"
#include "foundation/routines/mono_extensions.h"
#include "server/login/data_login_utils.h"
#include "social/teams/invite_join_team_controller.h"
#include "social/teams/member_data.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/ui_invite_join_team_msg.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/wire_button.h"

namespace EventCT {

COMPONENT_FIELDS(ItemLeaderBoard, txtRank, txtName, txtScore, txtScoreMe, txtTitleGroup, iconTrophy, iconTarget,
                 iconTarget2Star, imgAvatar, bgTop, bgMid, bgBot, bgMe, bgNormal, groupHeader, groupScore, btnGift,
                 btnInvite, btnTap, lstGiftBox, colorTextDefault, colorTextMe);
namespace {

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Gives null for an index outside the list, and the callers then keep the sprite they have or show
// something else. The pointer leads into the given list, so use it at once and don't store it.
const Sprite* Pick(const std::vector<Sprite>& sprites, int index) {
    return index >= 0 && index < Count(sprites) ? &sprites[index] : nullptr;
}

}  // namespace

void ItemLeaderBoard::Start() {
    // The handlers are wired once and read `currentData` and `rewards` at the tap, so they follow
    // every later fill of the row.
    WireQuietButton(btnGift, this, [this] {
        if (const auto board = Board())
            board->ShowRewardInfor(GiftPosition() + Vec2{-2, 1}, rewards, currentData.has_all_boost);
    });
    WireQuietButton(btnInvite, this, [this] {
        if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
        // The id is copied at the tap: the invitation must go to the member who was tapped, even
        // if the row is filled for someone else while the window is open.
        const int user = currentData.userId;
        const Ref<ItemLeaderBoard> self = this;
        PopupManager::Instance()->OpenPopupWindows(
            UIConstants::UIInviteJoinTeamMsg, [self, user](Ref<UIPopWindows> window) {
                const auto invite = window.As<UIInviteJoinTeamMsg>();
                if (!invite) return;
                invite->Init(SocialManager::GetMyTeamData(), user, [self, user](bool sent) {
                    if (!sent || !self) return;
                    if (const auto board = self->Board(); board && board->inviteJoinTeamCtrl) {
                        // DecideInvite asks the same controller, so the button stays hidden when
                        // this user's row is filled again.
                        board->inviteJoinTeamCtrl->AddToInvitedUsers(user);
                    }
                    Show(self->btnInvite, false);
                    TipText::Create(self->node().Parent(), TipDirection::Up, "Social/invite_message_sent");
                });
            });
    });
}

Ref<UILeaderBoard> ItemLeaderBoard::Board() const {
    return UILeaderBoard::Instance;
}

Vec2 ItemLeaderBoard::GiftPosition() const {
    return btnGift ? btnGift->node().Position() : node().Position();
}

// `currentData` has to be set first, since the helpers below read it and not the argument. In the
// same way the rewards are parsed before ShowGifts looks at them. A title row ends early and
// touches neither member nor gifts.
void ItemLeaderBoard::InitData(const ItemRanking& row) {
    currentData = row;
    if (!loadedIcon) LoadIcon();
    // A title row returns before ShowMember could decide on the button, so it is hidden here for
    // both kinds of row.
    Show(btnInvite, false);
    ShowRank();
    const auto board = Board();
    if (row.isFirst == 1) {
        Show(groupScore, false);
        Show(groupHeader, true);
        I18nExtension::SetTextI18n(txtTitleGroup, Format("Event/ev_ct_group_{}", row.groupId));
        if (board) {
            // Groups count from 1 and the sprite lists from 0: group 2 takes `listSprTop[1]`. A
            // group beyond the list leaves the background as it is.
            if (const Sprite* top = Pick(board->listSprTop, row.groupId - 1); top && bgTop) bgTop->sprite = *top;
        }
        return;
    }
    Show(groupHeader, false);
    Show(groupScore, true);
    if (board && !championRow) {
        if (row.isLast == 1) {
            if (const Sprite* bottom = Pick(board->listSprBot, row.groupId - 1); bottom && bgBot)
                bgBot->sprite = *bottom;
        } else if (const Sprite* middle = Pick(board->listSprMid, row.groupId - 1); middle && bgMid) {
            bgMid->sprite = *middle;
        }
    }
    // The last row of a group shows the bottom background and the others the middle one; a
    // champion row has the middle one wherever it stands.
    Show(bgBot, !championRow && row.isLast == 1);
    Show(bgMid, championRow || row.isLast != 1);
    rewards = APIManager::ParseRewards(row.reward);
    const std::string score = Strings::ToString(row.score);
    if (txtScore) txtScore->SetText(score);
    if (txtScoreMe) txtScoreMe->SetText(score);
    ShowMember();
    ShowGifts();
    const bool mine = !championRow && row.userId == DataLoginUtils::SyncUserId();
    Show(bgMe, mine);
    Show(bgNormal, !mine);
    ShowTextsAs(mine);
}

// The player's name and rank are white, edged in the row's own colour; other names are plain.
void ItemLeaderBoard::ShowTextsAs(bool mine) {
    constexpr Color kWhite{1, 1, 1, 1};
    constexpr float kEdge = 5;
    const Vec2 shadow{0, -3};
    if (txtName) {
        txtName->color = mine ? kWhite : colorTextDefault;
        txtName->outlineWidth = mine ? kEdge : 0;
        txtName->shadowOffset = mine ? shadow : Vec2{};
        txtName->SetEdgeColor(mine ? colorTextMe : colorTextDefault);
    }
    if (!txtRank) return;
    // The template's look is kept before the first change to the text. Read any later, a row that
    // once was the player's would pass its white, edged look on to the next player.
    if (!rankLook) rankLook = RankLook{txtRank->color, txtRank->outlineWidth, txtRank->shadowOffset};
    txtRank->color = mine ? kWhite : rankLook->color;
    // The player's edge is at least 5 wide: a template edge of 3 becomes 5, while one of 7 stays
    // 7.
    txtRank->outlineWidth = mine ? std::max(kEdge, rankLook->outlineWidth) : rankLook->outlineWidth;
    txtRank->shadowOffset = mine ? shadow : rankLook->shadowOffset;
    txtRank->SetEdgeColor(mine ? colorTextMe : colorTextDefault);
}

void ItemLeaderBoard::ShowRank() {
    const int rank = currentData.rank;
    const auto board = Board();
    // Ranks 1 to 3 take trophies 0 to 2. With no board, or with too short a list, the number is
    // shown instead of the trophy.
    const Sprite* trophy = board && rank >= 1 && rank <= 3 ? Pick(board->listTrophy, rank - 1) : nullptr;
    Show(iconTrophy, trophy != nullptr);
    if (trophy) iconTrophy->sprite = *trophy;
    Show(txtRank, trophy == nullptr && currentData.isFirst != 1);
    if (txtRank) txtRank->SetText(Strings::ToString(rank));
}

// The icon waits for the window's tournament; it ends with the row, or as soon as the window is gone.
void ItemLeaderBoard::LoadIcon() {
    Show(iconTarget, false);
    iconRoutine.Stop();
    // The first look comes without delay and the next ones every 0.1 real seconds, until the board
    // has its tournament or is gone.
    iconRoutine = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const auto board = Board();
            if (!board) return iconRoutine.Stop();
            if (!board->currentEvent) return;
            iconRoutine.Stop();
            const std::string icon = APIManager::GetNameIconEvent(board->currentEvent->count_by);
            if (icon.empty() || !iconTarget) return;
            iconTarget->sprite = Sprite::Find("common/" + icon);
            // Set only once a sprite has been assigned; until then each InitData starts the wait
            // again.
            loadedIcon = true;
            const bool twoStars = icon == "star" && currentData.rank == 1;
            Show(iconTarget, !twoStars);
            Show(iconTarget2Star, twoStars);
        },
        WaitRealSeconds(0), WaitRealSeconds(0.1f));
}

void ItemLeaderBoard::ShowMember() {
    // Clears what the last fill left, so that a member missing from the cache counts as being
    // without a team.
    currentData.team_id = 0;
    const auto& cache = SocialManager::dictMemberDatas();
    const auto found = cache.find(currentData.userId);
    if (found == cache.end() || !found->second) return DecideInvite();
    const MemberData& member = *found->second;
    currentData.team_id = member.team_id;
    const Ref<ItemLeaderBoard> self = this;
    const bool mine = currentData.userId == DataLoginUtils::SyncUserId();
    std::string name = member.name;
    // The player's own row shows the login name when the cached one is empty or is "chef" in any
    // case, such as "Chef". If the login name is empty too, the cached one stays.
    if (mine && !championRow && (name.empty() || Strings::ToLower(name) == "chef") &&
        !DataLoginUtils::SyncFullName().empty()) {
        name = DataLoginUtils::SyncFullName();
    }
    const int user = currentData.userId;
    SocialManager::GetMemberAvatar(member.id, member.avatar_id, member.avatar_url, [self, name, user](Sprite sprite) {
        // The avatar may arrive after the row is gone or has been filled for another user; without
        // the id check it would put the wrong face and name there.
        if (!self || self->currentData.userId != user) return;
        if (self->imgAvatar) self->imgAvatar->sprite = sprite;
        if (self->txtName) self->txtName->SetText(name);
    });
    if (txtName) txtName->SetText(name);
    DecideInvite();
}

void ItemLeaderBoard::DecideInvite() {
    const auto board = Board();
    const bool invited =
        board && board->inviteJoinTeamCtrl && board->inviteJoinTeamCtrl->IsInvitedUser(currentData.userId);
    // Every condition must hold: another user, no known team, a player who is leader or moderator,
    // and no invitation sent yet. ShowMember therefore has to set `team_id` before it calls this.
    Show(btnInvite, currentData.userId != DataLoginUtils::SyncUserId() && currentData.team_id == 0 &&
                        SocialHelper::IsLeaderOrModerator() && !invited);
}

void ItemLeaderBoard::ShowGifts() {
    const bool hasGift = rewards.HasReward() || currentData.has_all_boost != 0;
    Show(btnGift, hasGift);
    if (!hasGift) return;
    const int index = currentData.groupId - 1;
    if (index < 0 || index >= Count(lstGiftBox)) return;
    // Exactly one box is left on: group 2 shows `lstGiftBox[1]` and hides the rest. A group
    // without a box of its own returned above and changes none.
    for (int i = 0; i < Count(lstGiftBox); ++i) Show(lstGiftBox[i], i == index);
}

}  // namespace EventCT
