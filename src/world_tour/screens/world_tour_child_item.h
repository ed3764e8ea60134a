#pragma once

#include "engine/engine.h"
#include "world_tour/tour/world_tour_data.h"

class WorldTourLevelItem;

// One restaurant of the tour window: locked, with the stars and keys that it still needs, or open, with its picture
// and its three tour levels.
class WorldTourChildItem : public Component {
    COMPONENT(WorldTourChildItem, Component);

    void Init(const WorldTourResData& record);
    void OnLock();
    void OnUnLock();
    void LoadAvatarRest();
    void OnClickBtnChoose();
    void OnClickBtnChooseUnLock();
    void UpdateAllLevelButtons();
    bool IsUnlockedLook() const;

    Ref<Node> tutRoot;
    Ref<Button> btnChoose, btnChooseUnLock;
    Ref<Node> lockRoot, unlockRoot;
    Ref<Image> imgCup;
    Sprite cupDis, cupEnable;
    Ref<Image> imgRest, imgRestLock;
    Sprite iconRestDefault;
    Ref<Text> txtRest, txtRequireStar, txtKey;
    std::vector<Ref<WorldTourLevelItem>> levelItems;

    std::optional<WorldTourResData> data;
    int totalKeys = 0;
    int goalKeys = 0;

protected:
    void Start() override;
};

// Holds the restaurant entries of one row of the tour window, for templates that group them.
class WorldTourItem : public Component {
    COMPONENT(WorldTourItem, Component);

    std::vector<Ref<WorldTourChildItem>> childItems;
};

// One tour level's button, with a star for each tier won.
class WorldTourLevelItem : public Component {
    COMPONENT(WorldTourLevelItem, Component);

    void Init(Action action, int levelNumber, Ref<WorldTourChildItem> owner);
    void OnLock();
    void OnUnLock();
    void SetChooseBG();
    void SetNormalBG();
    void UpdateLevelButtonBG();
    void OnClickBtnLevel();
    static void OpenNaviAndDownload(int restId);
    bool IsLocked() const { return locked; }

    Ref<Button> btnLevel;
    Ref<Node> lvlOpenRoot, lvlLockRoot, lvlChooseBG, flareEffect, lvlNormalBG;
    Ref<Text> txtLevelLock, txtLevel, txtLevel2;
    std::vector<Ref<Node>> stars;
    Action levelClickAction;
    Ref<WorldTourChildItem> controller;
    int worldTourLvl = 1;
    int currentLvl = 1;
    int currentTier = 1;

protected:
    void Start() override;

private:
    void StartPreparation(int restId);

    bool locked = false;
};

// One of the three tier marks of the tour's level goal window.
class ItemStarLevelWorldTour : public Component {
    COMPONENT(ItemStarLevelWorldTour, Component);

    void SetUI(int restId, int level, int playedTier);

    Sprite sprStarDone, sprStarCurrent, sprStarLock, sprKhungDone, sprKhungCurrent, sprKhungLock;
    Ref<Image> iconStar, iconKhung;
    Ref<Node> iconlock, iconkey;
    Ref<Text> txtTier, txtTierGoal;
    int tier = 1;
};
