/*
 * Runs the purchase popup for the booster type held in GameplayManager, which is read again at
 * each step instead of being copied. Showing it picks the animation, texts and unit price; plus
 * and minus change the quantity, and Buy either opens the gem offer or adds the boosters and then
 * takes the gems. Use only flips a flag: the booster is triggered when the popup closes, through
 * the HUD's own button handler. In between, onCurrencyChange keeps the displayed stock current.
 */
#include "level/boosters/ui_buy_boost_gameplay.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "kitchen/config/configs_manager.h"
#include "level/hud/ui_manager.h"
#include "level/pause/quitting.h"
#include "level/play/gameplay_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/top_bar/ui_topbar_manager.h"

using namespace Gameplay;

COMPONENT_FIELDS(UIBuyBoostGameplay, btnUse, btnSub, btnAdd, btnBuy, boostAnim, titleText, txtContent, txtQuantity,
                 txtNumber, txtPrice, slotObj, blockTouch, useRoot, unuseRoot, imgBgNornal, imgBgSelect);

namespace {

constexpr const char* kUseTutorial = "use_boost";

// The type has to be set before the popup is shown, since Setups chooses the texts and the price
// by it.
BOOST_TYPE Booster() {
    return GameplayManager::Instance()->CurrentBuyBoosterPopupType;
}

// Empty for a booster that has no button in the HUD.
std::string AnimationOf(BOOST_TYPE type) {
    if (type == BOOST_TYPE::HAPPY_HOUR) return "boost1_idle";
    if (type == BOOST_TYPE::GROCERIES) return "boost2_idle";
    return type == BOOST_TYPE::LOLLIPOP ? "boost3_idle" : "";
}

// Uses nothing of the popup, so it can run at once or as a delayed call. Without a guide, or
// without a tutorial under this key, nothing happens.
void ShowUseTutorial() {
    TutorialMapView* const guide = TutorialMapView::Find();
    if (guide && guide->CheckHasTutByKeyTut(kUseTutorial)) guide->ActiveTutorial();
}

}  // namespace

void UIBuyBoostGameplay::Awake() {
    Base::Awake();
    // The blocker is on only from a purchase until PlayAnimBuy reports its end.
    UnBlockTouch();
    // The handler ignores which currency changed and simply reads this booster's stock again.
    DataManagerEvent::onCurrencyChange.Add(this, [this](DATA_CURRENCY, int) { UpdateQuantity(); });
}

void UIBuyBoostGameplay::OnDestroy() {
    Base::OnDestroy();
    // Stops a tutorial that is still waiting out its delay, so that it does not open after the
    // popup is gone.
    CancelTut();
}

void UIBuyBoostGameplay::InitBtnEvents() {
    btnAdd->onClick.Add(this, &UIBuyBoostGameplay::OnClickButtonAdd);
    btnSub->onClick.Add(this, &UIBuyBoostGameplay::OnClickButtonSub);
    btnUse->onClick.Add(this, &UIBuyBoostGameplay::OnClickBtnUse);
    btnBuy->onClick.Add(this, &UIBuyBoostGameplay::OnPressed_Buy);
}

void UIBuyBoostGameplay::UpdateUI() {
    Base::UpdateUI();
    UpdateQuantity();
    UpdateUseUi();
}

void UIBuyBoostGameplay::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarGem();
    Setups();
}

void UIBuyBoostGameplay::Setups() {
    // Both states share one animation name. It is empty for a booster without a HUD button, and
    // PlayAnim ignores an empty name.
    animIdle = animActive = AnimationOf(Booster());
    const BoosterItemCfg* row = GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(Booster(), true);
    // Without a row or an animation the texts stay as they were and priceBoost keeps its last
    // value, 120 at first.
    if (row && !animIdle.empty()) {
        I18nExtension::SetTextI18n(titleText, "Booster/TITLE_" + EnumName(Booster()));
        I18nExtension::SetTextI18n(txtContent, row->des, {{"TIME", ConfigsManager::Instance()->RushHourBoostTime()}});
        priceBoost = row->costX1;
        PlayAnim(animIdle, true);
    }
    // Comes after the price is read, because the total on display is worked out here.
    SetQuantityToBuy(1);
}

void UIBuyBoostGameplay::SetQuantityToBuy(int quantity) {
    // The quantity never drops below 1: minus at 2 gives 1, and minus again leaves 1. At a unit
    // price of 120, a quantity of 3 shows 360.
    quantityToBuy = std::max(quantity, 1);
    txtNumber->SetText(Strings::ToString(quantityToBuy));
    txtPrice->SetText(Strings::ToString(quantityToBuy * priceBoost));
}

void UIBuyBoostGameplay::OnClickButtonAdd() {
    SetQuantityToBuy(quantityToBuy + 1);
    AudioManager::Instance()->PlaySoundBtn();
}

void UIBuyBoostGameplay::OnClickButtonSub() {
    SetQuantityToBuy(quantityToBuy - 1);
    AudioManager::Instance()->PlaySoundBtn();
}

