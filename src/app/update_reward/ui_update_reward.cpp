/*
 * Shows the rewards of the running version in a popup and plays their flight when the player
 * accepts. The first OnShow fills the row, stores the version, prepares an inactive gift box and
 * saves the rewards. AcceptClick then plays that box, whose claim closes the window, or closes at
 * once if there is no box. The flags holdsTopBar and accepted tell RestoreTopBar what is left to
 * undo, whether the window hides or is destroyed.
 */
#include "app/update_reward/ui_update_reward.h"

#include "app/map/topbar_map.h"
#include "content/download/download_utils.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "platform/device.h"
#include "server/api/api_handler.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/route_controller.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

// Seven rewards stand without page buttons; the eighth brings both buttons.
constexpr int kItemsOnAPage = 7;

}  // namespace

COMPONENT_FIELDS(UIUpdateReward, objPopup, itemReward, objButtonPrevios, objButtonNext, objReward, lstEffects,
                 objIconButtonAccept, Optional(txtDescription), recttransformReward, btnAccept, Optional(iconUpdate),
                 speedRouteFly);

void UIUpdateReward::OnEnable() {
    Base::OnEnable();
    objPopup->SetLocalScale(0);
    // The effects wait until the popup has grown to its full size.
    Tween::Scale(objPopup, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(Bind([this] {
        for (const Ref<Node>& effect : lstEffects) {
            if (effect) effect->SetActive(true);
        }
    }));
}

void UIUpdateReward::Start() {
    Base::Start();
    btnAccept->onClick.Add(this, &UIUpdateReward::AcceptClick);
    objButtonPrevios->onClick.Add(this, [this] { Page(-1); });
    objButtonNext->onClick.Add(this, [this] { Page(1); });
}

void UIUpdateReward::OnShow() {
    Base::OnShow();
    lstRewards = GameConfigManager::Instance()->tableGlobal->listUpdateRewardVersion;
    // The exchange returns the old value, so this block runs on the first show only. Running it
    // again would add the cells twice and save the rewards twice.
    if (!std::exchange(initedItem, true)) {
        const std::string version = platform::Device::Get().Info().appVersion;
        Fill(version);
        HandOutGift(version);
    }
    GameAnalyticManager::TrackEvent("UPDATE_REWARD_SHOW");
}

void UIUpdateReward::Fill(const std::string& version) {
    const bool paged = Count(lstRewards) > kItemsOnAPage;
    objButtonPrevios->SetActive(paged);
    objButtonNext->SetActive(paged);
    ShowPicture(GameConfigManager::Instance()->tableGlobal->linkUpdateRewardVersionIcon);

    const std::string key = "UpdateVersionNote/UpdateRewardNoteVersion_" + version;
    const std::string* note = Terms::Find(key);
    // A version without a note, or with an empty one, leaves the text as the template has it.
    if (txtDescription && note && !note->empty()) txtDescription->SetTerm(key);

    objReward->SetActive(!lstRewards.empty());
    for (const GameRewardItem& item : lstRewards) {
        const Ref<RewardItem> cell = Instantiate(itemReward, recttransformReward);
        cell->SetActive(true);
        cell->Init(item);
    }
    // A short row stands in the middle of its panel; a long one starts at the left and scrolls.
    const Ref<ScrollView> list = recttransformReward->GetComponentInParent<ScrollView>();
    if (paged || !list) return;
    // The row's width counts the new cells only after a layout rebuild, so this must come before
    // Size() is read.
    Layout::Rebuild(*recttransformReward);
    list->node().SetSize({recttransformReward->Size().x, list->node().Size().y});
}

void UIUpdateReward::ShowPicture(const std::string& linkIcon) {
    if (linkIcon.empty()) return;
    // The callback holds the image and not the window, and checks it because the picture may
    // arrive after the image is gone.
    DownloadUtils(APIHandler::Instance()).LoadRestaurantResouces(linkIcon, [icon = iconUpdate](Sprite picture) {
        if (!icon || !picture) return;
        icon->sprite = picture;
        icon->SetNativeSize();
    });
}

void UIUpdateReward::Page(float direction) {
    const Ref<ScrollView> list = recttransformReward->GetComponentInParent<ScrollView>();
    const float page = list->node().Size().x;
    const float from = list->NormalizedPosition().x;
    // The position runs from 0 to 1 over the part of the row that does not fit. With a view of 700
    // and a row of 1700, one step is 700 / 1000 = 0.7, so two steps right go from 0 to 0.7 and
    // then to 1, clamped from 1.4. The lower bound of 1 keeps the divisor above zero when the row
    // is no wider than the view.
    const float to = Clamp01(from + direction * page / std::max(recttransformReward->Size().x - page, 1.f));
    Tween::Value(from, to, 0.3f, [list](float position) { list->SetHorizontalPosition(position); }).SetTarget(list);
}

void UIUpdateReward::HandOutGift(const std::string& version) {
    // The version is stored before the check for rewards, so a version without any counts as
    // handed out too.
    DataManager::GetDataModel().common->SetString(kSavedVersionKey, version);
    DataUtils::SetString(kDeviceVersionKey, version);
    if (lstRewards.empty()) return;
    const Json analyticDatas = {{"change_type", "UPDATE_REWARD"}, {"location", "MAP"}};
    PrepareGiftBox(analyticDatas);
    GameUtils::SaveListGameRewardItem(lstRewards, false, analyticDatas);
}

void UIUpdateReward::PrepareGiftBox(const Json& analyticDatas) {
    RouteController::Instance()->routeGameRewardSetup = nullptr;
    // The setup is kept as a member because AcceptClick still has to move its origin.
    boxFlight = Qavi::Tools::RouteSetup::From(objIconButtonAccept->Position(), 0.3f);
    component = UIUtils::CreateGiftBoxNoneActive({
        .routeSetup = boxFlight,
        .gameReward = {lstRewards},
        .onClaimCb =
            [window = Ref<UIUpdateReward>(this)] {
                // The claim comes from the box, which may finish after the window is gone.
                if (window) window->OnClickBtnClose();
            },
        .speedModifier = speedRouteFly,
        .addImmediately = false,
        .analyticDatas = analyticDatas,
    });
    // Without a box holdsTopBar stays false, so RestoreTopBar does nothing and AcceptClick just
    // closes the window.
    if (!component) return;
    holdsTopBar = true;
    component->SetActive(false);
}

void UIUpdateReward::AcceptClick() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!component) {
        OnClickBtnClose();
    } else if (!std::exchange(accepted, true)) {
        // The window had not grown to its size yet when the box was prepared.
        boxFlight->origin = objIconButtonAccept->Position();
        UIUtils::PlayGiftBox();
    }
}

void UIUpdateReward::OnHideAnimation(Action onHideDone) {
    RestoreTopBar();
    Base::OnHideAnimation(onHideDone);
}

void UIUpdateReward::OnDestroy() {
    // Covers a window destroyed without its hide animation; after a normal hide the flag is
    // already cleared and this call returns at once.
    RestoreTopBar();
    Base::OnDestroy();
}

// Preparing the box hid and blocked the top bar, however the window closes.
void UIUpdateReward::RestoreTopBar() {
    if (!std::exchange(holdsTopBar, false)) return;
    // An accepted box is left to finish its flight. One that was never accepted is disposed and
    // removed, or it would stay behind the closed window.
    if (component && !accepted) {
        component->Dispose();
        UIUtils::RemoveGiftBox(component);
    }
    const Ref<UITopbarManager> topBar = UITopbarManager::Instance();
    if (!topBar) return;
    if (topBar->topBarMap) topBar->topBarMap->node().SetLocalScale(1);
    topBar->UpdateTopBarState();
}
