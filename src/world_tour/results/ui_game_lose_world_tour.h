/*
 * Declares the popup for a lost tour level, which outside code reaches through one static
 * Instance(). The value isFinish runs through its interface: the condition display, the booster
 * recommendation, the score and the loss tracking each take it as an argument. The level itself is
 * kept as three numbers: level, idRes and tier.
 */
#pragma once

#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

class UsingPrePlayBoost;
class MsgIndicatorController;
// Declared without its enumerators, which is enough to pass the type by value in RecommendBoost
// and spares this header an include.
enum class BOOST_TYPE;

// The lose screen of a tour level: the goal and the conditions with the one that failed, the booster toggles for a
// retry with one recommended, and retry or leave.
class UIGameLoseWorldTour : public UIPopWindows {
    COMPONENT(UIGameLoseWorldTour, UIPopWindows);

    // The field behind this is private, so callers can read the reference but not replace it.
    static Ref<UIGameLoseWorldTour> Instance() { return instance; }

    void OnClickButtonReplay();
    void OnClickCancel();
    void OnClickButtonInforBoost();
    void OnClickButtonBooster();
    void InitUIData();
    void ShowRecomentBooster(int isFinish);
    bool RecommendBoost(BOOST_TYPE type);
    bool RecomentDoubleCoin();
    bool RecomentTeflon();
    bool RecomentFlashFry();
    void HideRecomentBooster();
    void CheckShowRecomentBoost(int isFinish);
    void ShowCondition(int isFinish);

    Ref<Text> txtLevel, txtGoal;
    Ref<Image> imgTypeLevel;
    Ref<Button> btnRetry, btnCancel, btnInforBoost;
    Ref<UsingPrePlayBoost> boostNoBurn, boostDoubCoin, boostTime, boostCombo, boostHappyHand;
    Ref<Node> recomentPan, recomentX2, recomentTime;
    Ref<Node> bubbleRecoment;
    Ref<Text> txtRecoment;
    Ref<Image> imgBoostRecoment;
    Ref<Node> character;
    Ref<Row> gridLayoutGroup;
    Ref<Node> iconBurn, iconCusLeave, iconTrash;
    Ref<Image> iconDoneBurn, iconDoneCus, iconDoneTrash, iconDoneGoal;
    Sprite iconDone, iconError;
    int level = 1, idRes = 1, tier = 1;
    std::vector<Ref<MsgIndicatorController>> list_msg;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillContent();
    int Score(int isFinish) const;
    void TrackLose(int isFinish, int winScore, int point) const;
    void Retry();

    static inline Ref<UIGameLoseWorldTour> instance;
    // Has to stay below instance, because its initialiser names that field.
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
