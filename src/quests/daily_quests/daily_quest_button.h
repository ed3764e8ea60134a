#pragma once

#include "engine/engine.h"

// The daily quests' button on the map: it opens their window, counts down the week of chests, and wears a red dot
// while a quest waits to be claimed.
class DailyQuestButton : public Component {
    COMPONENT(DailyQuestButton, Component);

    void SetText(const std::string& text);
    void UpdateRedDot();
    void UpdateNewBubbleUi();
    void OnClickBtnDailyQuest();
    // Slides the bubble out and back. Nothing starts it yet.
    void PlayAnimation();

    Ref<Button> btnDailyQuest;
    Ref<Text> txtCountDown;
    Ref<Node> redDot;
    Ref<Image> imgRedDot;
    Sprite sprDotGem, sprDotNote;
    Ref<Node> newTaskBubble;
    float bubblePosX = 165;
    float bubbleAnimPosX = 20;
    bool isPlayingAnim = false;

protected:
    void Awake() override;
};
