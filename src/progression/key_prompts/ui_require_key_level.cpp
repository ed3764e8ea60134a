/*
 * Shows how many keys are held against how many are needed, with a bar, a chest and a bubble that
 * previews the reward. Opening the window reads the restaurant and both counts before anything is
 * drawn from them. The restaurant variant reuses that sequence and replaces only the requirement
 * and the colouring. The bubble's last position doubles as the mark that it is open.
 */
#include "progression/key_prompts/ui_require_key_level.h"

#include "events/tournament/msg_reward_infor.h"
#include "level/play/gameplay_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/reward_boxes/chest_animation.h"
#include "ui/widgets/ui_progress_bar.h"

using Map = APIItemMapSupport;

COMPONENT_FIELDS(UIRequireKeyLevel, progressBar, btnChest, btnFind, txtNumKey, Optional(outTxtProgress),
                 Optional(shawTxtProgress), colorProgressDefault, colorProgressFocus, lstChestAnim, msgRewardInfo);
COMPONENT_FIELDS(UIRequireKeyRestaurant);

void UIRequireKeyLevel::Init(const GameRewards& reward) {
    currentReward = reward;
    // The callback that was set before is kept and runs first. The reward is read from the window
    // when the callback fires, and the window is tested because it may be gone by then.
    onShowCallBack = [window = Ref(this), earlier = onShowCallBack] {
        earlier();
        if (window && window->currentReward.HasReward()) window->OnPreviewCheft(window->currentReward.config);
    };
}

void UIRequireKeyLevel::InitBtnEvents() {
    btnChest->onClick.RemoveAll(this);
    btnChest->onClick.Add(this, &UIRequireKeyLevel::OnClickBtnChest);
    SetEvent();
}

void UIRequireKeyLevel::SetEvent() {
    btnFind->onClick.RemoveAll(this);
    btnFind->onClick.Add(this, &UIRequireKeyLevel::OnClickBtnFind);
}

void UIRequireKeyLevel::OnShow() {
    Base::OnShow();
    restId = Gameplay::GameplayManager::CurrentRestaurant;
    key_require = KeysRequired();
    current_key = Map::GetCurrentKeyRest(restId);
    SetTextKey();
    SetProcessBar();
    SetChestAnim();
}

int UIRequireKeyLevel::KeysRequired() const {
    const int keys = Map::GetNumKeyRequireLevel(Map::GetLevelShowByKey(restId), restId);
    // A level requirement of -1 gives way to the keys that unlock the restaurant, but only in the
    // state tested here; otherwise -1 is passed on.
    return keys == -1 && Map::IsInPreviousLastState(restId) ? Map::GetKeyRequireToUnlockRest(restId) : keys;
}

void UIRequireKeyRestaurant::OnShow() {
    // This must come before the base call, which asks KeysRequired() for the count, and the
    // override there reads max_level.
    max_level = Map::GetMaxLevelRestaurant(Gameplay::GameplayManager::CurrentRestaurant);
    Base::OnShow();
}

int UIRequireKeyRestaurant::KeysRequired() const {
    return Map::GetNumKeyRequireLevel(max_level, restId);
}

void UIRequireKeyLevel::SetTextKey() {
    txtNumKey->SetText(Format("{}/{}", current_key, key_require));
}

void UIRequireKeyLevel::SetProcessBar() {
    // A requirement of 0 or -1 has no meaningful share; the bar's clamping decides what shows.
    progressBar->SetFillAmount(static_cast<float>(current_key) / static_cast<float>(key_require));
    if (!ColoursProgress()) return;
    // With 3 of 6 keys the fill is 0.5 and already takes the focus colour; with 2 of 6 it is about
    // 0.33 and takes the default.
    const Color edge = progressBar->FillAmount() >= 0.5f ? colorProgressFocus : colorProgressDefault;
    for (const Ref<Text>& label : {txtNumKey, outTxtProgress, shawTxtProgress}) {
        if (label) label->SetEdgeColor(edge);
    }
}

void UIRequireKeyLevel::SetChestAnim() {
    const Ref<UISelectLevel> path = UISelectLevel::Instance();
    if (!path) return;
    for (const Ref<ChestAnimation>& chest : lstChestAnim) chest->SetSkin(path->chestType);
}

void UIRequireKeyLevel::OnPreviewCheft(const std::vector<GameRewardItem>& rewards) {
    msgRewardInfo->node().SetPosition(btnChest->node().Position() + Vec2{-1.8f, 1.2f});
    PointTailAtLid();
    // A hide still pending from an earlier showing would otherwise cut this one short.
    msgRewardInfo->KillHideTween();
    msgRewardInfo->SetActive(true);
    msgRewardInfo->SetInfor({rewards});
    msgRewardInfo->Show();
    msgRewardInfo->AutoHide(2, Bind([this] { currentMsgRewardInfoPos = {}; }));
    // OnClickBtnChest() compares against this position, so it is stored only after the bubble has
    // been placed.
    currentMsgRewardInfoPos = msgRewardInfo->node().Position();
}

// The bubble stands up and to the left of the chest in world units, which follow the screen's height while the window
// follows the layout's; so its body is drawn back in the window's own units, and the tail meets the lid on every shape.
void UIRequireKeyLevel::PointTailAtLid() {
    const Node& bubble = msgRewardInfo->node();
    const Ref<Node> body = bubble.Find("body");
    const Ref<Node> window = bubble.Parent();
    if (!body || !window) return;
    const Node& chest = btnChest->node();
    const Rect box = chest.LocalRect();
    // The middle of the chest's top edge: a box from (-90, -90) to (90, 90) gives (0, 90), which
    // is then taken to world space.
    const Vec2 lid = chest.LocalToWorld({box.Center().x, box.max.y});
    // In the bubble's space at its shown scale of 1, whatever its pop-in has left.
    body->SetLocalPosition(window->WorldToLocal(lid) - window->WorldToLocal(bubble.Position()));
}

void UIRequireKeyLevel::HidePreviewGift() {
    currentMsgRewardInfoPos = {};
    msgRewardInfo->SetActive(false);
}

void UIRequireKeyLevel::OnClickBtnChest() {
    // Being active is not enough: the bubble must also stand where it was last shown, and hiding
    // clears that record. A second tap therefore closes it, as does a tap when there is no reward.
    const bool shown = msgRewardInfo->IsActiveSelf() && currentMsgRewardInfoPos == msgRewardInfo->node().Position();
    currentReward.HasReward() && !shown ? OnPreviewCheft(currentReward.config) : HidePreviewGift();
}

void UIRequireKeyLevel::OnClickBtnFind() {
    if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
    OnClickBtnClose();
}
