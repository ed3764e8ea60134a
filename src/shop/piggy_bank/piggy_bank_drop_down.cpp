/*
 * Drops ten copies of a gem into the pig while the number climbs from the amount before the win to
 * the present one. CheckShow decides on enabling whether the strip shows, and schedules the
 * flight; PlayGemFlyEffect starts one routine per gem, and each landing raises `landed`, from
 * which ShownAfter works out the number. StopAllEffects cuts all this short.
 */
#include "shop/piggy_bank/piggy_bank_drop_down.h"

#include "events/special/special_event_manager.h"
#include "foundation/diagnostics/remove_stats.h"
#include "foundation/skeletons/spine_controller.h"
#include "foundation/utilities/animations.h"
#include "foundation/utilities/input.h"
#include "shop/piggy_bank/gem_pack_manager.h"

COMPONENT_FIELDS(PiggyBankDropDown, Optional(txtGem), pig, gem, gemMidPointTransform, gemEndPointTransform,
                 gemMidPointTransform_2, gemEndPointTransform_2);

namespace {

constexpr float kFirstFlight = 1.5f;
constexpr float kGemsApart = 0.2f;
constexpr float kPigWakes = 1.2f;
constexpr float kArcSpeed = 1.5f;
constexpr float kGemScale = 0.4f;
constexpr float kPigSpeed = 4;

}  // namespace

// From 400 to 600 the third gem shows 400 + 200 * 3 / 10 = 460. Shares round down, so a gain of 25
// climbs by 2, 5, 7; the last gem returns the amount itself and leaves no remainder.
int PiggyBankDropDown::ShownAfter(int before, int amount, int landed) {
    if (landed >= kGems) return amount;
    return before + (amount - before) * std::max(0, landed) / kGems;
}

void PiggyBankDropDown::OnEnable() {
    CheckShow();
}

void PiggyBankDropDown::OnDisable() {
    for (RoutineHandle& flight : flights) flight.Stop();
    flights.clear();
}

void PiggyBankDropDown::CheckShow() {
    if (!GemPackManager::CanShowGemPackBtn() || EventSP::SpecialEventManager::IsPlaySpecialEvent()) {
        SetActive(false);
        return;
    }
    gem->SetActive(false);
    pig->SetActive(true);
    const int amount = GemPackManager::GetGemPackAmount();
    landed = 0;
    // A full bank, also one that this win has just filled, shows its amount at once and no gems
    // fly.
    if (GemPackManager::IsFull()) {
        before = amount;
        return ShowAmount(amount);
    }
    // The win added its gems before this shows; the strip counts from where the bank stood.
    before = GemPackManager::needPlayEffect ? std::clamp(GemPackManager::amountBeforeGain, 0, amount) : amount;
    ShowAmount(before);
    Invoke("fly", kFirstFlight, [this] { PlayGemFlyEffect(); });
}

void PiggyBankDropDown::PlayGemFlyEffect() {
    // The delayed call can come due after the strip was hidden.
    if (!IsActiveInTree()) return;
    if (!pigController) pigController = Make<Vostrel::SpineController>(pig);
    pigController->SetSkeletonTimescale(kPigSpeed);
    landed = 0;
    for (int i = 0; i < kGems; ++i) flights.push_back(StartRoutine(FlyOne(i)));
}

Routine PiggyBankDropDown::FlyOne(int index) {
    // Gem 0 leaves at once and gem 9 after 1.8 seconds.
    co_await WaitSeconds(kGemsApart * static_cast<float>(index));
    if (!IsActiveInTree()) co_return;
    const Ref<Node> flier = Instantiate(gem, gem->Parent());
    flier->SetLocalScale(kGemScale);
    flier->SetActive(true);
    // Listed for StopAllEffects, which stops the routines before they reach their own Destroy.
    flying.push_back(flier);
    Invoke("", kPigWakes, [this] {
        if (!pigController) return;
        pigController->Resume();
        pigController->Play("animation", true);
    });
    co_await Vostrel::Utilities::ArcWorldMove_CRT(flier, gemMidPointTransform->Position(),
                                                  gemEndPointTransform->Position(), kArcSpeed);
    // The strip or the gem may be gone after a wait, so both are checked again before the second
    // arc.
    if (IsActiveInTree() && flier) {
        co_await Vostrel::Utilities::ArcWorldMove_CRT(flier, gemMidPointTransform_2->Position(),
                                                      gemEndPointTransform_2->Position(), kArcSpeed);
    }
    if (flier) Destroy(flier);
    ShowAmount(ShownAfter(before, GemPackManager::GetGemPackAmount(), ++landed));
}

void PiggyBankDropDown::StopAllEffects() {
    for (RoutineHandle& flight : flights) flight.Stop();
    flights.clear();
    // Routines and pending calls end before the gems are destroyed, so nothing moves a destroyed
    // gem or writes a partial count over the final amount.
    CancelInvoke();
    for (const Ref<Node>& flier : flying) {
        if (flier) Destroy(flier);
    }
    flying.clear();
    ShowAmount(GemPackManager::GetGemPackAmount());
}

void PiggyBankDropDown::ShowAmount(int amount) {
    if (txtGem) txtGem->SetText(Strings::ToString(amount));
}

void PiggyBankDropDown::Update() {
    // Replaying the flight is for whoever tunes it, not for players.
    if (RemoveStats::IsDevelopmentBuild() && Vostrel::Utilities::IsPressed_Space()) PlayGemFlyEffect();
}
