#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "level/goal/goal_window.h"

class DataRestaurant;
class ItemStarLevel;
class UIKRLeaderBoardLite;
enum class BOOST_TYPE;

namespace Gameplay {
struct MenuDataRow;
}

// The window between choosing a level and playing it: its goal, its stars, the boosters and Play.
// The opener calls SetData.
class LevelGoalController : public GoalWindow {
    COMPONENT(LevelGoalController, GoalWindow);

    static constexpr int kNoReplay = -1;

    static Ref<LevelGoalController> Instance();

    // --- Content and buttons ---
    // Without a menu row, the level's own row must give the number of customers.
    void SetData(const Gameplay::GameplayDataRow& row, int levelIdx, int levelTier, int replayLevel,
                 const Gameplay::MenuDataRow* menuRow);
    // Play then restarts the level in place, and closing the window runs `onClose`.
    void SetOpenByGameLose(Action onClose);
    void UpdateUpgradeRedPoint();
    void HideUpgradeAnim() { redUpgradeNote->SetActive(false); }
    void UpdateKREventUi();
    void OnClickButtonUpgrade(Callback<Ref<UIPopWindows>> onLoaded = {});
    void OnClickButtonInfoBoost();
    void OnClickBtnGoldenBox();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void InitBtnEvents() override;
    void UpdateUI() override;
    void OnShow() override;

    // --- Boosters (level_goal_controller_boosters.cpp) ---
    void ReCheckRecomentBoost();
    // Does nothing for BOOST_TYPE_COUNT.
    void PlayClaimEffectBoostOffer(BOOST_TYPE boostType, Action claimBoostOfferCb);

    // --- Play (level_goal_controller_play.cpp) ---
    void OnClickBtnPlay();
    void OnClickRetryGameLose();
    void CheckUsingBoost() override;

    // The customers of the last level shown that counts them, for the goal banner.
    static inline int numCusCout = 0;

    Gameplay::GameplayDataRow gamePlayDataRow;
    // The map's restaurant when the level was chosen, which a page still gliding may change while the window is
    // open: its stars, upgrades, reports and Play all follow this one.
    int restaurant = 1;
    int levelId = 0;
    int tier = 0;
    int levelReplay = kNoReplay;
    int currentIsFinish = 0;
    DataRestaurant* dataRes = nullptr;
    // Play was pressed.
    bool isReadBundleSound = false;
    Action closeCallBack;

    int numberRecomend = 0;
    int numberRecomendShow = 0;
    std::vector<Ref<UsingPrePlayBoost>> lstBoostControll;
    // The ribbons' backgrounds, in the order of recommendation.
    std::vector<Sprite> lstSprRecomend;
    Material effectRecommend = Material::Normal;
    Ref<Node> recomentPan, recomentX2, recomentTime, recommendCombo;

    Ref<Button> btnPlay, btnUpgrade, btnNoteBoost, btnGoldenBox;
    Ref<Node> rectButton, redUpgradeNote, lightUpgradeAnim, objGoldenBox, objBoxX2;
    Ref<Text> txtRedDotUpgrade;

    Ref<Node> normalRoot, hardRoot, superHardRoot;
    Ref<Text> txtNameRestaurant, txtHardLvl, txtSuperHardLvl;
    Ref<Node> groupStar, IconStarReplay;
    std::vector<Ref<ItemStarLevel>> itemStarLevels;
    Ref<Image> imgStarProgress;

    Ref<Node> goalRect, conditionRect, groupCondition, customerTypeRoot, timerTypeRoot;
    Ref<Image> imgCoin, imgRushHour, imgLike, imgDish, imgCustomer, imgNoBurnt, imgNoTrash, imgNoCusLeave;
    Ref<Text> txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer, txtCustomerCount, txtTimerCount;

    // The looks of the three difficulties, and what wears them.
    Color colorNormal, colorHard, colorSup;
    Sprite sprNoteNormal, sprNoteHard, sprNoteSup;
    Sprite sprBgBoostNormal, sprBgBoostHar, sprBgBoostSup;
    Sprite sprStarNormal, sprStarHard, sprStarSup;
    Sprite sprBgProgressNormal, sprBgProgressHar, sprBgProgressSup;
    Ref<Image> imgNote, imgStarRePlay, imgbgProgress;
    Ref<Text> txtChooseBoost;

    // The window makes room for the rivals' board.
    Ref<UIKRLeaderBoardLite> uiKRLeaderBoardLite;
    Ref<Node> panelRootRect, panelRight;
    float panelPosX = 0;
    float panelPosXKR = 140;
    float panelPosXIPADKR = 125;
    float panelScaleKR = 0.9f;
    bool unlockLeaderBoard = false;
    float panelRightPosX = 125;
    float panelRightNoLeaderBoard = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowGoal();
    void ShowLength(const Gameplay::MenuDataRow* menuRow);
    void ShowDifficulty();
    void ShowTitle();
    void ShowStars();
    void CheckGoldenBox();
    void AfterClose();
    // The level and tier whose upgrades count.
    std::pair<int, int> UpgradeLevel() const;

    void HideRecommendation();
    void RecommendFromTable();
    bool Recommend(BOOST_TYPE type);
    std::pair<Ref<UsingPrePlayBoost>, Ref<Node>> ToggleAndRibbon(BOOST_TYPE type) const;
    void CheckBoosterTutorials();
    static bool IsTutorialDue(BOOST_TYPE type, const char* key, bool goalSuits,
                              const std::function<bool()>& selectTutorial);

    void Retry();
    void PlayFromMap();
    void LeaveMap();
    void TrackAllEvent() const;
    void TrackingLevelGoal() const;
    void TrackRest1OrRest2LevelOpen() const;
    void TrackAllEventFromRetry() const;
    Json BoosterReport() const;

    static inline Ref<LevelGoalController> instance;
    static inline const engine::FreshStart::Keep atLaunch{numCusCout, instance};
    Tween tAutoHideGolden;
};
