/*
 * Runs a notice that closes by itself after kShowSeconds unless the player acts first. Showing it
 * starts the timer, and the other ways out stop it.
 */
#include "quests/achievements/timed_alert.h"

#include "ui/audio/audio_manager.h"
#include "ui/map_view/map_view.h"

COMPONENT_FIELDS(TimedAlert, btnAlert, txtContent);

void TimedAlert::OnShow() {
    Base::OnShow();
    closeCall.Kill();
    closeCall = Tween::Delay(kShowSeconds, Bind(&TimedAlert::TimeUp)).SetRealTime().SetTarget(this);
    Announce();
    // OnShow can run again on the same window; without this, one tap would act twice.
    btnAlert->onClick.RemoveAll(this);
    btnAlert->onClick.Add(this, [this] { OnClickAlert(); });
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Achievement_Alert);
}

void TimedAlert::TimeUp() {
    OnTimeUp();
    closeCall.Kill();
    // Must be set before OnHide, so that the hide finds it.
    onHideCallBack = [] {
        if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
    };
    OnHide();
}

void TimedAlert::OnClickBtnClose() {
    closeCall.Kill();
    MarkAllAnnounced();
    onHideCallBack = {};
    Base::OnClickBtnClose();
}

void TimedAlert::OnClickBtnOutSide() {
    closeCall.Kill();
    MarkAllAnnounced();
    Base::OnClickBtnOutSide();
}

void TimedAlert::OnDestroy() {
    closeCall.Kill();
    Base::OnDestroy();
}
