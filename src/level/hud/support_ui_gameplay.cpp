/*
 * Lays out the top bar for a level, shows the remaining time and hides or reveals the goal icons.
 * SetUpTopbar chooses the background and the clock or customer group, and SetTimeText then renders
 * each time it is given. The icons are hidden by scale, which leaves their active flags alone and
 * their positions readable for the banner that flies its own icons there.
 */
#include "level/hud/support_ui_gameplay.h"

#include "data/rules/game_utils.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/audio/audio_manager.h"

using namespace Gameplay;

COMPONENT_FIELDS(SupportUIGameplay, iconGoal, iconCus, iconTime, focusGoalIcon, focusGoalProgress, shadowCoinGo,
                 groupCus, groupTimer, tranBgRoot, txtTimer, listCondition, listBg, backgroundSprite,
                 backgroundSprite_Red);

namespace {

// The seconds left from which the clock pulses, ticks, and pulses harder without the tick.
constexpr int kPulseFrom = 15;
constexpr int kTickFrom = 10;
constexpr int kAlarmFrom = 5;
constexpr float kPulseSeconds = 0.15f;

}  // namespace

void SupportUIGameplay::SetUpTopbar(bool isCountDown, int numCondition) {
    // Exactly the background whose index equals the condition count stays on; a count beyond the
    // list turns them all off.
    for (int i = 0; i < std::ssize(listBg); ++i) listBg[i]->SetActive(i == numCondition);
    const bool timed = isCountDown && GameplayManager::Instance()->IsMode(MODE_GAMEPLAY::TIME);
    // Without a countdown, both groups are hidden.
    groupTimer->SetActive(timed);
    groupCus->SetActive(isCountDown && !timed);
    if (timed) {
        timeTotal = GameplayDataManager::Instance()->CurrentGameplayDataRow()->timeLevel;
        SetTimeText(timeTotal);
    }
    shadowCoinGo->SetActive(false);
    if (GameUtils::IsScreenIpad()) tranBgRoot->SetLocalScale(0.96f);
}

void SupportUIGameplay::SetTimeText(int time) {
    // 75 seconds read 1:15, and 9 read 0:09.
    txtTimer->SetText(Format("{}:{}", time / 60, Strings::ZeroPadded(time % 60, 2)));
    if (time > kPulseFrom) return;

    // From 15 to 11 the text swells to 1.15, from 10 to 6 it also ticks, and from 5 down it swells
    // to 1.25 in silence.
    const bool alarm = time <= kAlarmFrom;
    Tween::Sequence()
        .Append(Tween::Scale(txtTimer->node(), alarm ? 1.25f : 1.15f, kPulseSeconds))
        .Append(Tween::Scale(txtTimer->node(), 1, kPulseSeconds));
    if (time <= kTickFrom && !alarm && !APIManager::IsLevelDebugMode()) {
        AudioManager::Instance()->PlayMusicNormal2(TypeAudio::TimeClock);
    }
}

void SupportUIGameplay::SetBackgroundColor(bool isRed) {
    // Recolours the hidden backgrounds too, so the colour holds whichever one is showing.
    for (const Ref<Image>& background : listBg) background->sprite = isRed ? backgroundSprite_Red : backgroundSprite;
}

void SupportUIGameplay::HideAllIcon() {
    ScaleIcons(0);
}

void SupportUIGameplay::ShowAllIcon() {
    ScaleIcons(1);
    ShowCoinShadow();
}

void SupportUIGameplay::ShowShadowCoinDebugMode() {
    if (APIManager::IsLevelDebugMode()) ShowCoinShadow();
}

void SupportUIGameplay::ScaleIcons(float scale) {
    iconGoal->node().SetLocalScale(scale);
    iconCus->SetLocalScale(scale);
    iconTime->SetLocalScale(scale);
    for (const Ref<Node>& condition : listCondition) condition->SetLocalScale(scale);
}

void SupportUIGameplay::ShowCoinShadow() {
    // Judged by the sprite's name: coin3 gets the shadow, like does not. The goal sprite must
    // therefore be set before this runs.
    shadowCoinGo->SetActive(Strings::ContainsIgnoreCase(iconGoal->sprite.Name(), "coin"));
}
