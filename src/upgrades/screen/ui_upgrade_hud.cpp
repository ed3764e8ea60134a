/*
 * Fills the top bar of the upgrade screen and keeps it in step with the player's money and
 * upgrades. UpdateUi writes everything at once for mapId, which must be set before it; later
 * currency changes arrive through the event that Awake subscribes to and count the labels up or
 * down. The upgrade bar is separate: it moves only when UpdateUpgradeBar is called.
 */
#include "upgrades/screen/ui_upgrade_hud.h"

#include "content/bundles/resource_manager.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/widgets/ui_progress_bar.h"

COMPONENT_FIELDS(UIUpgradeHUD, progressBar, btnAddGem, txtRestName, txtProgress, txtCoin, txtGem, imgCoin, imgGem,
                 Optional(imgArrow), groupCoin, groupGem);

namespace {

constexpr float kCountSeconds = 0.6f;
constexpr float kBarDelay = 0.5f;
constexpr float kBarSeconds = 0.3f;

int ShownNumber(const Ref<Text>& label) {
    // A label whose text isn't a whole number counts as 0, so its next animation starts from
    // there.
    return Strings::TryParseInt(label->GetText()).value_or(0);
}

std::string PercentText(float progress) {
    // Percent cuts the fraction off, so 0.995 reads 99% and 100% appears only when progress
    // reaches 1.
    return Strings::ToString(UIUpgradeHUD::Percent(progress)) + "%";
}

}  // namespace

void UIUpgradeHUD::Awake() {
    // Removing this object's listeners first keeps a single click from opening the store twice.
    btnAddGem->onClick.RemoveAll(this);
    btnAddGem->onClick.Add(this, &UIUpgradeHUD::OnClickBtnAddGem);
    // The event's own values are ignored, because UpdateUIAnimation reads the current totals
    // itself.
    DataManagerEvent::onCurrencyChange.Add(this, [this](DATA_CURRENCY, int) { UpdateUIAnimation({}, 0); });
    const std::string& language = I18nManager::GetCurrentLanguage();
    if (imgArrow && (language == "Chinese" || language == "Korean")) {
        imgArrow->node().SetLocalPosition({-550, imgArrow->node().LocalPosition().y});
    }
}

void UIUpgradeHUD::UpdateUi() {
    txtRestName->SetText(APIItemMapSupport::GetNameRestI18(mapId));
    UpdateCurrency();
    UpdateUpgradeBar(false);
}

void UIUpgradeHUD::UpdateCurrency() {
    txtGem->SetText(Strings::ToString(DataManager::GetDataCurrency()->Gems()));
    txtCoin->SetText(Strings::ToString(DataManager::GetRestaurantCoins(mapId)));
    ResourceManager::LoadIconCoin(mapId, Bind([this](Sprite sprite) { imgCoin->sprite = sprite; }));
}

void UIUpgradeHUD::UpdateUIAnimation(REWARD_TYPE /*type*/, int /*amount*/) {
    const int coins = DataManager::GetRestaurantCoins(mapId);
    const int gems = DataManager::GetDataCurrency()->Gems();
    // Starts from the number on the label, not from a remembered one: a label at 100 with 250
    // coins held counts from 100 to 250 in 0.6 s.
    if (ShownNumber(txtCoin) != coins)
        UIUtils::OnPlayCountAnimation(ShownNumber(txtCoin), coins, kCountSeconds, txtCoin);
    if (ShownNumber(txtGem) != gems) UIUtils::OnPlayCountAnimation(ShownNumber(txtGem), gems, kCountSeconds, txtGem);
}

float UIUpgradeHUD::Progress(int restId) {
    const int total = GameUtils::UpgradeFullStepCount(restId);
    // A restaurant without upgrade steps gives 0 instead of a division by zero. Otherwise 7 steps
    // of 12 give 0.583, shown as 58%, and the cap holds the bar at full.
    if (total <= 0) return 0;
    return std::min(static_cast<float>(GameUtils::UpgradeMadeCount(restId)) / static_cast<float>(total), 1.0f);
}

void UIUpgradeHUD::UpdateUpgradeBar(bool animate) {
    const float progress = Progress(mapId);
    // The handle holds first the delay and then the count, so this stops either phase before an
    // older value can overwrite the new one.
    fill_.Kill();
    if (!animate) {
        txtProgress->SetText(PercentText(progress));
        progressBar->SetFillAmount(progress);
        return;
    }
    // Both steps end with the bar, which may close before they are due.
    fill_ = UIUtils::DelayCall(kBarDelay, Bind([this, progress] {
                                   // The bar moves from its present fill, and the percentage
                                   // changes only when it arrives, 0.8 s after the call.
                                   fill_ = UIUtils::CountNumberAnim(
                                               progressBar->FillAmount(), progress, kBarSeconds,
                                               Bind([this](float amount) { progressBar->SetFillAmount(amount); }),
                                               Bind([this, progress] { txtProgress->SetText(PercentText(progress)); }))
                                               .SetTarget(this);
                               }))
                .SetTarget(this);
}

void UIUpgradeHUD::ShowTopbar(bool show) {
    groupCoin->SetActive(show);
    groupGem->SetActive(show);
}

void UIUpgradeHUD::OnClickBtnAddGem() {
    // The store opens for the restaurant in play, which is read here instead of mapId.
    UIUtils::OpenStoreTab(Gameplay::GameplayManager::CurrentRestaurant, STORE_TYPE::BUNDLE, {}, false,
                          POPUP_SHOW_TYPE::AUTO_POP);
}
