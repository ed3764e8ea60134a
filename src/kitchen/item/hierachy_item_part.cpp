/*
 * Runs one position of a kitchen item, shown as a skeleton animation, a set of pieces or a plain
 * picture. The constructor wraps a skeleton if the node has one, GenerateImageColllection adds the
 * pieces, and the state methods branch on which of them exists. Taps and state changes go to the
 * owning item, whose rules act back through methods such as SetState. RegisterEvents hooks up what
 * it finds when called, so the pieces must exist by then. The scale effects work around restScale,
 * which ApplyTransform renews.
 */
#include "kitchen/item/hierachy_item_part.h"

#include "foundation/countdowns/tween_tag.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/log_item.h"
#include "foundation/input/pointer_down_handler.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/item/hierachy_item.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

constexpr float kSquashScale = 0.8f;
constexpr float kSquashSeconds = 0.05f;
constexpr float kLaunchScale = 1.4f;
constexpr float kLaunchSeconds = 0.1f;
// Progress per second, so growing to full size takes 1 / 2.5 = 0.4 seconds.
constexpr float kScaleUpSpeed = 2.5f;
constexpr float kPoseSeconds = 1;

Error NotSpine(const std::string& itemName, const std::string& detail) {
    return Error(itemName + " is not spine but you config like a spine! " + detail);
}

}  // namespace

// The item must have its Name before its parts are built, because SetupSkeleton reads it through
// item_s.
HierachyItemPart::HierachyItemPart(Ref<Node> go, HierachyItem& item, int siblingIndex,
                                   bool notSetToSetupPoseWhenPlayAnim)
    : go_s(go),
      SiblingIndex(siblingIndex),
      AfterActiveOrChangeStateTick(DateTime::MaxValue().Ticks()),
      item_s(item),
      restScale(go->LocalScale()) {
    if (const Ref<Skeleton> skeleton = go->GetComponent<Skeleton>()) {
        SetupSkeleton(skeleton, notSetToSetupPoseWhenPlayAnim);
    }
}

void HierachyItemPart::SetupSkeleton(Ref<Skeleton> skeleton, bool notSetToSetupPoseWhenPlayAnim) {
    if (!skeleton->IsEnabled()) {
        throw Error(go_s->Name() + ": its skeleton graphic component is disabled. Enable it and rebuild the bundle.");
    }
    skeleton->takesTaps = false;
    animation = Make<Vostrel::SpineController>(skeleton, Vostrel::SPINE_TAG::GAMEPLAY);
    animation->NotSetToSetupPose = notSetToSetupPoseWhenPlayAnim;
    ConfigsManager::Instance()->UpdateLevelsSpineTimescale(item_s, animation, Name());
    if (GameplayManager::IsEndless) GameplayDataManager::Instance()->UpdateTimeBurnInEndless(item_s, animation);
    item_s->RegisterTimescaleOnStartAnimation(*animation);
}

HierachyItem& HierachyItemPart::Item() const {
    return *item_s;
}

const std::string& HierachyItemPart::Name() const {
    return item_s->Name;
}

int HierachyItemPart::UpgradeIndex() const {
    return item_s->UpgradeIndex;
}

std::string HierachyItemPart::TapSound() const {
    return item_s->TapSound();
}

// Looks at direct children only and returns the first that has a handler.
Ref<Node> HierachyItemPart::TouchArea() const {
    for (const Ref<Node>& child : go_s->Children()) {
        if (child->GetComponent<Vostrel::PointerDownHandler>()) return child;
    }
    return nullptr;
}

Vec3 HierachyItemPart::ServeStartWorldPosition() const {
    return item_s->ServeStartWorldPosition(*this);
}

// A set of pieces goes before a skeleton here, as it does in SetState and RegisterEvents.
std::string HierachyItemPart::State() const {
    if (ImageCollection) return ImageCollection->State();
    return IsSpine() ? AnimationName() : "";
}

float HierachyItemPart::SpineSkeletonTimeScale() const {
    if (!IsSpine()) throw NotSpine(Name(), "Can not get SpineSkeletonTimeScale.");
    return animation->SkeletonTimescale();
}

