/*
 * Declares the tour's version of GoalWindow, overriding its button setup, refresh and booster
 * hand-over. Play runs in two stages, OnClickBtnPlay and then LeaveMap, with isReadBundleSound
 * blocking a second start in between.
 */
#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "level/goal/goal_window.h"

class ItemStarLevelWorldTour;
enum class BOOST_TYPE;

// The window before a tour level: its goal, the tier played, the recommended booster and the toggles, and Play.
// The level button fills WorldTourManager's choice and then calls SetData.
class UILevelGoalWorldTour : public GoalWindow {
    COMPONENT(UILevelGoalWorldTour, GoalWindow);

    static Ref<UILevelGoalWorldTour> Instance() { return instance; }

    // Reads restaurant, level and tier from WorldTourManager and only the goal from the row, so
    // both must describe the same level.
    void SetData(const Gameplay::GameplayDataRow& row);
    void InitBtnEvents() override;
    void UpdateUI() override;
    void UpdateUpgradeRedPoint();
    void OnClickButtonUpgrade();
    void OnClickButtonInfoBoost();
    void HideRecomentBooster();
    void OnClickBtnPlay();
    void CheckUsingBoost() override;

    Ref<Text> txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer;
    Ref<Image> imgCoin, imgRushHour, imgNoTrash, imgNoCusLeave, imgNoBurnt, imgLike, imgDish, imgCustomer;
    Ref<Node> goalRect, conditionRect;
    Ref<Text> txtNameRestaurant;
    std::vector<Ref<ItemStarLevelWorldTour>> itemStarLevels;
    Ref<Image> imgStarProgress;
    // Copy of the current tier taken by SetData; it drives the star markers and the progress bar.
    int tier = 1;
    Ref<Node> recomentPan, recomentX2, recomentTime;
    Ref<Button> btnPlay, btnUpgrade, btnNoteBoost;
    Ref<Node> redUpgradeNote, lightUpgradeAnim;
    // True from a press on Play until the load fails or the window is enabled again.
    bool isReadBundleSound = false;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowRecommended(int isFinish);
    // True when the booster was highlighted, which ends the search in ShowRecommended.
    bool Recommend(BOOST_TYPE type);
    void LeaveMap();
    void TrackPlayClick() const;

    static inline Ref<UILevelGoalWorldTour> instance;
    // Has to follow instance, which its initialiser names.
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
