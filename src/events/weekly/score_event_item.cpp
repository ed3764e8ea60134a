/*
 * Draws one row of a board and answers its reward and invite buttons. InitData2 serves both the
 * list rows and the pinned own row (`isItemMe`): it keeps a copy of the data, clears what a
 * recycled item still shows, sets panels and medal, and then fills name and picture from the
 * player's own data, the team cache or the member cache. What a cache lacks stays blank until the
 * board refills the row. Sprites, invited users and the reward bubble come from the open
 * UIEventLeaderBoard, so those parts are passed over while there is none.
 */
#include "events/weekly/score_event_item.h"

#include "data/rules/game_utils.h"
#include "engine/ui/terms.h"
#include "events/weekly/ui_event_leader_board.h"
#include "server/login/data_login_utils.h"
#include "social/teams/member_data.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_data.h"
#include "social/teams/ui_invite_join_team_msg.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(ScoreEventItem, isItemMe, txtRank, txtScore, txtName, txtDes, txtGroupName, imgAvatar, imgMedal, newBg,
                 bgMe, bgNormal, bgTop, bgTop2, bgMid, bgBot, bgBot2, objAvartar, groupHeader, groupScore, btnMe,
                 btnTap, btnInvite, colorTextDefault, colorTextMe, lstGiftBox);

