#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton.h"
#include "ui/reward_boxes/box_types.h"

class CollectKey;
class LevelItem;
class UINavigation;

// The path of a restaurant's levels on the map, with its key box and the button that plays the recommended level.
class UISelectLevel : public Singleton<UISelectLevel> {
    COMPONENT(UISelectLevel, Singleton<UISelectLevel>);

    static constexpr int NumLevelPerRow = 3;

    // --- The path ---

    void OnMapChange(int restId);
    void ResetLevel();
    void SetNewBgLevel();
    // The level that stays highlighted after a game, or -1 for the recommended one.
    int LevelGameLoseOrBackMap() const;
    void CheckShowBtnNextBack();
    void CheckSyncData();

    // A level has a button only while its row is in view.
    void ScrollToLevel(int level);
    void ScrollToLevelRecoment();
    void ScrollToIndexAndOpenGoal(int level);
    Ref<LevelItem> GetLevelItemByLevelIndex(int level) const;
    Ref<Node> GetItemWithLevel(int level);
    Ref<LevelItem> GetLastLevelPlayItem() const;

    // --- The buttons ---

    void OnClickBtnNextLevel();
    void OnClickBtnNavigation();
    void UpdateEasyButtonLevel();
    void SetTextBtnNextLvPre();
    void ShowAnimHandBtnNextLv();
    void HideAnimHandBtnNextLv();

    // --- Keys and the last chest ---

    void CheckShowAnimGiftBox(bool autoShowGiftBox, Action onDontShowGift = {}, Callback<int> onShowComingSoon = {});
    // True when it began the claim.
    bool CheckClaimLastStage(Action showCommingSoon = {});
    // The same claim by a tap on the key box, which skips the chest's opening and the key's flight.
    void ClaimFromKeyBox(Vec2 from);
    void OnClickBtnUnlock();
    void RunFxOpenLevel();
    void RunEffectAddKey();
    void UpdateRequireKey();

    // The list's scroll handler of each map canvas: the top shadow shows once the list has moved that far.
    void ActionScrollViewLvNormal() { ShowShadowsPast(1); }
    void ActionScrollViewLvIphoneX() { ShowShadowsPast(5); }
    void ActionScrollViewLvIpad() { ShowShadowsPast(20); }

    void SetRewardLastStage() { rewardLastStage = true; }
    float ScaleRouteFly() const { return scaleRouteFly; }
    float SpeedRouteFly() const { return speedRouteFly; }
    void SetScaleRouteFly(float scale) { scaleRouteFly = scale; }
    void SetChestType(ChestType type) { chestType = type; }

    int idCurrentRest = 0;
    int idNextRest = 0;
    int idPreviousRest = 0;
    // The levels that are open, and those that are drawn.
    int NumLevelShow = 0;
    int NumLevelShowNew = 0;
    int MaxLevel = 0;
    // The level that the player tapped on this visit, or 0.
    int LevelChoose = 0;
    int totalStar = 0;
    int totalStarEarn = 0;
    bool enableReplayLevel = true;
    // The last chest was claimed on this visit.
    bool rewardLastStage = false;
    // How the map flies the key box's chest.
    ChestType chestType = ChestType::Normal;
    float scaleRouteFly = 0.5f;
    float speedRouteFly = 1.5f;
    // The height of the list in view, and of all its rows.
    float valueViewLv = 0;
    float heightContentLv = 0;
    // Which of the handlers above the canvas wants: "Normal", "IphoneX" or "Ipad".
    std::string scrollViewLv = "Normal";

    // A level that the player chose over the recommended one; it outlives the screen.
    static inline int levelPlaying = 0;
    static inline int idResPlaying = 1;
    static inline bool isMapChangeLevleRecoment = false;
    // Shows one key too few until the won key has landed.
    static inline Ref<LevelItem> currentFakeKeyLevelItem;
    static inline const engine::FreshStart::Keep atLaunch{levelPlaying, idResPlaying, isMapChangeLevleRecoment,
                                                          currentFakeKeyLevelItem};

    Ref<Node> Panel, groupBtnUnlock, redDotNavi, animHandNextBnt, groupbtnNextLv, shawScrollLvTop, shawScrollLvBot;
    Ref<Node> worlPosLevelGifBox, worlPosLevelGifBoxLeaft, worlPosLevelGifBoxRight;
    Ref<Text> txtNameRestaurant, txtNextLevel;
    Ref<Button> btnNextLevel, btnNavigation, btnUnlock;
    Ref<RecycledList> scrollLevel;
    Ref<Node> rectContentLv;
    Ref<LevelItem> itemLevelKey;
    Ref<CollectKey> keyTemplate;
    Sprite spriteNextButton, spriteNextButtonText, sprStarNormal, sprStarSilver;

protected:
    void Start() override;

private:
    void ReadRestaurant();
    void ReadTotals();
    void SetUpSelectLevel();
    void LayOutPath();
    int RowCount() const;
    void BuildRow(int index);
    void UpdateShadows();
    void ShowShadowsPast(float nearStart);
    void CheckShadowBottom();
    void CheckShowBtnNextLevel();
    void ShowPlainNextButton();
    void PlayLevelReplay();

    bool IsLastChestDue() const;
    // Who claims the last chest decides what it does to the next restaurant.
    enum class LastChestClaim { Map, KeyBox, UnlockButton };
    void PayLastChest(Vec2 from, LastChestClaim claim, Action onClaimed, bool showChest = true);
    void LeadToNextRestaurant(bool withKeyFlight);
    void FlyKey(Ref<CollectKey> key, bool nextCanPlay);
    void ScrollAfterKeyFlight();

    bool FirstTime = true;
    std::vector<Ref<LevelItem>> listLevelItem;
};
