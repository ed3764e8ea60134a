#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "events/star_gift/table_star_gift.h"
#include "foundation/singletons/singleton.h"

class RewardBoxStarGift;

// The bar of stars and gift boxes on the map. Only the map's star-gift design carries the bar; elsewhere the
// controller has no bar and lets the map's chain go on at once.
class StarGiftBoxController : public Singleton<StarGiftBoxController> {
    COMPONENT(StarGiftBoxController, Singleton<StarGiftBoxController>);

    bool HasBar() const { return root.Get() != nullptr; }
    // Rebuilds the bar for the restaurant on the map.
    void CheckShowStreak();
    // True when a box opens; only then does `onFinish` follow.
    bool CanShowRewardGift(const Action& onFinish);
    void UpdateProcessWithAnim(const Action& onFinish);
    Vec2 GetStarPos() const;
    void ShowFxStarClaim();
    void ShowTutFocus();
    void HideTutFocus();
    void SetCurrentStar();
    void ShowBubble(int index);
    void HideBubble();

    // The bar, present only in the design that shows it.
    Ref<Node> root, bgProcess, iconFinishRest, objGift, objTut, spineFx, rootScale, msgRequireStar, msgFinishBox;
    Ref<Image> imgProcess;
    Ref<RewardBoxStarGift> bigBox;
    Ref<Text> txtRound, txtRequireStar;
    float startPosProcess = 0;
    bool useCustomMsgBubblePos = false;
    float customMsgBubbleX = -1;
    float customMsgBubbleY = -1;
    bool disableCheckIpadUi = false;
    float scaleIpad = 1.5f;
    float scaleNormal = 1.3f;

    int restId = 1;
    int currentStage = 0;
    int indexGiftClaimed = 0;
    std::vector<StarGiftBoxModel> listData;
    std::vector<StarGiftBoxModel> listCurrentModel;
    std::vector<Ref<RewardBoxStarGift>> listGift;
    int maxStarInStage = 1;
    int starInStageBefore = 0;
    int currentStar = 0;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CheckSceneType();
    void UpdateProcess();
    void CreatGift();
    // Moves the boxes made before to the stage now shown, with its claimed marks.
    void ReCheckUiGift();
    float Fraction(int stars) const;
    float BarWidth() const;
    void OpenBox(const StarGiftBoxModel& box, int index, const Action& onFinish);

    std::optional<Vec2> lastPositon;
    Tween t1;
    bool finished = false;
};
