/*
 * Fills, sizes and places the bubble that lists a gift's contents. SetInfor chooses between two
 * layouts, one combined line for bundles of all boosters or one slot for each kind of reward, and
 * fits the background only for the slots. The tail and the body's rectangle go by whichever
 * background is active, so SetInfor has to come before BodyRect and PointTailAt.
 */
#include "events/tournament/msg_reward_infor.h"

#include "content/download/download_utils.h"
#include "data/rules/game_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_flight/reward_icon.h"
#include "ui/reward_popup/reward_item.h"

namespace EventCT {
namespace {

constexpr int kSlotsThatFit = 5;

// A restaurant's picture is delivered through a callback, which may find the icon gone or the
// picture missing, so both are tested. Other kinds get their sprite by name.
void ShowSlotIcon(Ref<Image> icon, const GameRewardItem& item) {
    if (item.type == REWARD_TYPE::RESTAURANT) {
        DownloadUtils(icon).LoadRestaurantResouces(APIItemMapSupport::GetUrlAvatarMap(item.resId),
                                                   [icon](Sprite picture) {
                                                       if (icon && picture) icon->sprite = picture;
                                                   });
    } else {
        ShowRewardIcon(icon,
                       item.type == REWARD_TYPE::COIN ? NewestCoinSpriteName() : GameUtils::GetSmallItemName(item));
    }
}

}  // namespace

COMPONENT_FIELDS(MsgRewardInfor, Optional(txtContent), txtAllBoost, txtGemAll, Optional(txtHeartAll), imgGemAll,
                 objAllBoost, bgAllBoost, bgNormal, imgBgNormal, Optional(objHeartAll), Optional(imgTail), rewardItem,
                 minWidth, useAnchorPos, defaultSize, addSizeItem, heightItem, sizeSubIpad, sizeSubIpadSmall,
                 startItemCountIpad, startItemCountIpad2);

void MsgRewardInfor::SetInfor(const GameRewards& rewards, int hasAllBoost) {
    // The place is read on the first fill only, before FitBackground has moved anything. A start
    // of 50 with `sizeSubIpad` 200 gives `posAfter` -150.
    if (!isGetPos) {
        const Vec2 at = imgBgNormal->LocalPosition();
        startPosX = at.x;
        startPosY = at.y;
        posAfter = startPosX - static_cast<float>(sizeSubIpad);
        isGetPos = true;
    }
    // FillSlots only turns slots on, so those of the last fill must be turned off first.
    for (const Ref<RewardItem>& slot : rewardItem) slot->SetActive(false);
    const bool combined = hasAllBoost >= 1;
    objAllBoost->SetActive(combined);
    bgAllBoost->SetActive(combined);
    bgNormal->SetActive(!combined);
    if (combined) {
        FillAllBoosts(rewards, hasAllBoost);
    } else {
        FitBackground(FillSlots(rewards));
    }
}

// Beside the count of boosters this layout has room for gems and hearts only, and the heart parts
// are optional. The quantity of hearts is written as a time, not as a number.
void MsgRewardInfor::FillAllBoosts(const GameRewards& rewards, int count) {
    txtAllBoost->SetText(
        Format("{0}{1} {2}", UIUtils::PREFIX_ALLBOOST_ITEM, count, I18nExtension::GetTextI18n("all_boosts")));
    const GameRewardItem* gems = GameUtils::FindGameRewardItem(rewards.config, REWARD_TYPE::GEM);
    imgGemAll->SetActive(gems != nullptr);
    if (gems) txtGemAll->SetText(std::to_string(gems->quantity));
    if (!objHeartAll) return;
    const GameRewardItem* hearts = GameUtils::FindGameRewardItem(rewards.config, REWARD_TYPE::HEART);
    objHeartAll->SetActive(hearts != nullptr);
    if (hearts) txtHeartAll->SetText(GameUtils::GetTimeString(hearts->quantity));
}

// The slots lead, not the rewards: each looks for an item of its own type and stays hidden without
// one. A reward whose type has no slot is neither drawn nor counted in the result.
int MsgRewardInfor::FillSlots(const GameRewards& rewards) {
    int shown = 0;
    for (const Ref<RewardItem>& slot : rewardItem) {
        const GameRewardItem* item = GameUtils::FindGameRewardItem(rewards.config, slot->type);
        if (!item) continue;
        slot->SetActive(true);
        slot->SetText(item->GetQuantityText());
        ShowSlotIcon(slot->imgIcon, *item);
        ++shown;
    }
    return shown;
}

// Without a slot the size stays as it was, but the place is still set.
void MsgRewardInfor::FitBackground(int slots) {
    if (slots >= 1) {
        // With `defaultSize` 0 and `addSizeItem` 82, three slots make 246; a `minWidth` of 300
        // would raise that to 300.
        const int width = std::max(defaultSize + addSizeItem * slots, minWidth);
        imgBgNormal->SetSize({static_cast<float>(width), static_cast<float>(heightItem)});
    }
    if (useAnchorPos) return;
    // With the header's defaults four slots stay in place, five move 100 to the left and six move
    // 200. The two special counts are tested first, so they win over the larger shift even when
    // they are set above five.
    const bool smallShift = slots == startItemCountIpad || slots == startItemCountIpad2;
    const float x = smallShift              ? startPosX - static_cast<float>(sizeSubIpadSmall)
                    : slots > kSlotsThatFit ? posAfter
                                            : startPosX;
    imgBgNormal->SetLocalPosition({x, startPosY});
}

Rect MsgRewardInfor::BodyRect() const {
    const Rect body = (bgAllBoost->IsActiveSelf() ? bgAllBoost : imgBgNormal)->WorldRect();
    return imgTail ? body.Union(imgTail->WorldRect()) : body;
}

void MsgRewardInfor::PointTailAt(Vec2 world) {
    if (!imgTail) return;
    constexpr float kSteepest = 55;
    const Rect body = (bgAllBoost->IsActiveSelf() ? bgAllBoost : imgBgNormal)->WorldRect();
    // A tail's width from either end keeps it clear of the bubble's rounded corners.
    imgTail->SetRotation(0);
    const float inset = imgTail->WorldRect().Width();
    const float low = body.min.x + inset;
    const float high = body.max.x - inset;
    // For a body from 0 to 100 and a tail 20 wide, x is held between 20 and 80, so a place at 150
    // gives 80. A body too narrow for both insets gets the tail in its middle, since a clamp needs
    // its bounds in order.
    const float x = low < high ? std::clamp(world.x, low, high) : (body.min.x + body.max.x) / 2;
    imgTail->SetPosition({x, imgTail->Position().y});
    // Unturned it points straight down; a place off to the side turns it that way, as far as a tail can lean.
    const Vec2 toward = world - imgTail->Position();
    // A place 10 to the right and 10 below gives 45 degrees; 100 to the right and 10 below gives
    // about 84, cut to 55. A place level with the tail or above it leaves the tail unturned.
    const float degrees = toward.y < 0 ? std::atan2(toward.x, -toward.y) * 180 / std::numbers::pi_v<float> : 0;
    imgTail->SetRotation(std::clamp(degrees, -kSteepest, kSteepest));
}

void MsgRewardInfor::SetText(const std::string& text) {
    if (txtContent) txtContent->SetText(text);
}

void MsgRewardInfor::Show() {
    node().SetLocalScale({1, 0.95f});
    Tween::Scale(node(), 1, 0.1f).SetEase(Ease::Linear);
}

void MsgRewardInfor::AutoHide(float secs, Action onHide) {
    // A timer left from an earlier showing would otherwise hide the bubble too soon.
    KillHideTween();
    const Action hide = Bind([this, onHide] {
        SetActive(false);
        onHide();
    });
    tweenHide = UIUtils::DelayCall(secs, hide).SetTarget(this);
}

void MsgRewardInfor::SortingOrder(const std::string& sortingLayerName, int sortingOrder) {
    const Ref<Canvas> canvas = node().GetOrAddComponent<Canvas>();
    canvas->SetSorting(sortingLayerName, sortingOrder);
    canvas->takesTaps = true;
}

// A tap runs the callback from SetHideCallBack, while the timer runs the one given to AutoHide;
// neither runs the other's.
void MsgRewardInfor::OnPointerDown(const Pointer&) {
    SetActive(false);
    onHideCallBack();
}

}  // namespace EventCT
