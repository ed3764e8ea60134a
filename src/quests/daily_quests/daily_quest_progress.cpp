/*
 * Draws one chest of the bar from its table row and passes a tap on it, with that row, to the
 * window that owns it.
 */
#include "quests/daily_quests/daily_quest_progress.h"

#include "quests/daily_quests/daily_quest_controller.h"
#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(DailyQuestProgress, btnGift, txtPoint, imgMark);

void DailyQuestProgress::Awake() {
    btnGift->onClick.Add(this, &DailyQuestProgress::OnClickGift);
}

void DailyQuestProgress::Init(const DailyQuestDifficulty& chest, Ref<DailyQuestController> owner, bool paid) {
    row = chest;
    window = owner;
    txtPoint->SetText(std::to_string(chest.point));
    imgMark->SetActive(paid);
}

void DailyQuestProgress::OnClickGift() {
    AudioManager::Instance()->PlaySoundBtn();
    // Without a window from Init, a tap only plays the sound.
    if (window) window->OnPreviewGift(row, this);
}
