#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class HeartAnimation;
class MsgIndicatorController;
class UICoinFlyAnim;
class UpgradeRecommendBubble;
class UsingPrePlayBoost;
enum class BOOST_TYPE;
namespace Gameplay {
struct GameplayDataRow;
}

// Closes a lost level: shows how far the goal got, pays half the coins, and steers the player towards a booster or an
// upgrade before the next try.
class UIGameLose : public UIPopWindows {
    COMPONENT(UIGameLose, UIPopWindows);

    // The lose screen enabled last; empty once it is destroyed.
    static Ref<UIGameLose> Instance() { return instance_; }

    void OnShow() override;
    void OnHide(Action onHideDone = {}) override;
    // Gives way to the level's goal window, which plays the claim effect of `boost` unless that is BOOST_TYPE_COUNT.
    void RetryLevel(BOOST_TYPE boost, Action onClaimed = {});
    void OnClickBtnUpgrade();

    // Paid help for a player who keeps losing for want of upgrades.
    bool HasUpgradeOffer() const;
    void CheckShowUpgradeOffer();
    void ShowRecommendBubble();

    // The level lost last, until the map has shown its hint.
    static inline int lvGameLose = 0;

    int level = 0;
    int tier = 0;
    int idRes = 0;
    int coinEarned = 0;
    int redDotUpgradeCount = -1;
    bool disableAllInteractions = false;
    bool hasTutorial = false;
    // The unlock notes that the booster toggles have opened.
    std::vector<Ref<MsgIndicatorController>> list_msg;

    Ref<Node> title, normalRoot, hardRoot, superHardRoot;
    Ref<Text> txtLevel, txtHardLevel, txtSuperHardLevel;
    Ref<Node> character;
    Ref<HeartAnimation> heartAnimation;

    Ref<LinearLayout> propertyGroup;
    Ref<Image> imgTypeLevel;
    Ref<Text> txtGoal;
    Ref<Node> groupNoBurn, iconNoBurnDone, iconNoBurnNotDoneYet;
    Ref<Node> groupNoCusLeave, iconNoCusLeaveDone, iconNoCusLeaveNotDoneYet;
    Ref<Node> groupNoTrash, iconNoTrashDone, iconNoTrashNotDoneYet;

    Ref<UsingPrePlayBoost> boostNoBurn, boostDoubCoin, boostTime, boostCombo, boostHappyHand;
    Ref<Node> recomentPan, recomentX2, recomentTime;

    Ref<Node> buttonRoot, btnRootRect;
    Ref<Button> btnRetry, btnCancel, btnUpgrade, btnInforBoost, btnHelp;

    Ref<Text> txtCoinEarn, txtCoinTopBar;
    Ref<Image> imgCoinReward;
    Ref<Node> coinBarRoot, sourceCoinAnim, targetCoinAnim;
    Ref<UICoinFlyAnim> coinFly;
    std::vector<Ref<Image>> rootCoinImages;

    Ref<Node> upgradeRedDotMain, upgradeRedDotIpad, lightAnim, redDot;
    Ref<Text> txtRedDotUpgrade;
    Ref<Node> objTutUpgrade, objBubbleTutUpgrade, objBubbleTutUpgradeIpad;
    Ref<Button> btnTutUpgrade;
    Ref<Text> txtTutUpgrdeIpad;
    Ref<UpgradeRecommendBubble> currentRecommendBubble;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTitle(int hardLvl);
    void RecommendBoost(int isFinish);
    void ShowGoal(const Gameplay::GameplayDataRow& row);
    void ShowConditions(int isFinish);
    void TrackLose() const;
    void CreditCoins();
    void BreakHeart();
    int LoseCount() const;
    void CountLoss();
    void HoldForBoosterOffer();
    void OnSceneUnloaded(const std::string& scene);

    void WireButtons();
    bool TakesInput() const { return !disableAllInteractions && !isLeaving; }
    void Leave(Action action);
    void FlyCoins(Action onLanded);
    void OpenUpgrade();
    void OnClickBtnHelp();

    void UpdateRedDotUpgrade();
    bool HasTutUpgrade() const;
    void ShowTutUpgrade();
    void CheckUpgradeReminder();

    static inline Ref<UIGameLose> instance_;
    static inline const engine::FreshStart::Keep atLaunch{lvGameLose, instance_};
    int coinFrom = 0;
    std::string cachedGoalText;
    bool isLeaving = false;
};