void HierachyItemPart::SetSpineSkeletonTimeScale(float timeScale) {
    if (!IsSpine()) throw NotSpine(Name(), Format("Can not set SpineSkeletonTimeScale, value = {}", timeScale));
    animation->SetSkeletonTimescale(timeScale);
}

std::string HierachyItemPart::SpineInfo() const {
    // An image part has no skeleton to describe; the panel hears so rather than reading an empty one.
    if (!IsSpine()) throw NotSpine(Name(), "Can not get SpineInfo.");
    return Format(
        "active = {0}, anim = {1}, anim percent = {2}, alpla = {3}, freeze = {4}, completed = {5}, sibIdx = {6}, "
        "go = {7}, scale = {8}, pos = {9}",
        Strings::ToString(IsActive()), AnimationName(), SpinePercent(), animation->Alpha(),
        Strings::ToString(animation->IsPausing()), Strings::ToString(IsAnimationComplete()), SiblingIndex, go_s->Name(),
        LogItem(go_s->LocalScale()).text, LogItem(go_s->LocalPosition()).text);
}

// An empty name sets no condition and matches whatever the part shows. For a set of pieces
// isCompleted has no effect. A plain picture has the state "", which fails the name test first, so
// IsAnimationComplete is not reached without a skeleton.
bool HierachyItemPart::IsParamNullOrStateEquals(const std::string& name, bool isCompleted) const {
    if (ImageCollection) return ImageCollection->IsParamNullOrStateEquals(name);
    return name.empty() || (name == State() && (!isCompleted || IsAnimationComplete()));
}

bool HierachyItemPart::IsParamNullOrStateEquals(const SpineState& state) const {
    return IsParamNullOrStateEquals(state.name, state.isComplete);
}

// An empty list sets no condition; otherwise one matching entry is enough.
bool HierachyItemPart::IsParamNullOrStateEquals(const std::vector<SpineState>& states) const {
    return states.empty() || AnyOf(states, [this](const SpineState& state) { return IsParamNullOrStateEquals(state); });
}

bool HierachyItemPart::IsParamNegativeOrSpineSkeletonTimeScaleEquals(int value) const {
    // A negative value returns before the timescale is read, so it does not throw for a part
    // without a skeleton. A value of 0 matches a part held by PauseAndSetPoseAtPercent.
    return value < 0 || SpineSkeletonTimeScale() == static_cast<float>(value);
}

bool HierachyItemPart::SetState(const std::string& animationName, bool loop, bool clearTrack) {
    if (DeveloperSeam::IsSet(DeveloperSeam::Switch::LogChangeSpineState))
        Log::Info(Name() + " => SetState: " + animationName);
    if (!ImageCollection && !IsSpine()) {
        throw Error(Name() + " is Image but it called SetState like Spine/Collection!");
    }
    // The time is renewed even if the part is already in this state.
    AfterActiveOrChangeStateTick = DateTime::Now().Ticks();
    if (ImageCollection) return ImageCollection->Update(animationName);

    if (clearTrack) animation->ClearTrack();
    // PauseAndSetPoseAtPercent leaves the timescale at 0, and without this reset the new animation
    // would stand still. Other timescales are kept.
    if (animation->SkeletonTimescale() == 0) animation->SetSkeletonTimescale(1);
    return loop ? animation->PlayLoop(animationName, true) : animation->Play(animationName, true);
}

void HierachyItemPart::SetActive(bool active, bool withEvents) {
    // The item is told first, while the node still has its old active state.
    if (withEvents) active ? item_s->OnBeforeActive(*this) : item_s->OnBeforeInactive(*this);
    go_s->SetActive(active);
    // A burn that was pending belongs to the earlier showing, so it is dropped both on hiding and
    // on showing again.
    CancelLeanDelayBurnt();
    if (active) AfterActiveOrChangeStateTick = DateTime::Now().Ticks();
}

