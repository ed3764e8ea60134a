/*
 * Fills the rows of a race's full and small boards from a RankRow. Both Init methods share the
 * helpers for place, icon and cached member, and choose their look by whether the row belongs to
 * the logged-in user. Names come from the member cache alone, so a board requests the data and
 * refreshes its rows when it arrives. The race's icon follows the static
 * UIKRLeaderBoard::eventData, which a board sets before filling rows.
 */
#include "events/rivals/uikr_leader_board_item.h"

#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/uikr_leader_board.h"
#include "server/login/data_login_utils.h"
#include "social/teams/member_data.h"
#include "social/teams/social_manager.h"
#include "ui/facade/ui_utils.h"

using KitchenRival::EventManager;

COMPONENT_FIELDS(UIKRLeaderBoardItem, youObj, txtName, txtNameMe, txtScore, txtRank, imgAvatar, imgItemBg, imgRank,
                 imgTarget, imgScoreBg, imgGiftBG, imgGift, btnGift, spriteGiftBG, spriteChestBG, spriteItemMeBg,
                 spriteItemBg, spriteItemMeScoreBg, spriteItemScoreBg);
COMPONENT_FIELDS(UIKRLeaderBoardLiteItem, txtScore, txtRank, txtName, txtNameMe, imgItemBg, imgRank, imgTarget,
                 imgScoreBg, spriteItemMeBg, spriteItemBg, spriteItemMeScoreBg, spriteItemScoreBg);

namespace {

// The place as a medal for the podium, or as a number.
void ShowPlace(const Ref<Image>& imgRank, const Ref<Text>& txtRank, int rank) {
    // Rank 3 loads "medal3" and hides the number; rank 4 hides the medal and shows "4".
    const bool medal = rank < 4;
    imgRank->SetActive(medal);
    txtRank->SetActive(!medal);
    txtRank->SetText(Strings::ToString(rank));
    if (!medal) return;
    const Ref<Image> image = imgRank;
    EventManager::LoadSprite(Format("medal{}", rank), [image](Sprite sprite) {
        if (image) image->sprite = sprite;
    });
}

// The full board's rows show it at its own size.
void ShowIcon(const Ref<Image>& image, bool nativeSize) {
    EventManager::LoadIconEvent(UIKRLeaderBoard::eventData.count_by, EventManager::ICON_NAME_SMALL_SUFFIX,
                                [image, nativeSize](Sprite sprite) {
                                    if (!image) return;
                                    image->sprite = sprite;
                                    if (nativeSize) image->SetNativeSize();
                                });
}

// Gives null both for an unknown user and for an empty entry. The pointer is borrowed from the
// cache, so callers use it at once and do not store it.
const MemberData* CachedMember(int userId) {
    const auto& cache = SocialManager::dictMemberDatas();
    const auto found = cache.find(userId);
    return found == cache.end() || !found->second ? nullptr : found->second.get();
}

}  // namespace

void UIKRLeaderBoardItem::Start() {
    // The bubble plays the tap's sound.
    btnGift->onClick.Add(this, [this] { OnClickBtnGift(); });
}

