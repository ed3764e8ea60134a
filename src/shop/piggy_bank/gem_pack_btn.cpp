/*
 * Opens the gem bank from its map button and plays the effect of gems added to it. The effect
 * reads the amounts before and after the gain from GemPackManager, counts between them and lets
 * the added amount rise.
 */
#include "shop/piggy_bank/gem_pack_btn.h"

#include "shop/piggy_bank/gem_pack_controller.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"

COMPONENT_FIELDS(GemPackBtn, txtQuantity, txtTime, timeBar, txtAddAmount, gemEffectRect);

namespace {

constexpr float kCountSeconds = 1;
constexpr float kRiseSeconds = 2;
constexpr float kRise = 50;

}  // namespace

void GemPackBtn::OnEnable() {
    Base::OnEnable();
    btnPack = GetComponent<Button>();
    // Enabling can happen many times; without the removal, one tap would open the window once per
    // enabling.
    btnPack->onClick.RemoveAll(this);
    btnPack->onClick.Add(this, [this] { OnClickGemPackBtn(); });
}

void GemPackBtn::OnClickGemPackBtn(const Action& onHide) {
    const Ref<GemPackController> window = PopupManager::Open<GemPackController>(UIConstants::UIGemPack, {}, onHide);
    // If no window opens, nothing would ever hide, so the continuation runs here.
    if (!window) return onHide();
    window->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
    window->Setup();
}

void GemPackBtn::PlayAddEffect() {
    GemPackManager::needPlayEffect = false;
    const int amount = GemPackManager::GetGemPackAmount();
    // The count starts where the bank stood before the win, so a win that the bank's top cut short shows what it
    // really added.
    const int before = std::clamp(GemPackManager::amountBeforeGain, 0, amount);
    Node& effect = *gemEffectRect;
    const Vec2 home = effect.AnchoredPosition();
    effect.SetActive(true);
    txtAddAmount->SetText("+" + Strings::ToString(amount - before));
    txtQuantity->SetText(Strings::ToString(before));
    UIUtils::OnPlayCountAnimation(before, amount, kCountSeconds, txtQuantity);
    rise.Kill();
    rise = Tween::MoveAnchored(gemEffectRect, home + Vec2{0, kRise}, kRiseSeconds)
               .SetRealTime()
               .SetTarget(this)
               .OnComplete(Bind([this, home] {
                   // Put back at its start, so the next rise begins from the same place.
                   gemEffectRect->SetActive(false);
                   gemEffectRect->SetAnchoredPosition(home);
               }));
}
