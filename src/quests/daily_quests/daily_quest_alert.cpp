/*
 * Announces one quest until its timer, a tap on the button or a tap outside ends it. The endings
 * differ in what they do with the map's chain of popups: the timer and the outside tap resume it,
 * while the button passes any waiting callback to the quests' window.
 */
#include "quests/daily_quests/daily_quest_alert.h"

#include "foundation/routines/mono_extensions.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "ui/audio/audio_manager.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(DailyQuestAlert, btnDailyQuest, txtTitle);

void DailyQuestAlert::Awake() {
    Base::Awake();
    // The alert has sounded already; its button adds no click.
    btnDailyQuest->onClick.Add(this, &DailyQuestAlert::OnClickBtnDailyQuest);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Achievement_Alert);
}

void DailyQuestAlert::Init(const std::string& title, int questId) {
    txtTitle->SetText(title);
    taskId = questId;
}

void DailyQuestAlert::OnShow() {
    Base::OnShow();
    // A timer from an earlier showing would otherwise close this one too soon.
    autoClose.Stop();
    autoClose = MonoExtensions::InvokeSafe(
        this,
        [this] {
            ResumeMapChain();
            OnHide();
        },
        kShowSeconds);
}

void DailyQuestAlert::ResumeMapChain() {
    onHideCallBack = [] {
        if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
    };
}

void DailyQuestAlert::OnClickBtnDailyQuest() {
    autoClose.Stop();
    // Taking the callback out leaves this alert with none, so the OnHide below does not run it as
    // well.
    const Action then = std::exchange(onHideCallBack, Action());
    DailyQuestUtils::ForceClearAlertAllItem();
    PopupManager::Open(UIConstants::UIDailyQuest, {}, then);
    OnHide();
}

void DailyQuestAlert::OnClickBtnOutSide() {
    autoClose.Stop();
    // Marks this one quest as viewed, where the button clears the alerts of all of them.
    DailyQuestUtils::SetViewedTask(taskId);
    ResumeMapChain();
    Base::OnClickBtnOutSide();
}
