#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

namespace EventCT {
class MsgRewardInfor;
}

namespace EventSP {

class CardTurnOver;
class ItemCard;
struct EventData;

// The special event's window: the path of level cards, the gift of each reward step, and Play for the next level.
// Each opening reveals the card of the level won last and pays its gift, both recorded before their effects play.
class UISpecialEvent : public UIPopWindows, public PressHandler {
    COMPONENT(UISpecialEvent, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnPointerDown(const Pointer&) override { HideRewardInfor(); }

    void OnClickBtnPlay();
    void ShowRewarBox(Vec2 worldPosition, int rewardIndex);
    void HideRewardInfor();

    Ref<Node> completedRoot;
    std::vector<Ref<Image>> cards, cardBg;
    std::vector<Ref<ItemCard>> gift;
    Ref<Button> btnPlay, btnHelp;
    Ref<Text> txtTime;
    Ref<EventCT::MsgRewardInfor> msgReward;
    Ref<Node> objEventInfor, fxNewCard, fxUnlockFull;
    Ref<CardTurnOver> fxUnlockCard;

    int currentLevel = 0;
    // Set while a gift's box is on its way.
    bool isShowingGiftBox = false;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();
    void RefreshCards();
    void RefreshButtons();
    void RefreshGifts();
    void CheckReveal();
    void OnRevealed();
    void CheckGift();
    void Tick();
    void CloseThen(bool outside);

    std::shared_ptr<EventData> eventData;
    RoutineHandle countdown_;
    Vec2 lastPositon;
};

}  // namespace EventSP
