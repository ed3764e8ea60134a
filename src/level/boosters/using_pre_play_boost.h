#pragma once

#include "data/currency/boost_type.h"
#include "engine/engine.h"
#include "ui/i18n/i18n_params.h"

class LevelGoalController;
class MsgIndicatorController;
class PauseController;
enum class DATA_CURRENCY;

// One booster's toggle in the windows around a level: locked, counted or unlimited, chosen or not, perhaps recommended.
// The template "Prefabs/UI/Common/Boosters/PrePlayBoosts" is the row of all five.
class UsingPrePlayBoost : public Component {
    COMPONENT(UsingPrePlayBoost, Component);

    // --- The faces ---
    void Init();
    void OnLock();
    void OnUnLock();
    void UpdateUi();
    void UpdateQuantity();
    void SetActiveNormalUi();
    void SetActiveUnlimitUi();
    void OnSetDataBoost();

    // --- The choice ---
    // Without stock it offers the purchase, unless a tutorial presses.
    void OnClickBtnUse(bool useByTutorial = false);
    void OnUseOrUnUse();
    void OnSetEventBoost(bool isUnlimit);
    void OnClickButtonBuy();
    bool HasUnlimit() const;
    bool IsUsingBoost() const { return isUseBoost || isUseBoostUnlimit; }
    bool IsUsingBoostBefore() const;

    // --- The recommendation (using_pre_play_boost_hints.cpp) ---
    void HightLight();
    void DisableHightLight();
    void UpdateHandAnim(bool active);
    void ShowRecommendBG(int index, bool playFadeAnim);
    void CheckShowIconInLevelGoal();
    void CheckShowIconInPause();

    // --- Bubbles and effects (the same file) ---
    void OnClickBtnLock();
    void CreateMsgIndicator(const std::string& term, const I18nParams& params, Action onClick = {}, Action onHide = {});
    void HideAllInfo();
    void PlayEffectClaimBoostOffer(Action onDone);

    // --- For tutorials ---
    void ForceHideBuyButton() { btnBuy->SetActive(false); }
    void SetButtonUseClick(bool canClick) { buttonUse->SetEnabled(canClick); }
    void ShowUsedBoostObj() { usedBoostObj->SetActive(true); }
    void HideUsedBoostObj() { usedBoostObj->SetActive(false); }
    void SetNumberByTutorial(int number) { txtNumBoost->SetText(Strings::ToString(number)); }

    BOOST_TYPE _boostType = BOOST_TYPE::MONEY_MAKER;
    bool IS_PAUSE_POPUP = false;
    Ref<Image> iconBoost, imgLock, imgLight, imgBgButton, imgBgButtonUse, imgRecomend;
    Ref<Node> spineBoost, iconChecked, unlimitRoot, usedBoostObj, handAnimation, hightLight, ribbonObject;
    Ref<Text> txtUnlimit, txtRibbon, txtNumBoost;
    Ref<Button> buttonUse, btnBuy, btnLock;
    // This booster's information bubble, and those of the others.
    Ref<Node> currentInfor, infor1, infor2, infor3, infor4;

    bool isUseBoost = false;
    bool isUseBoostUnlimit = false;
    bool isUnLock = false;
    bool isUnLockByLevel = false;
    bool hasUnlimit = false;
    bool autoChoosed = false;
    int numBoost = 0;
    Ref<MsgIndicatorController> msgIndicatorCtrl;

    // Set by the window that recommends it.
    bool isRecommend = false;
    int indexRecomend = 0;
    Ref<LevelGoalController> levelGoalController;
    Ref<PauseController> pauseController;

protected:
    void Awake() override;
    void OnEnable() override { Init(); }
    void OnDisable() override;

private:
    void RefreshLock();
    void OnUnlimitBoostChange();
    void OnChangeNumberBoost(DATA_CURRENCY currency, int delta);
    void RefreshUnlimitTime();
    void OnUnlimitEnded();
    bool IsOwned() const;
    void ShowChoice();
    void AnswerPress();
    void ReorderRibbons(const std::vector<Ref<UsingPrePlayBoost>>& recommended, int& numberShown);

    Ref<Skeleton> skeletonGraphic;
    RoutineHandle unlimitRefresh;
};
