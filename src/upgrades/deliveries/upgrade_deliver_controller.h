#pragma once

#include "data/config/upgrade_data.h"
#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

namespace Vostrel {
class AtlasHub;
}

// Hands over the upgrades that have arrived, one box at a time. The claim is stored as the box opens, so a player who
// leaves before OK keeps it. A tap outside does not close it.
class UpgradeDeliverController : public UIPopWindows {
    COMPONENT(UpgradeDeliverController, UIPopWindows);

    // `items` holds at least one row: those of UpgradeManager::GetListUnClaimItems for the restaurant.
    void Init(int restId, const std::vector<UpgradeData>& items, std::shared_ptr<Vostrel::AtlasHub> atlas);
    using Base::Init;
    // Every opener but the map's chain calls it just before opening.
    static void SetIsShowing() { isShowing = true; }

    void InitItem(const UpgradeData& row);
    void ResetAnim();
    void PlayAnim(Action onEnd);
    void OnClickBtnOpen();
    void ShowLightAnim();
    void OnClickBtnOk();
    void OnClickBtnOutSide() override {}
    void InitBtnEvents() override;
    void CheckShowTutDelivery1();
    void CheckShowTutDelivery2();
    void HideAllTut();

    // One is showing, or on its way.
    static inline bool isShowing = false;
    static inline const engine::FreshStart::Keep atLaunch{isShowing};

    int mapId = 1;
    std::shared_ptr<Vostrel::AtlasHub> atlas;
    std::vector<UpgradeData> listDeliveredData;
    std::optional<UpgradeData> currentData;

    Ref<Button> btnOpen;
    Ref<Button> btnOk;
    Ref<Image> imgItem;
    Ref<Text> txtMsg;
    Ref<Skeleton> skeleton;
    Ref<Node> lightSkeleton;
    Ref<Node> tut1;
    Ref<Node> tut2;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Raises the upgrade event as the dialog hides, once for each OK.
    void OnHideRaise();
    void Reveal();
    std::optional<UpgradeData> TakeNext();
    void AfterLastClaim(int itemId);
};
