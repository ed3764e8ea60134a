#pragma once

#include "level/pause/dont_give_up_controller.h"

class HeartAnimation;

// Asks whether to quit the level, and shows the hearts that it costs.
class LostHeartController : public GameplayPopupBaseController {
    COMPONENT(LostHeartController, GameplayPopupBaseController);

    void UpdateUI() override;
    void OnClickBtnOutSide() override { btnClose->Fire(); }

    // Keeps playing.
    void OnPressed_Close();
    // Quits.
    void OnPressed_OK();
    // Breaks the heart for a moment.
    void SetHeart();
    void SetHeartIdle();

    static void OnQuitLevel();
    static void TrackingQuitGame();
    static DontGiveUpController::DontGiveUpData GetDontGiveUpData();

private:
    void Setups();
    void QuitNow();

    Ref<Button> btnYes, btnNo;
    Ref<Text> numberText, txtMessage;
    Ref<HeartAnimation> heartAnimation, heartWorldTourAnim;
};
