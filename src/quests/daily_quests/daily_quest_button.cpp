/*
 * Keeps the map's quest button in step with DailyQuestManager. Awake subscribes to the manager's
 * events, and UpdateRedDot then asks the manager afresh instead of keeping a state of its own. The
 * countdown text is handed in through SetText.
 */
#include "quests/daily_quests/daily_quest_button.h"

#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/bottom_ui.h"

COMPONENT_FIELDS(DailyQuestButton, btnDailyQuest, txtCountDown, redDot, imgRedDot, sprDotGem, sprDotNote, newTaskBubble,
                 bubblePosX, bubbleAnimPosX);

void DailyQuestButton::Awake() {
    // The button makes no click of its own.
    btnDailyQuest->onClick.Add(this, &DailyQuestButton::OnClickBtnDailyQuest);
    UpdateNewBubbleUi();
    DailyQuestManager::onTaskExpried.Add(this, &DailyQuestButton::UpdateNewBubbleUi);
    // The dot does not depend on the event's value, so the lambda drops it.
    DailyQuestManager::onUpdateScoreEvent.Add(this, [this](int) { UpdateRedDot(); });
    DailyQuestManager::onUpdateRedDot.Add(this, &DailyQuestButton::UpdateRedDot);
}

void DailyQuestButton::SetText(const std::string& text) {
    txtCountDown->SetText(text);
}

void DailyQuestButton::UpdateRedDot() {
    // The picture is chosen before the dot is switched on, so it appears with the right one: a gem
    // if a waiting quest pays gems, otherwise the note.
    imgRedDot->sprite = DailyQuestManager::HasUnClaimTaskHasGems() ? sprDotGem : sprDotNote;
    const bool waiting = DailyQuestManager::GetUnClaimTask() != nullptr;
    redDot->SetActive(waiting);
    const Ref<MapHudView> hud = MapHudView::Instance();
    // The map's view or its bottom bar may not exist at this moment; the dot itself is set by
    // then.
    if (waiting && hud && hud->uibottom) hud->uibottom->CheckShowNoteBtnArrow();
}

void DailyQuestButton::UpdateNewBubbleUi() {
    // The bubble keeps the look that the template gives it; nothing shows it yet.
    (void)DailyQuestUtils::CanShowBubbleNewQuest();
}

void DailyQuestButton::OnClickBtnDailyQuest() {
    PopupManager::Open(UIConstants::UIDailyQuest);
    DailyQuestUtils::ResetBubbleNewQuest();
}

void DailyQuestButton::PlayAnimation() {
    // Tests and sets the flag in one step, so a call during a run does nothing. The flag clears
    // when the sequence completes, after 1 + 1.5 + 1 = 3.5 seconds.
    if (std::exchange(isPlayingAnim, true)) return;
    const float y = newTaskBubble->LocalPosition().y;
    newTaskBubble->SetLocalPosition({bubblePosX, y});
    Tween::Sequence()
        .Append(Tween::MoveLocalX(newTaskBubble, bubbleAnimPosX, 1))
        .AppendInterval(1.5f)
        .Append(Tween::MoveLocalX(newTaskBubble, bubblePosX, 1))
        .OnComplete(Bind([this] { isPlayingAnim = false; }))
        .SetTarget(this);
}