namespace {

constexpr int kMaxGiftBox = 5;
// A group's first row carries the group's name in a strip of this height above its panel.
constexpr float kRowHeight = 112;
constexpr float kTitleStripHeight = 44;

// Grouped as the player's language writes it; a score of 0 reads as nothing.
std::string Score(int score) {
    return score == 0 ? std::string() : Terms::Number(score);
}

void SetSprite(const Ref<Image>& image, const std::vector<std::string>& sprites, int index) {
    // Callers pass a group number less one, so an index out of range is normal for a row without a
    // group or a group beyond the art. The image then keeps the sprite it had.
    if (!image || index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (const Sprite sprite = Sprite::Find(sprites[index])) image->sprite = sprite;
}

bool HasReward(const ItemRanking& row) {
    // Group numbers count from 1. The reward test matches ModelRewardEvent::NoRewardGift, and a
    // score of 0 wins nothing whatever the rank.
    return row.groupId >= 1 && row.score >= 1 && !row.reward_gift.empty() && row.reward_gift != "[]";
}

}  // namespace

void ScoreEventItem::Start() {
    // Neither the reward nor the invite button has a click of its own.
    if (btnMe) btnMe->onClick.Add(this, [this] { ShowMeReward(); });
    if (btnTap) btnTap->onClick.Add(this, [] {});
    if (btnInvite) btnInvite->onClick.Add(this, [this] { OnClickBtnInvite(); });
    // The row pinned outside the list shows no medal, picture, name or score until its rank comes; one already filled
    // keeps what it shows.
    if (currentData || InList()) return;
    imgMedal->SetActive(false);
    objAvartar->SetActive(false);
    txtName->SetText("");
    txtScore->SetText("");
}

// Goes by node names: it climbs the parents until one is called "content". Renaming that node in
// the layout would make Start treat list rows as the pinned one.
bool ScoreEventItem::InList() const {
    for (Ref<Node> up = node().Parent(); up; up = up->Parent()) {
        if (up->Name() == "content") return true;
    }
    return false;
}

void ScoreEventItem::ShowMedal(int rank) {
    const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
    // Ranks 1 to 3 show a medal in place of the number, rank 3 taking listSprMedal[2]. From rank 4
    // on, and for rank 0, the number shows.
    const bool medal = rank >= 1 && rank <= 3;
    txtRank->SetActive(!medal);
    if (isItemMe) {
        imgMedal->SetActive(medal);
    } else {
        imgMedal->SetActive(true);
        // A list row keeps its medal node active and only turns it transparent, while the own row
        // switches the node off.
        imgMedal->color.a = medal ? 1.0f : 0.0f;
    }
    if (medal && board) SetSprite(imgMedal, board->listSprMedal, rank - 1);
}

// The order matters: defaults are written first, and the caches then overwrite them. Two cases
// return before the end and so leave the background colour alone: the own row on the team board of
// a player without a team, and the own row on the other boards.
void ScoreEventItem::InitData2(const ItemRanking& row, bool teamTab) {
    // A copy is kept because the member branch below writes team_id into it, and the buttons read
    // it long after this call.
    currentData = row;
    HideBtnMe();
    btnInvite->SetActive(false);
    txtScore->SetText(Score(row.score));
    txtRank->SetText(Strings::ToString(row.rank));
    const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
    // A recycled row starts blank, so that it never shows the name and picture of the row it was before.
    txtName->SetText("");
    imgAvatar->sprite = SocialResouces::GetDefaultUserAvatar();

    if (isItemMe) {
        txtDes->SetActive(false);
        ShowMedal(row.rank);
    } else {
        groupScore->SetActive(true);
        groupHeader->SetActive(false);
        // Group 1 takes the first sprite of each list. A row that only opens its group shows
        // bgTop, one that only closes it bgBot, one between them bgMid, and a group of a single
        // row shows bgTop2 and bgBot2 together.
        const int g = row.groupId - 1;
        const bool first = row.isFirst == 1, last = row.isLast == 1;
        bgTop->SetActive(first && !last);
        bgTop2->SetActive(first && last);
        bgBot2->SetActive(first && last);
        bgMid->SetActive(!first && !last);
        bgBot->SetActive(!first && last);
        // Only a group's first row carries its title; a recycled row drops the one it had.
        txtGroupName->SetActive(first);
        // A first row is 112 + 44 = 156 high and the others 112. The height is written in both
        // cases, since a recycled item may have had the other one.
        node().SetSize({node().Size().x, first ? kRowHeight + kTitleStripHeight : kRowHeight});
        if (first && board) {
            txtGroupName->SetText(row.group_name.empty()
                                      ? Strings::ToString(row.rank_from) + "-" + Strings::ToString(row.rank_to)
                                      : I18nExtension::GetTextI18n(row.group_name));
        }
        if (board) {
            SetSprite(first && !last ? bgTop : bgTop2, board->listSprTop, g);
            SetSprite(bgBot2, board->listSprBot, g);
            SetSprite(bgMid, board->listSprMid, g);
            SetSprite(bgBot, board->listSprBot, g);
        }
        ShowMedal(row.rank);
        // This styles by user id; on the team board the branch below styles again by team once the
        // team is known.
        StyleAsPlayer(row.userId == DataLoginUtils::SyncUserId());
    }

    // The own row as well: a refill from the caches keeps its reward button where its rank has a reward.
    btnMe->SetActive(HasReward(row));
    if (HasReward(row)) {
        // From the sixth group on all share one box: groups 6 and 8 both give index 5.
        SetGiftBoxActive(std::min(row.groupId - 1, kMaxGiftBox));
        if (board) SetSprite(btnMe->GetComponent<Image>(), board->listSprRank, row.groupId - 1);
    }

    const auto myTeam = SocialManager::GetMyTeamData();
    const bool inTeam = SocialManager::Instance() && SocialManager::Instance()->IsJoinTeam() && myTeam;
    if (teamTab) {
        // Without a team the own row becomes a request to join one, which also hides the reward
        // button turned on above.
        if (isItemMe && !inTeam) return RequestJoinTeam();
        if (isItemMe) objAvartar->SetActive(true);
        const auto cached = SocialManager::dictTeamDatas().find(row.team_id);
        // The player's own team is read from the current team data, so it needs no cache entry and
        // wins over one that exists.
        if (inTeam && row.team_id == myTeam->id) {
            imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(myTeam->avatar_id);
            txtName->SetText(myTeam->name);
            if (!isItemMe) StyleAsPlayer(true);
        } else if (cached != SocialManager::dictTeamDatas().end() && cached->second) {
            imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(cached->second->avatar_id);
            txtName->SetText(cached->second->name);
            if (!isItemMe) StyleAsPlayer(false);
        }
    } else {
        objAvartar->SetActive(true);
        // The board gives the own row the user id -1. Its name and picture come from the player's
        // own data rather than the member cache.
        if (row.userId == -1) {
            // The picture may come after the row is gone, so the callback holds the image itself
            // and checks it.
            const Ref<Image> image = imgAvatar;
            SocialManager::GetMyAvatar([image](Sprite sprite) {
                if (image) image->sprite = sprite;
            });
            txtName->SetText(DataLoginUtils::SyncFullName());
            // The own row keeps the colour of its template here.
            return;
        }
        const auto cached = SocialManager::dictMemberDatas().find(row.userId);
        if (cached != SocialManager::dictMemberDatas().end() && cached->second) {
            const MemberData& member = *cached->second;
            // UpdateInviteButton, called below, offers an invitation only at team_id 0, so the
            // member's current team has to be stored first.
            currentData->team_id = member.team_id;
            Sprite delivered;
            SocialResouces::GetMemberAvatar(member.id, member.avatar_id, member.avatar_url,
                                            [&delivered](Sprite sprite) { delivered = sprite; });
            if (delivered) imgAvatar->sprite = delivered;
            txtName->SetText(member.name);
            UpdateInviteButton();
        }
    }
    if (newBg) newBg->color = isItemMe ? *Color::Parse("#F0A385") : Color::White();
}

void ScoreEventItem::StyleAsPlayer(bool mine) {
    // The pinned row keeps the panel and text look of its template.
    if (isItemMe) return;
    bgMe->SetActive(mine);
    bgNormal->SetActive(!mine);
    if (mine) {
        txtName->color = Color::White();
        txtRank->color = Color::White();
        for (const Ref<Text>& label : {txtScore, txtRank, txtName}) {
            label->outlineWidth = 4;
            label->SetEdgeColor(colorTextMe);
        }
        txtName->shadowOffset = {0, -3};
    } else {
        txtName->outlineWidth = 0;
        txtName->shadowOffset = {};
        txtName->color = colorTextDefault;
        for (const Ref<Text>& label : {txtScore, txtRank}) label->SetEdgeColor(colorTextDefault);
    }
}

void ScoreEventItem::ShowBtnMe() {
    if (isItemMe) btnMe->SetActive(true);
}

void ScoreEventItem::HideBtnMe() {
    // On a list row this does nothing, which lets InitData2 call it for both kinds of row and set
    // the list button later.
    if (isItemMe) btnMe->SetActive(false);
}

void ScoreEventItem::SetGiftBoxActive(int index) {
    // An index past the boxes leaves the box that is showing as it is.
    if (index < 0 || index >= static_cast<int>(lstGiftBox.size())) return;
    for (int i = 0; i < static_cast<int>(lstGiftBox.size()); ++i) lstGiftBox[i]->SetActive(i == index);
}

void ScoreEventItem::RequestJoinTeam() {
    txtName->SetText("");
    txtScore->SetText("0");
    txtRank->SetText("0");
    // ShowMedal may have hidden the rank label behind a medal, so it is turned on again here.
    txtRank->SetActive(true);
    if (imgMedal) imgMedal->SetActive(false);
    txtDes->SetActive(true);
    I18nExtension::SetTextI18n(txtDes, "Event/Request_Join_Team", {}, true);
    if (isItemMe) HideBtnMe();
    objAvartar->SetActive(false);
}

// The button shows when the user is someone else, has no team and is not yet invited, and the
// player is a leader or moderator. Without data or an open board it stays hidden.
void ScoreEventItem::UpdateInviteButton() {
    const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
    const bool show = currentData && board && currentData->userId != DataLoginUtils::SyncUserId() &&
                      currentData->userId > 0 && currentData->team_id == 0 && SocialHelper::IsLeaderOrModerator() &&
                      !board->inviteJoinTeamCtrl.IsInvitedUser(currentData->userId);
    btnInvite->SetActive(show);
}

void ScoreEventItem::ShowMeReward() {
    const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
    if (!currentData || !board) return;
    // This place also serves as the bubble's identity: the board compares it with the last one to
    // tell a second press on the same button, so the offset must be the same on each press.
    board->ShowRewardInfor(btnMe->node().Position() + Vec2{-2, 1}, currentData->rank);
}

void ScoreEventItem::OnClickBtnInvite() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!currentData) return;
    // The row may be refilled with another user before the answer comes, so the id is kept apart
    // from currentData.
    const int user = currentData->userId;
    const Ref<ScoreEventItem> self = this;
    const auto message = PopupManager::Open<UIInviteJoinTeamMsg>(UIConstants::UIInviteJoinTeamMsg);
    if (!message) return;
    message->Init(SocialManager::GetMyTeamData(), user, [self, user](bool sent) {
        const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
        if (!sent || !board) return;
        // Recorded before the row itself is checked, so that a later refill hides the button even
        // when this row is gone.
        board->inviteJoinTeamCtrl.AddToInvitedUsers(user);
        if (!self) return;
        self->btnInvite->SetActive(false);
        TipText::Create(board->scrollLeaderBoard->node(), TipDirection::Up, "Social/invite_message_sent",
                        {.timeFly = 1});
    });
}
