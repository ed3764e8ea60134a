/*
 * Asks whether to give up and acts on the answer: keeping on goes to Quitting::KeepPlaying, while
 * giving up depends on CurrentPopupType, which must be set by the time the player taps.
 */
#include "level/pause/notice_lose.h"

#include "engine/scene/lifecycle.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/pause/quitting.h"
#include "level/play/gameplay_manager.h"

using namespace Gameplay;

COMPONENT_FIELDS(NoticeLose, btnKeep);

void NoticeLose::UpdateUI() {
    ++GameplayManager::Instance()->WarningPopupShowTimesIndex_GiveUp;
    Base::UpdateUI();
    // Comes after the base's setup, so that a tap outside cannot dismiss the question.
    btnOutSide->onClick.Clear();
    btnClose->onClick.Add(this, &NoticeLose::OnClosedpButton);
    btnKeep->onClick.Add(this, &NoticeLose::ClickKeepPlaying);
}

void NoticeLose::OnClosedpButton() {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    // WARNING loses the level; other types ask the application to quit.
    if (GameplayManager::Instance()->CurrentPopupType == GAMEPLAY_POPUP_TYPE::WARNING) {
        return Close(Quitting::LoseDeclinedLevel);
    }
    Lifecycle::RequestQuit();
    Close(Quitting::ResumeFromEscape);
}

void NoticeLose::ClickKeepPlaying() {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    Quitting::KeepPlaying(*this);
}