void HierachyItemPart::Apply(const OwnerChange& change) {
    if (change.hide) {
        SetActive(false, true);
    } else if (!change.play.name.empty()) {
        SetState(change.play, false);
    } else if (change.pauseAtPercent >= 0) {
        // 0 is a valid pose, which is why a change without a pause holds -1.
        PauseAndSetPoseAtPercent(change.pauseAtPercent);
    }
}

void HierachyItemPart::SetPoseAtPercent(int percent) {
    if (IsSpine()) animation->SetPoseAtPercent(percent / 100.f);
}

// Takes 0 to 100, so 25 becomes the fraction 0.25. Setting the pose skips a part without a
// skeleton, but setting the timescale throws for it. The part stays frozen until its timescale is
// set again, which SetState does.
void HierachyItemPart::PauseAndSetPoseAtPercent(int percent) {
    SetPoseAtPercent(percent);
    SetSpineSkeletonTimeScale(0);
}

void HierachyItemPart::UnPauseAndSetPoseAtPercentAndDelayToPause(int percent) {
    if (!IsSpine()) return;
    animation->Resume();
    SetPoseAtPercent(percent);
    const auto pauseWithLevel = [this] {
        // Tested when the delay ends, so a part whose level has resumed in the meantime keeps
        // moving.
        if (Vostrel::Utilities::IsTrue(GameplayManager::IsPausedOrStoppedAllMotions)) animation->Pause();
    };
    // Runs on real time so that the second also passes while game time stands still.
    Tween::Delay(kPoseSeconds, pauseWithLevel).SetRealTime().SetTarget(this);
}

void HierachyItemPart::ResumeSpine() {
    if (IsSpine()) animation->Resume();
}

// Needs a skeleton. The table is passed on as a shared pointer, so several parts can use the same
// one.
void HierachyItemPart::SetTimescaleOnStartData(std::shared_ptr<TimescaleTable> table, bool instant) {
    animation->SetTimescaleOnStartData(std::move(table));
    if (instant) animation->UpdateTimescaleInstant();
}

void HierachyItemPart::SetAnimationEndData(std::shared_ptr<Vostrel::SpineController::EndTimeTable> table) {
    animation->SetAnimationEndData(std::move(table));
}

void HierachyItemPart::AddClickEvents(bool click, bool doubleClick, bool pointerDown, bool doubleClickHasDelay) {
    if (go_s->ChildCount() == 0) {
        throw Error("Gameplay.HierachyItemPart This item has click events but has no Touch Area: " + Name());
    }
    // The last child is taken as the touch area, so a child added behind it before this call would
    // be used instead.
    const auto taps = go_s->Children().back()->GetComponent<Vostrel::PointerDownHandler>();
    if (!taps) throw Error("This item has click events but has no PointerDownHandler component: " + Name());

    if (click) taps->AddAction(1, Bind([this] { item_s->OnClick(*this); }));
    if (pointerDown) taps->AddAction(0, Bind([this] { item_s->OnPointerDown(*this); }));
    if (!doubleClick) return;
    if (doubleClickHasDelay) {
        taps->AddAction(2, Bind([this] { item_s->OnDoubleClick(*this); }));
    } else {
        // Registered under the same number as a plain press, because CheckInstantDoubleClick does
        // its own timing and reacts on the second press itself.
        taps->AddAction(0, Bind(&HierachyItemPart::CheckInstantDoubleClick));
    }
}

void HierachyItemPart::CheckInstantDoubleClick() {
    const double now = Clock::RealTime();
    const bool isSecondPress = lastClickTick && now - *lastClickTick < kDoubleTapSeconds;
    // Each press becomes the start of the next interval. Presses at 10.0, 10.3 and 10.6 seconds
    // therefore give a double tap at 10.3 and again at 10.6, while a gap of exactly 0.5 gives
    // none.
    lastClickTick = now;
    // This very press may have served the dish, which must not count as thrown away too.
    if (isSecondPress && IsActive()) item_s->OnDoubleClick(*this);
}

