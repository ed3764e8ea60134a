/*
 * Drives the top bar of a running level: the goal bar with its counting text, the countdown, the
 * combo bar and the closing signs. A score enters through SetProcessBarText, which starts the
 * count, widens the fill and plays the glow; a fill that ends on a reached goal sets off the
 * sweep. ResetGoalBar puts this back to zero and rearms the sweep. Animations that can restart
 * kill their earlier run first, so that two do not write to the same target.
 */
#include "foundation/utilities/utilities.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"

namespace Gameplay {
namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kSweepSeconds = 0.7f;
constexpr float kSignSmallScale = 0.8f;
constexpr float kBannerSeconds = 2;
// Where each step of the combo ends on its bar.
constexpr std::array kComboFills{0.21f, 0.395f, 0.59f, 0.78f, 1.0f};
// Combo indexes start at 0, so index 2 is the third combo and plays Combo3, and index 4 plays
// Combo5. A longer kComboFills needs as many more sounds, or the lookup in SetComboIndex runs past
// the end.
constexpr int kFirstSoundingCombo = 2;
constexpr std::array kComboSounds{TypeAudio::Combo3, TypeAudio::Combo4, TypeAudio::Combo5};

void SetWidth(Node& node, float width) {
    node.SetSize({width, node.Size().y});
}

Tween ScaleSign(Ref<Node> sign, float scale) {
    return Tween::Scale(sign, scale, 0.3f).SetEase(Ease::InOutBack).SetRealTime();
}

// A negative from starts at the image's own alpha.
Tween DoLeanAlpla(Ref<Image> image, float from, float to, float time) {
    // Callers must pass a positive duration and an image; anything else throws instead of being
    // skipped.
    if (time <= 0 || !image) throw Error("DoLeanAlpla Param fail!");
    return Utilities::LeanAlpla(image, from, to, time);
}

Tween PopSign(Ref<Node> sign) {
    sign->SetLocalScale(kSignSmallScale);
    return ScaleSign(sign, 1);
}

}  // namespace

int UIManager::Goal() {
    const GameplayDataManager& data = *GameplayDataManager::Instance();
    return GameplayManager::IsEndless ? data.CurrentGameplayDataRowEndless()->Goal
                                      : data.CurrentGameplayDataRow()->winScore;
}

void UIManager::ResetGoalBar() {
    // A fill still under way would go on writing widths over the reset bar.
    Tween::KillTarget(configs.processBarFillRect);
    zoomTextProcessBar->Stop();
    zoomTextProcessBar->Setup(0, 1, "", Format("/{}", Goal()));
    SetProcessBarText(0);
    playedProcessBarGoalVFX = false;
}

void UIManager::UpdateEndlessNextGoal() {
    zoomTextProcessBar->Stop();
    // Hands the score already reached back to Setup, where ResetGoalBar passes 0, so that the new
    // goal does not restart the count.
    zoomTextProcessBar->Setup(zoomTextProcessBar->To, 1, "", Format("/{}", Goal()));
}

void UIManager::EndTextCounting() {
    zoomTextProcessBar->OnLevelComplete();
}

std::string UIManager::ProcessBarText() const {
    // While the number is still counting, the label shows a value on the way, so the text is put
    // together from the final score instead.
    return zoomTextProcessBar->IsRunning() ? Format("{0}/{1}", zoomTextProcessBar->To, Goal())
                                           : configs.processBarText->GetText();
}

void UIManager::SetProcessBarText(int value) {
    zoomTextProcessBar->Zoom(value);
    const int goal = Goal();
    // The fill is the score's share of the goal: 30 of 40 gives three quarters of the full width.
    // A goal of 0 divides by 1 instead, and a score past the goal gives too large a width, which
    // SetFillWidth cuts back.
    const float target = maxWidthTopbarFill * value / std::max(goal, 1);
    // An empty bar, or one set before the level starts, jumps to its width without tween, glow or
    // sweep. The reset comes this way.
    if (target == 0 || !GameplayManager::LevelStarted) {
        SetFillWidth(target);
        return UpdateGoalOutline();
    }

    const Ref<Node> fill = configs.processBarFillRect;
    // Once the bar is full, more points play just the glow. Until then a new score replaces the
    // running tween and starts from the width on screen, so quick scores join up without a jump.
    if (fill->Size().x < maxWidthTopbarFill) {
        Tween::KillTarget(fill);
        Tween::Value(fill->Size().x, target, kFillSeconds, Bind(&UIManager::SetFillWidth))
            .SetTarget(fill)
            .OnComplete(Bind([this, full = value >= goal] {
                // The outline depends on where the fill ends on screen, so it is chosen after the
                // fill has stopped moving.
                UpdateGoalOutline();
                if (full) PlayProcessBarGoalVFX();
            }));
    }
    PlayTopBarGlowEffect();
}

