/*
 * Shows a newly unlocked restaurant with its rewards, pays them at the first OK and then flies
 * them to the top bar. Init fills the text, cells and picture; the tap saves the rewards, fades
 * the panel and builds take-off cells, whose copies fly one after another. The landing of the
 * final copy leads to the close. Rewards are already stored when the flight starts, so the
 * animation only shows them. The claimed and closed marks stay set once raised, so one instance
 * serves one reward.
 */
#include "progression/navigation/ui_unlock_new_rest.h"

#include "content/download/download_utils.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"

using Map = APIItemMapSupport;

COMPONENT_FIELDS(UIUnlockNewRest, txtContent, imgRest, Optional(imgBuilding), scrollRect, rewardRoot, itemLayout,
                 itemRoot, rewardItemTemplate, rewardItemForFly, flyItemReward, btnOk, titleAnim);

namespace {

constexpr int kMostCellsWithoutScrolling = 4;
constexpr float kListYScrolling = -92;
constexpr float kListYStill = -105;
constexpr float kCellPopGap = 0.5f;
constexpr float kFade = 0.6f;

// Grows past full size in 0.35 seconds and settles in 0.2, so a pop lasts 0.55 seconds.
void Pop(Ref<Node> cell) {
    Tween::Sequence()
        .Append(Tween::Scale(cell, {1.15f, 1.15f}, 0.35f))
        .Append(Tween::Scale(cell, {1, 1}, 0.2f))
        .SetRealTime()
        .SetTarget(cell);
}

}  // namespace

void UIUnlockNewRest::Start() {
    Base::Start();
    btnOk->onClick.Add(this, &UIUnlockNewRest::OnClickBtnOk);
}

void UIUnlockNewRest::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarCustom(true, true, false, true, true, false, true, -1, true);
}

void UIUnlockNewRest::Init(int id, const GameRewards& reward, Action onOk, Action /*onClaimed*/) {
    restId = id;
    currentReward = reward;
    okCallBack = std::move(onOk);
    I18nExtension::SetTextI18n(txtContent, "unlock_rest_popup_content", {{"REST_NAME", Map::GetNameRestI18(restId)}});

    // Four rewards stay still and five scroll; the list's vertical position changes with the
    // choice.
    const bool scrolls = Count(currentReward.config) > kMostCellsWithoutScrolling;
    scrollRect->horizontal = scrolls;
    scrollRect->SetEnabled(scrolls);
    scrollRect->node().SetAnchoredPosition(
        {scrollRect->node().AnchoredPosition().x, scrolls ? kListYScrolling : kListYStill});
    for (int index = 0; index < Count(currentReward.config); ++index) AddRewardCell(currentReward.config[index], index);
    scrollRect->SetHorizontalPosition(0);
    // A short row stands in the middle of the list.
    Layout::Rebuild(scrollRect->node());
    // Sizes are read after the rebuild so that they include the new cells. A viewport of 800 with
    // a row of 500 leaves 300 spare and puts the row at x = 150.
    const float spare = scrollRect->Viewport().Size().x - rewardRoot->Size().x;
    if (!scrolls && spare > 0) rewardRoot->SetAnchoredPosition({spare / 2, rewardRoot->AnchoredPosition().y});
    LoadPicture();
}

void UIUnlockNewRest::AddRewardCell(const GameRewardItem& item, int index) {
    const Ref<RewardItem> cell = Instantiate(rewardItemTemplate, rewardRoot);
    UIUtils::Reset(cell->node());
    cell->SetActive(true);
    cell->Init(item);
    const Ref<Node> body = cell->rootObj ? cell->rootObj : cell->node();
    body->SetActive(true);
    listRewardItem.push_back(cell);
    // The cell takes its place in the row at once, while its body stays at zero scale until its
    // turn: index 0 pops without delay, index 3 after 1.5 seconds.
    body->SetLocalScale(0);
    Layout::Rebuild(cell->node());
    UIUtils::DelayCall(static_cast<float>(index) * kCellPopGap, [body] {
        if (!body) return;
        body->SetLocalScale(1);
        body->SetActive(true);
        Pop(body);
    });
}

// The built-in building stands in until a picture from the table's address arrives.
void UIUnlockNewRest::LoadPicture() {
    imgRest->SetActive(false);
    const Sprite building = Sprite::Find(Format("map/{}/building", restId));
    if (imgBuilding) {
        imgBuilding->sprite = building;
        imgBuilding->SetActive(static_cast<bool>(building));
    }
    const ItemMapConfigure* row = Map::GetDataRest(restId);
    if (!row || row->link_down_icon_unlock.empty()) return;
    // The callback holds the two images, not the window, because the picture may arrive after the
    // window has gone. Without a picture the building stays.
    DownloadUtils(APIHandler::Instance())
        .LoadRestaurantResouces(row->link_down_icon_unlock, [view = imgRest, stand = imgBuilding](Sprite picture) {
            if (!view || !picture) return;
            view->sprite = picture;
            view->SetActive(true);
            if (stand) stand->SetActive(false);
        });
}