void HierachyItemPart::RegisterEvents() {
    if (ImageCollection) {
        // Changing pieces takes no time, so one change reports both a start and a completion.
        // There is no track behind it, so the item's handlers must accept a null entry. A plain
        // picture reports nothing.
        ImageCollection->AddOnChangeStateAction([this] { item_s->AnimationState_Start(*this, nullptr); });
        ImageCollection->AddOnChangeStateAction([this] { item_s->AnimationState_Complete(*this, nullptr); });
    } else if (IsSpine()) {
        Skeleton& skeleton = *animation->skeleton_s;
        skeleton.started.Add(this, [this](TrackEntry& entry) { item_s->AnimationState_Start(*this, &entry); });
        skeleton.completed.Add(this, [this](TrackEntry& entry) { item_s->AnimationState_Complete(*this, &entry); });
    }
}

void HierachyItemPart::GenerateImageColllection(const std::vector<CollectionItemPieceInfo>& pieces,
                                                std::shared_ptr<const CollectionStates> states) {
    // A second call replaces the collection together with the actions registered on it, so
    // RegisterEvents would have to follow again.
    ImageCollection.emplace(go_s, pieces, std::move(states));
}

void HierachyItemPart::UpdateSprite(const Sprite& sprite) {
    go_s->GetComponent<Image>()->sprite = sprite;
}

void HierachyItemPart::ApplyTransform(const Vostrel::RectTransformData& rect) {
    rect.ApplyToGo(go_s);
    // Read after the rect is applied, so that later effects return to the new size and not the old
    // one.
    restScale = go_s->LocalScale();
}

void HierachyItemPart::PlayClickEffect() {
    // A squash begun during another scale effect would start from a passing size and return to it.
    if (!IsActive() || Tween::IsTweening(go_s) || scaleUp_CRT.IsRunning()) return;
    Tween::Scale(go_s, restScale * kSquashScale, kSquashSeconds).SetPingPong();
}

// The result tells the item whether the part took the launch, and a part that is still growing
// counts as a yes although it does not pulse.
bool HierachyItemPart::PlayLaunchEffect() {
    if (!IsActive() || Tween::IsTweening(go_s)) return false;
    // A pulse would come back to the half-grown size, and a part that is growing is seen anyway.
    if (!scaleUp_CRT.IsRunning()) Tween::Scale(go_s, go_s->LocalScale() * kLaunchScale, kLaunchSeconds).SetPingPong();
    return true;
}

void HierachyItemPart::PlayEffectUnlockNew() {
    UIManager::Instance()->ShowUnlockEffect(ServeStartWorldPosition());
    // The old growth must end before the new one starts, or both would write the scale in the same
    // frame.
    scaleUp_CRT.Stop();
    scaleUp_CRT = Routines::Start(this, ScaleUp());
}

// Grows the node from nothing to its rest scale. The node is tested again after each wait, as it
// may be gone. The clamp makes the end exact: a step from 0.98 to 1.02 still gives the full rest
// scale and no more. Because restScale is read every frame, a rect applied meanwhile changes the
// size it grows to.
Routine HierachyItemPart::ScaleUp() {
    for (float progress = 0; go_s; progress += Clock::DeltaTime() * kScaleUpSpeed) {
        go_s->SetLocalScale(restScale * Clamp01(progress));
        if (progress >= 1) break;
        co_await NextFrame();
    }
}

void HierachyItemPart::DelayBurnt(const std::string& burntAnimationName) {
    // A part has one pending burn at most, and a new call starts the wait again.
    CancelLeanDelayBurnt();
    // The animation name is kept from the moment of the call. SetState does not stop the timer, so
    // comparing this name is what keeps a part that has moved on from burning. The part needs a
    // skeleton, as AnimationName reads it.
    const auto burn = [this, cooked = AnimationName(), burntAnimationName] {
        if (IsActive() && AnimationName() == cooked) SetState(burntAnimationName, false, false);
    };
    leanDelayBurnt = Tween::Delay(ConfigsManager::Instance()->Main().foodBurntDelay, burn)
                         .SetTag(TWEEN_TAG::GAMEPLAY)
                         .SetTarget(this);
}

}  // namespace Gameplay
