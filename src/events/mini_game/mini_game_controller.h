#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

class ItemBallons;
struct ItemMiniGame;

// The grand opening of the next restaurant: for a few seconds balloons rise, and each one tapped shows a reward. When
// the time is up the popped balloons become a chest, and the chest leads to the list of restaurants.
class MiniGameController : public UIPopWindows {
    COMPONENT(MiniGameController, UIPopWindows);

    // Empty while the game is not shown.
    static Ref<MiniGameController> Instance();

    // Taps the centre balloon for the guided tutorial, which ends the game's own tutorial.
    void FinishTutorialMini();
    // The least that the balloon game of a restaurant gives. Also sets the game's booster kind.
    static GameRewards GetRewardUnlockRest(int restId);
    // Whether the next restaurant's map picture has been downloaded.
    static bool HasBgNextRes();
    // The row of a restaurant, or the first restaurant's.
    static const ItemMiniGame& RowOf(int restId);
    // What so many popped balloons of a kind turn into.
    static int Clamp(int perBalloon, int popped, int least, int most);

    void ShowContent();
    void OpenMiniGame();
    // The intro, which shows the next restaurant before the game. Nothing starts it yet.
    void ShowImgMap();
    void ShowImgMapTip2();
    void ShowImgGamePlay();
    void ShowPanelMiniGame();
    // The centre balloon's tap.
    void StarCoroutine();
    void FinishGame();
    // Called by a balloon; false once the game is over.
    bool OnBalloonTapped(ItemBallons& balloon);

    std::vector<Ref<Node>> spawn, spawnIpad;
    std::vector<Ref<ItemBallons>> listBalloons;
    Ref<Node> parentBallon;
    Ref<ItemBallons> ballCenter;
    Ref<Node> contenMinigame, bubbleMini, animationWin;
    Ref<Text> txtTimeMini, txtTileRest, txtTips1, txtTips2, txtTips3;
    Ref<Node> ObjTips1, ObjTips2, ObjTips3, iconCharBubble1;
    Ref<Image> imgIconMap, imgIconGamePlay, imgBlue;

    float timeMiniGame = 0, spawnRate = 1, timeBall = 4;
    int rewardCoin = 0, rewardGem = 0, rewardHeart = 0;
    int numball_Gem = 0, numball_Heart = 0, numball_Boost = 0;
    int rewardCoinMin = 0, rewardCoinMax = 0, rewardGemMin = 0, rewardGemMax = 0, rewardHeartMin = 0,
        rewardHeartMax = 0, rewardBoostMin = 0, rewardBoostMax = 0;
    GameRewards rewardItem;
    int numCount = 0;
    bool isEndMiniGame = false;
    bool isShowAnimationCoutTimeEnd = false;
    RoutineHandle timeCoroutine, initBallCoroutine;
    // The restaurant whose gift this is, and the one it opens.
    int restId = 0, nextRestId = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    void LoadRow();
    void TickClock();
    void SpawnWave();
    void SpawnAt(const Node& point);
    void WarnTimeEnd();
    void OnChestClaimed();
    void OpenNavigation();
    bool IsStarted() const { return timeCoroutine.IsRunning(); }

    float timeLeft = 0;

    static inline Ref<MiniGameController> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