void UIUnlockNewRest::OnClickBtnOk() {
    // A second tap during the fade or flight must not pay again.
    if (std::exchange(isClaimed, true)) return;
    // Stored with its mark at the tap, so that leaving during the flight neither loses it nor pays it twice.
    if (okCallBack) okCallBack();
    GameUtils::SaveListGameRewardItem(
        Filter(currentReward.config, [](const GameRewardItem& item) { return item.quantity > 0; }), false,
        {{"change_type", "REWARD_UNLOCK_NEW_REST"}, {"detail", std::to_string(restId)}});
    // With nothing to fly there is nothing to wait for.
    if (!currentReward.HasReward()) return OnClickBtnClose();
    // The take-off cells appear only after the panel has faded, and the window may be gone by
    // then, hence the test.
    Tween::FadeGroup(root->GetComponent<CanvasGroup>(), 0, kFade).SetRealTime().SetTarget(this).OnComplete(Bind([this] {
        if (!IsAlive()) return;
        root->SetActive(false);
        ShowTakeOffCells();
    }));
}

void UIUnlockNewRest::ShowTakeOffCells() {
    for (const GameRewardItem& item : currentReward.config) {
        const Ref<RewardItem> cell = Instantiate(rewardItemForFly, itemLayout);
        UIUtils::Reset(cell->node());
        cell->SetActive(true);
        cell->node().SetLocalScale(1);
        cell->Init(item);
        listRewardItemForFly.push_back(cell);
        const Ref<CanvasGroup> fade = cell->node().GetOrAddComponent<CanvasGroup>();
        // Made transparent before itemRoot is shown, so no cell flashes at full strength.
        fade->alpha = 0;
        Tween::FadeGroup(fade, 1, kFade).SetRealTime();
        Pop(cell->node());
    }
    itemRoot->SetActive(true);
    if (titleAnim) titleAnim->Play("Open");
    // One second covers both the 0.6 second fade and the 0.55 second pop.
    UIUtils::DelayCall(1, Bind([this] { PlayAnimFlyAllItem(); })).SetTarget(this);
}

void UIUnlockNewRest::PlayAnimFlyAllItem() {
    // Hidden but not destroyed: FlyAll still reads position, scale, text and icon from these
    // cells.
    itemRoot->SetActive(false);
    if (titleAnim) titleAnim->Play("Close");
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
    // Asks whether a take-off cell passes a given type test, so a reward of gems and coins brings
    // up those two counters without hearts and boosts.
    const auto holds = [this](bool (GameRewardItem::*test)() const) {
        return AnyOf(listRewardItemForFly, [test](const Ref<RewardItem>& cell) { return (cell->Item().*test)(); });
    };
    UITopbarManager::Instance()->ShowTopBarCustom(holds(&GameRewardItem::IsGem), holds(&GameRewardItem::IsCoin),
                                                  holds(&GameRewardItem::IsHeart), holds(&GameRewardItem::IsBoost),
                                                  true, false, false, -1, false);
    StartRoutine(FlyAll());
}

// One copy a frame, from each take-off cell to its counter on the top bar. The last to land finishes the window.
Routine UIUnlockNewRest::FlyAll() {
    for (int index = 0; index < Count(listRewardItemForFly); ++index) {
        const Ref<RewardItem> cell = listRewardItemForFly[index];
        const Ref<RewardItem> copy = Instantiate(flyItemReward, node());
        copy->node().SetLocalScale(0);
        UIUtils::Reset(copy->node());
        // Scale and position are taken from the take-off cell after Reset, so the copy starts at
        // that cell's place.
        copy->node().SetLocalScale(cell->node().LocalScale());
        copy->txtRewards->SetActive(false);
        copy->node().SetPosition(cell->node().Position());
        const GameRewardItem& item = cell->Item();
        copy->SetDataItem(item, REWARD_TYPE::NONE, item.quantity, cell->txtRewards->GetText());
        copy->SetImage(cell->imgIcon->sprite, 1);
        copy->SetupLayer();
        copy->LoadIcon(item);
        const auto route = Qavi::Tools::RouteSetup::From(cell->node().Position(), cell->node().WorldScale().x,
                                                         EffectManager::GetFlyEndPos(item.type), item.type);
        // Only the copy launched last carries the callback that leads to closing, so the list
        // needs at least one cell.
        const bool isLast = index + 1 == Count(listRewardItemForFly);
        copy->PlayFlyToTopBar(*route, isLast ? Bind([this] { OnAllLanded(); }) : Action(), true);
        co_await WaitSeconds(0);
    }
}

void UIUnlockNewRest::OnAllLanded() {
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
    // A further second passes before closing, and the window may have gone meanwhile.
    UIUtils::DelayCall(1, Bind([this] {
                           if (IsAlive()) OnClickBtnClose();
                       }));
}

void UIUnlockNewRest::OnClickBtnClose() {
    // Several routes end here, among them a tap with nothing to fly and the delay after landing.
    // The mark lets the top bar update and the base close run once.
    if (std::exchange(closed_, true)) return;
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
}
