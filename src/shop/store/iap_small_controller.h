#pragma once

#include "shop/store/iap_item.h"
#include "ui/popups/ui_pop_windows.h"

class IAPSmallController;
struct IAPSmallConfig;

// A gem row of the quick gem popup, which may sell the pack's extras with it.
class IAPSmallItem : public IAPItem {
    COMPONENT(IAPSmallItem, IAPItem);

    void InitReward(bool needMergeReward);
    void SetActiveInfiniteIcon();
    void InitParent(Ref<IAPSmallController> parent) { controller = parent; }
    void OnClickBuyBtn() override;
    void OnClickBtnMore() override;

    Ref<IAPSmallController> controller;
    std::vector<GameRewardItem> listCurrentRewardItem;
};

// Two gem packs sized to what the player lacks, and a row that leads to every bundle.
class IAPSmallController : public UIPopWindows {
    COMPONENT(IAPSmallController, UIPopWindows);

    // The ids of the two gem rows to show, and whether their extras come with them; -1 when no rule matches.
    struct Choice {
        int showPack1 = -1;
        int showPack2 = -1;
        bool merge = false;
    };
    static Choice ChoosePacks(int gemNeed, const std::vector<IAPSmallConfig>& rules,
                              const std::vector<IAPItemCfg>& packs);

    using UIPopWindows::Init;
    void Init(int gemNeed, int mapId);
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override { OnClickBtnClose(); }

    Ref<Node> itemRoot;
    Ref<Node> iapItem;
    float time_delay_show_item = 0.025f;

private:
    bool pushedTopBar = false;
    bool closing = false;
};