void UIKRLeaderBoardItem::Init(const KitchenRival::RankRow& row, Ref<UIKRLeaderBoard> board) {
    // Stored before the empty check, so an empty row also clears the old data: a tap on the gift
    // then does nothing and a late avatar is dropped.
    rankData = row;
    controller = board;
    isInitData = true;
    if (!row) return;
    ShowPlace(imgRank, txtRank, row->rank);
    txtScore->SetText(Strings::ToString(row->score));
    const bool mine = row->user_id == DataLoginUtils::SyncUserId();
    youObj->SetActive(mine);
    txtNameMe->SetActive(mine);
    txtName->SetActive(!mine);
    imgItemBg->sprite = mine ? spriteItemMeBg : spriteItemBg;
    imgScoreBg->sprite = mine ? spriteItemMeScoreBg : spriteItemScoreBg;
    const std::string& outline = mine ? colorTextOutlineMe : colorTextOutline;
    txtRank->outlineColor = UIUtils::HexToColor(outline);
    txtScore->outlineColor = UIUtils::HexToColor(outline);
    if (const MemberData* member = CachedMember(row->user_id)) {
        txtName->SetText(member->name);
        txtNameMe->SetText(member->name);
        const Ref<UIKRLeaderBoardItem> self = this;
        const int user = row->user_id;
        SocialManager::GetMemberAvatar(member->id, member->avatar_id, member->avatar_url, [self, user](Sprite sprite) {
            // The list reuses its rows, so this one may show someone else when the avatar arrives.
            // If it was requested for user 7 and the row now holds user 9, the ids differ and the
            // picture is dropped.
            if (self && self->rankData && self->rankData->user_id == user && self->imgAvatar) {
                self->imgAvatar->sprite = sprite;
            }
        });
    }
    const bool gift = row->score > 0 && row->HasReward();
    const int giftId = gift ? row->reward_config->gift_id : -1;
    // The conditional yields a temporary vector, which the const reference keeps alive until Init
    // ends. Without a board it is empty, so no gift picture is shown.
    const auto& gifts = controller ? controller->GetSpriteGifts() : std::vector<Sprite>{};
    const bool pictured = giftId >= 0 && giftId < Count(gifts);
    imgGift->SetActive(pictured);
    btnGift->SetActive(gift);
    if (pictured) imgGift->sprite = gifts[giftId];
    imgGiftBG->SetActive(gift && mine);
    // Only the player's own row gets a plate behind the gift: the chest one up to rank 3, the
    // plain one from rank 4. They may differ in size, hence the native size after each change.
    if (gift && mine) {
        imgGiftBG->sprite = row->rank < 4 ? spriteChestBG : spriteGiftBG;
        imgGiftBG->SetNativeSize();
    }
    ShowIcon(imgTarget, true);
}

void UIKRLeaderBoardItem::OnClickBtnGift() {
    if (!controller || !rankData || !rankData->reward_config) return;
    const auto& items = rankData->reward_config->GetRewards();
    // The board compares this point with the last one to tell a repeated tap, so it must come out
    // the same for an unmoved row. A gift at (3, 2) gives (1.2, 3).
    controller->ShowRewardInfor(GetGiftPos() + Vec2{-1.8f, 1},
                                GameRewards{items.value_or(std::vector<GameRewardItem>{})}, 0);
}

Vec2 UIKRLeaderBoardItem::GetGiftPos() const {
    // A row without a gift image answers with its own position, so a bubble or reward still has a
    // place to start from.
    return imgGift ? imgGift->node().Position() : node().Position();
}

// Keeps no copy of the row, since no tap or avatar callback needs it later.
void UIKRLeaderBoardLiteItem::Init(const KitchenRival::RankRow& row) {
    if (!row) return;
    ShowPlace(imgRank, txtRank, row->rank);
    txtScore->SetText(Strings::ToString(row->score));
    const bool mine = row->user_id == DataLoginUtils::SyncUserId();
    txtNameMe->SetActive(mine);
    txtName->SetActive(!mine);
    imgItemBg->sprite = mine ? spriteItemMeBg : spriteItemBg;
    imgScoreBg->sprite = mine ? spriteItemMeScoreBg : spriteItemScoreBg;
    const std::string& outline = mine ? colorTextOutlineMe : colorTextOutline;
    txtRank->outlineColor = UIUtils::HexToColor(outline);
    txtScore->outlineColor = UIUtils::HexToColor(outline);
    if (const MemberData* member = CachedMember(row->user_id)) {
        txtName->SetText(member->name);
        txtNameMe->SetText(member->name);
    }
    // The icon keeps the size set in the layout here, unlike on the full board.
    ShowIcon(imgTarget, false);
}
