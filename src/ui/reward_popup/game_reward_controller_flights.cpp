/*
 * Runs both halves of the reward popup's motion: rewards fly out of the box onto their cells, and
 * later from the cells toward the top bar. Each flight uses a temporary RewardItem cloned for one
 * cell, while the cells in listRewardItems stay where they are. The last flier of a batch carries
 * the callback that moves the popup on, ScaleButtonClaim in the first half and OnRewardsLanded in
 * the second, so an empty batch has to make that call itself.
 */
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"

using namespace Qavi::Tools;

namespace {

bool FliesToTopBar(const Ref<RewardItem>& cell) {
    using enum REWARD_TYPE;
    return !Contains(std::array{RESTAURANT, DECORATE, UPGRADE_FULL_ITEM}, cell->type);
}

void RevealEventCell(Ref<RewardItem> cell) {
    cell->SetImgIconActive(true);
    cell->OnFadeItemImgGlow([cell] {
        // A full upgrade's quantity counts nothing: any number under it would be false.
        if (!cell || cell->type == REWARD_TYPE::UPGRADE_FULL_ITEM) return;
        cell->ShowImgQtyAndText();
        cell->SetAlphaImgRewardBG(1, true);
    });
}

}  // namespace

void GameRewardController::PlayAnimation() {
    StartRoutine(IEPlayAnimation());
    objTitleShowReward->SetActive(true);
    objTitleShowReward->Play("Open");
}

Routine GameRewardController::IEPlayAnimation() {
    if (listRewardItems.empty()) ScaleButtonClaim();
    // The loop holds references into listRewardItems across the waits, so no cell may be added or
    // removed until it ends. Fliers leave delayFlyItemSpawn apart: with 0.2, the third sets off
    // 0.4 seconds after the first.
    for (const Ref<RewardItem>& cell : listRewardItems) {
        const bool isLast = &cell == &listRewardItems.back();
        PlayItemRewardFly(CreateBoxFlier(*cell), cell,
                          isLast ? Action(Bind(&GameRewardController::ScaleButtonClaim)) : Action());
        co_await WaitSeconds(delayFlyItemSpawn);
    }
}

void GameRewardController::PlayAnimationEvent() {
    if (listRewardItems.empty()) ScaleButtonClaim();
    for (const Ref<RewardItem>& cell : listRewardItems) {
        const bool isLast = &cell == &listRewardItems.back();
        const Ref<RewardItem> flier = CreateBoxFlier(*cell);
        // The glow may load after the flier is gone, so it is checked before use. Until then the
        // flier shows the cell's sprite.
        flier->LoadItemImgGlow([flier](Sprite glow) {
            if (flier) flier->SetImage(glow, 1);
        });
        PlayItemRewardFly(flier, cell, Bind([this, cell, isLast] {
                              if (isLast) ScaleButtonClaim();
                              RevealEventCell(cell);
                          }));
    }
}

Ref<RewardItem> GameRewardController::CreateFlier(Ref<RewardItem> original, const RewardItem& cell) {
    const Ref<RewardItem> flier = Instantiate(original, node());
    UIUtils::Reset(flier->node());
    flier->SetupLayer();
    flier->SetDataItem(cell.Item(), REWARD_TYPE::NONE, cell.quantity, cell.txtRewards->GetText(), cell.imgIcon->sprite);
    // SetDataItem has just started a fade-in from alpha 0; this call kills it, so the flier is
    // opaque from the start.
    flier->SetImage(cell.imgIcon->sprite, 1);
    return flier;
}

Ref<RewardItem> GameRewardController::CreateBoxFlier(const RewardItem& cell) {
    const Ref<RewardItem> flier = CreateFlier(flyItemReward2, cell);
    flier->node().SetLocalScale(0.5f);
    flier->node().SetPosition(flyInitObject->Position());
    return flier;
}

void GameRewardController::PlayItemRewardFly(Ref<RewardItem> flier, Ref<RewardItem> cell, Action onFinish) {
    Tween::Scale(flier->node(), flyScaleItem, flyScaleDuration).SetEase(Ease::OutBack);
    const auto setup = RouteSetup::From(flier->node().Position(), 0, cell->node().Position());
    flier->PlayFlyToItemReward(*setup, [flier, cell, onFinish, scale = flyScaleItem] {
        // The grid binds its cells at scale 0, so this is the moment the cell becomes visible, at
        // the size its flier grows to.
        cell->node().SetLocalScale(scale);
        flier->SetActive(false);
        onFinish();
    });
}

void GameRewardController::PlayFlyAnimation() {
    onPlayAnimationStart();
    groupReward->SetEnabled(false);
    headerObject->SetActive(false);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
    const std::vector<Ref<RewardItem>> cells = Filter(listRewardItems, FliesToTopBar);
    if (cells.empty()) {
        OnRewardsLanded();
    } else {
        StartRoutine(IESpawnItemRewardFlyGoToTopBar(cells));
    }
}

// The list is taken by value because the routine outlives PlayFlyAnimation, whose own vector is
// gone once that method returns.
Routine GameRewardController::IESpawnItemRewardFlyGoToTopBar(std::vector<Ref<RewardItem>> cells) {
    for (const Ref<RewardItem>& cell : cells) {
        const bool isLast = &cell == &cells.back();
        const Ref<RewardItem> flier = CreateFlier(flyItemReward, *cell);
        flier->LoadIcon(cell->Item());
        cell->txtRewards->SetActive(false);
        ItemDOMoveRoutePosition(*flier, *cell,
                                isLast ? Action(Bind(&GameRewardController::OnRewardsLanded)) : Action());
        co_await WaitSeconds(0.01f);
    }
    // The fliers hang under the popup's own node, not under groupReward, so hiding the cells
    // leaves the flights running.
    groupReward->SetActive(false);
}

void GameRewardController::ItemDOMoveRoutePosition(RewardItem& flier, const RewardItem& cell, Action onCompleted) {
    const REWARD_TYPE kind = cell.Item().type;
    flier.node().SetPosition(cell.node().Position());
    // Without a top bar the flight ends where its route does.
    const bool onTopBar = EffectManager::topBarTarget && EffectManager::topBarTarget(kind);
    const Vec2 end = onTopBar ? EffectManager::GetFlyEndPos(kind) : Vec2();
    // The order matters here: the position is read after the flier was moved to the cell, and the
    // scale before the next line overwrites it with the cell's.
    const auto setup = RouteSetup::From(flier.node().Position(), flier.node().LocalScale().x, end, kind);
    flier.node().SetLocalScale(cell.node().LocalScale());
    if (kind == REWARD_TYPE::NODELIVERY) {
        flier.PlayFlyToNodelivery(*setup, onCompleted, true);
    } else {
        flier.PlayFlyToTopBar(*setup, onCompleted, true);
    }
}
