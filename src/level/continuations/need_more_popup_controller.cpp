/*
 * Carries the shared steps of these offers, while subclasses supply the content through Setups and
 * the landing place through FlightTarget. Setups runs at each UI update and again at every
 * currency change, so it must be repeatable. PlayAnimToIcon flies the popup's icon to that place,
 * then runs the caller's callback and closes the popup.
 */
#include "level/continuations/need_more_popup_controller.h"

#include "data/currency/data_manager_event.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/hud/ui_game_is_finish.h"
#include "level/play/gameplay_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/ui_fly_fx.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(NeedMorePopupController, Optional(uiGameIsFinish));

void NeedMorePopupController::Awake() {
    Base::Awake();
    DataManagerEvent::onCurrencyChange.Add(this, &NeedMorePopupController::UpdateUIByChangeGem);
}

void NeedMorePopupController::UpdateUI() {
    Base::UpdateUI();
    Setups();
    ShowReasonLose();
}

void NeedMorePopupController::OnShow() {
    Base::OnShow();
    ShowCondition();
}

void NeedMorePopupController::ShowCondition() {
    const Gameplay::GameplayDataRow* row = Gameplay::GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    if (uiGameIsFinish && row) uiGameIsFinish->ShowCondition(*row);
}

// The banner shows even without the tutorial, as only its end reveals the offer and turns input back on.
void NeedMorePopupController::FocusOnGoal(const std::string& tutorialKey, const std::string& bannerIcon) {
    // While game over is being delayed, neither the focus nor the banner appears.
    if (Gameplay::GameplayManager::DelayingForGameOver) return;
    FocusOn(tutorialKey, SupportUIGameplay::Instance()->GetFocusGoalProgres());
    ShowLoseReasonBanner(nullptr, bannerIcon);
}

void NeedMorePopupController::PlayAnimToIcon(Action onFinishAnim) {
    ShowReasonLose();
    uiFlyFx->SetActive(true);
    uiFlyFx->imgIcon->sprite = imgIcon->sprite;
    // The backdrop may still be fading in.
    Tween::KillTarget(btnOutSide);
    OnFadeBlurShow();
    UITopbarManager::Instance()->UpdateTopBarState();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
    const Action onLanded = Bind([this, onFinishAnim] {
        // The popup may be gone before the icon lands, and then the caller's callback is skipped
        // as well.
        if (!IsAlive()) return;
        onFinishAnim();
        CloseWithOutUpdateTopBar();
    });
    uiFlyFx->node().SetLocalScale(0.5f);
    // The icon grows from half to full size for 0.3 seconds before it takes off. The target's
    // position is read only then, so it is current at the start of the flight.
    Tween::Scale(uiFlyFx->node(), 1, 0.3f).SetEase(Ease::Linear).OnComplete(Bind([this, onLanded] {
        uiFlyFx->Fly(FlightTarget()->Position(), FlightTarget(), onLanded);
    }));
}
