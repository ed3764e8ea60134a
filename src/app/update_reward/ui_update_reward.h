#pragma once

#include "data/rewards/game_rewards.h"
#include "ui/popups/ui_pop_windows.h"
#include "ui/reward_flight/route_setup.h"

class GameRewardController;
class RewardItem;

// The gift for a new version of the game. It is granted as the window first shows; accepting only plays its box.
class UIUpdateReward : public UIPopWindows {
    COMPONENT(UIUpdateReward, UIPopWindows);

    // The version whose gift was handed out last: in the common store, and on the device.
    static constexpr const char* kSavedVersionKey = "URVer";
    static constexpr const char* kDeviceVersionKey = "update_reward_version";

    void OnShow() override;
    void OnHideAnimation(Action onHideDone = {}) override;
    void AcceptClick();

    Ref<Node> objPopup;
    Ref<RewardItem> itemReward;
    Ref<Button> objButtonPrevios, objButtonNext;
    Ref<Node> objReward;
    std::vector<Ref<Node>> lstEffects;
    Ref<Node> objIconButtonAccept;
    Ref<Text> txtDescription;
    Ref<Node> recttransformReward;
    Ref<Button> btnAccept;
    Ref<Image> iconUpdate;
    float speedRouteFly = 1;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Fill(const std::string& version);
    void ShowPicture(const std::string& linkIcon);
    void Page(float direction);
    void HandOutGift(const std::string& version);
    void PrepareGiftBox(const Json& analyticDatas);
    void RestoreTopBar();

    std::vector<GameRewardItem> lstRewards;
    Ref<GameRewardController> component;
    std::shared_ptr<Qavi::Tools::RouteSetup> boxFlight;
    bool initedItem = false;
    bool holdsTopBar = false;
    bool accepted = false;
};