void UIBuyBoostGameplay::UpdateQuantity() {
    currentQuantity = DataManager::GetDataCurrency()->GetBooster(Booster());
    slotObj->SetActive(true);
    txtQuantity->SetText(Strings::ToString(currentQuantity));
}

void UIBuyBoostGameplay::UpdateUseUi() {
    useRoot->SetActive(isUsing);
    imgBgSelect->SetActive(isUsing);
    unuseRoot->SetActive(!isUsing);
    imgBgNornal->SetActive(!isUsing);
}

void UIBuyBoostGameplay::OnPressed_Buy() {
    CancelTut();
    const int price = quantityToBuy * priceBoost;
    // With 2 boosters at 120 and 200 gems, 40 are missing: the offer opens for those 40 and
    // nothing is bought. With 240 gems or more the result is zero or negative and the purchase
    // goes on.
    const int missing = price - DataManager::GetDataCurrency()->Gems();
    if (missing > 0) return UIUtils::OpenSmallIAP(missing);
    AddNumBoostByType(price);
}

void UIBuyBoostGameplay::AddNumBoostByType(int gemSub) {
    // Taken before the stock changes, because a currency event raised by AddBooster would
    // overwrite currentQuantity through UpdateQuantity. The counting animation needs the old
    // number as its start.
    const int before = currentQuantity;
    const std::string detail = EnumName(Booster());
    DataCurrency& currency = *DataManager::GetDataCurrency();
    currency.AddBooster(Booster(), quantityToBuy,
                        {{"location", "GAMEPLAY"}, {"detail", detail}, {"change_type", "BUY_BOOST"}}, true,
                        CURRENCY_CHANGE_TYPE::PURCHASE);
    currency.CostGem(gemSub, {{"change_type", "BUY_BOOST"}, {"detail", detail}, {"location", "GAMEPLAY"}});
    UpdateQuantity();
    BlockTouch();
    UIUtils::OnPlayCountAnimation(before, currentQuantity, 0.5f, txtQuantity);
    // After Awake this callback is the one place that lifts the blocker, so an animation added to
    // PlayAnimBuy must call it in every case.
    PlayAnimBuy(Bind([this] {
        UnBlockTouch();
        if (!isUsing) OfferUseTutorial();
    }));
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Upgrade_Success);
}

// A player who has seen it before gets a moment to press Use unprompted.
void UIBuyBoostGameplay::OfferUseTutorial() {
    if (DataManager::GetDataModel().tutorial->GetInt(kUseTutorial) == 0) return ShowUseTutorial();
    // The handle is kept so that Buy, Use or the popup's destruction can cancel the two-second
    // wait.
    showTutDelay = UIUtils::DelayCall(2, ShowUseTutorial);
}

// Nothing is spent here. The flag can be flipped back and forth until the popup closes, and a
// press with no stock is ignored.
void UIBuyBoostGameplay::OnClickBtnUse() {
    CancelTut();
    if (currentQuantity <= 0) return;
    isUsing = !isUsing;
    UpdateUseUi();
    PlayAnim(isUsing ? animActive : animIdle, false);
}

void UIBuyBoostGameplay::OnClickBtnUseTut() {
    if (!isUsing) OnClickBtnUse();
}

void UIBuyBoostGameplay::PlayAnim(const std::string& name, bool loop, Action onComplete) {
    // A running animation is not interrupted: a request made meanwhile is dropped together with
    // its onComplete. The Use state still changes then, as OnClickBtnUse sets it before asking for
    // the animation.
    if (isPlayAnim || name.empty()) return;
    isPlayAnim = true;
    boostAnim->Play(name, loop)->completed.Add(this, [this, onComplete](TrackEntry&) {
        isPlayAnim = false;
        onComplete();
    });
}

void UIBuyBoostGameplay::PlayAnimBuy(Action onFinish) {
    onFinish();
}

void UIBuyBoostGameplay::BlockTouch() {
    blockTouch->SetActive(true);
}

void UIBuyBoostGameplay::UnBlockTouch() {
    blockTouch->SetActive(false);
}

void UIBuyBoostGameplay::OnClickBtnClose() {
    // Without the map view the popup stands over a level, which has to run again before the
    // callback below triggers the booster.
    if (!MapHudView::Instance()) Quitting::ResumeLevel();
    // The base runs it before it returns.
    onHideCallBack = [this] { CheckUsingBoost(); };
    Base::OnClickBtnClose();
    UITopbarManager::Instance()->UpdateTopBarState();
}

// LOLLIPOP and GROCERIES share one HUD handler, told apart by its first argument, which is true
// for GROCERIES. Other types trigger nothing.
void UIBuyBoostGameplay::CheckUsingBoost() {
    if (!isUsing) return;
    const BOOST_TYPE type = Booster();
    if (type == BOOST_TYPE::HAPPY_HOUR) {
        UIManager::Instance()->OnBoostButtonPressed_HappyHour(false);
    } else if (type == BOOST_TYPE::LOLLIPOP || type == BOOST_TYPE::GROCERIES) {
        UIManager::Instance()->OnBoostButtonPressed_Lollipop(type == BOOST_TYPE::GROCERIES, false);
    }
}