void UIManager::SetFillWidth(float width) {
    SetWidth(*configs.processBarFillRect, Clamp(width, 0.f, maxWidthTopbarFill));
}

void UIManager::UpdateGoalOutline() {
    // Compares the right end of the fill with the left end of the text; the text changes its edge
    // colour once the fill touches it.
    const bool reachedText =
        configs.processBarMostRightPointTran->Position().x >= configs.processBarMostLeftTextPointTran->Position().x;
    configs.processBarText->SetEdgeColor(reachedText ? configs.processBarTextOutlineColor_Reached
                                                     : configs.processBarTextOutlineColor_NotReached);
}

void UIManager::PlayTopBarGlowEffect() {
    const Ref<Image> glow = configs.processBarGlowImage;
    // Points can come faster than the glow's 1.2 seconds, so an unfinished glow is dropped and a
    // new one starts from 0.
    Tween::KillTarget(glow);
    glow->SetAlpha(0);
    glow->SetActive(true);
    DoLeanAlpla(glow, 0, 1, 0.2f).OnComplete([glow] {
        DoLeanAlpla(glow, 1, 0, 1).OnComplete([glow] { glow->SetActive(false); });
    });
}

void UIManager::PlayProcessBarGoalVFX() {
    // Sets the flag and tests its old value in one step, so later full fills do nothing until
    // ResetGoalBar clears it.
    if (std::exchange(playedProcessBarGoalVFX, true)) return;
    const Ref<Node> sweep = configs.processBarFillGoalVFX;
    const Ref<Image> light = sweep->GetComponent<Image>();
    SetWidth(*sweep, 0);
    light->SetAlpha(1);
    sweep->SetActive(true);
    ShowTopbarCoinEffect(false);
    // The light widens over the whole bar in 0.7 seconds, then fades for another 0.7, and is
    // switched off after 1.4.
    Tween::Sequence()
        .Append(Tween::Size(sweep, {maxWidthTopbarFill, sweep->Size().y}, kSweepSeconds).SetEase(Ease::Linear))
        .Append(Tween::Fade(light, 0, kSweepSeconds))
        .SetTarget(sweep)
        .OnComplete([sweep] { sweep->SetActive(false); });
}

void UIManager::SetCountdownText(int value, bool playAnim) {
    configs.countdownText->SetText(Strings::ToString(value));
    if (playAnim && !Tween::IsTweening(configs.countdownText)) {
        Utilities::LeanPunch(configs.countdownText->node(), 1.2f, 0.1f);
    }
}

void UIManager::SetCountdownIcon(bool isTime) {
    configs.countdownIcon->sprite = isTime ? configs.timeSprite : configs.customerSprite;
}

void UIManager::SetIsActiveCountdownPart(bool active) {
    configs.countdownIcon->node().Parent()->SetActive(active);
}

void UIManager::SetComboIndex(int index) {
    // An index outside the table, such as -1, hides the number and empties the bar. Index 2 shows
    // "3", fills the bar to 0.59 and plays Combo3, unless the level is in debug mode.
    const bool running = index >= 0 && index < std::ssize(kComboFills);
    configs.txtCombo->SetText(Strings::ToString(index + 1));
    configs.txtCombo->SetActive(running);
    configs.comboBarFillImage->SetFillAmount(running ? kComboFills[index] : 0);
    if (running && index >= kFirstSoundingCombo && !APIManager::IsLevelDebugMode()) {
        AudioManager::Instance()->PlayMusicNormal(kComboSounds[index - kFirstSoundingCombo]);
    }
}

void UIManager::ActiveCloseBanner(bool active, const std::string& term) {
    const Ref<Node> banner = configs.closedGo;
    if (banner->IsActiveSelf() == active) return;
    // A hide still waiting from the last showing would otherwise shrink the banner that is about
    // to appear.
    tweenHideCloseBanner.Kill();
    banner->SetActive(active);
    if (!active) return;

    configs.txtClosed->SetText(I18nExtension::GetTextI18n(term));
    // It stays active once it has shrunk away, so that it shows only once.
    tweenHideCloseBanner = PopSign(banner).OnComplete(Bind([this, banner] {
        // The same handle takes over the second tween, so the Kill above reaches whichever stage
        // is running.
        tweenHideCloseBanner = ScaleSign(banner, kSignSmallScale).SetDelay(kBannerSeconds).OnComplete([banner] {
            banner->SetLocalScale(0);
        });
    }));
}

void UIManager::ActiveCloseDropDown(bool active) {
    if (configs.closeDropDown->IsActiveSelf() == active || !canShowCloseBubble) return;
    configs.closeDropDown->SetActive(active);
    if (active) PopSign(configs.closeDropDown);
}

}  // namespace Gameplay
