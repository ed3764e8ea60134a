/*
 * Shows one recommended upgrade in a bubble that pops in and, once pressed, goes away after a
 * delay. Show fills the picture and the name and starts the growth; the press handler it registers
 * starts the wait in AutoHide.
 */
#include "upgrades/offers/upgrade_recommend_bubble.h"

#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

using Gameplay::GameplayManager;

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kHideAfter = 2;

}  // namespace

COMPONENT_FIELDS(UpgradeRecommendBubble, imgItem, txtName);

void UpgradeRecommendBubble::Show(const UpgradeData& data, const Sprite& picture, const std::string& previousMulti) {
    currentUpgradeData = data;
    if (!IsActiveInTree()) SetActive(true);
    imgItem->sprite = picture;
    const std::string term =
        Format("Upgrade/{0}upgr_{1}_{2}", previousMulti, GameplayManager::CurrentRestaurant, data.id);
    txtName->SetText(I18nExtension::GetTextI18n(term));

    grow_.Kill();
    node().SetLocalScale(Vec2{0.6f, 0.5f});
    grow_ = Tween::Scale(&node(), 1, kGrowSeconds).SetEase(Ease::OutBack).SetRealTime().SetTarget(this);
    if (const Ref<Button> self = GetComponent<Button>()) {
        // Show can run repeatedly on one component, so the old handler goes first; otherwise
        // presses would pile up calls.
        self->onClick.RemoveAll(this);
        self->onClick.Add(this, &UpgradeRecommendBubble::AutoHide);
    }
}

void UpgradeRecommendBubble::AutoHide() {
    // Another press restarts the two seconds.
    hide_.Kill();
    hide_ = UIUtils::DelayCall(kHideAfter, Bind([this] { SetActive(false); })).SetTarget(this);
}
