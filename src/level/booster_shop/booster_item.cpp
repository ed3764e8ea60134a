/*
 * Shows one booster pack and sells it for gems. The tab calls Init with a table row and then
 * UpdateSales at each refresh, which sets boosterCost, the price that a tap on the buy button
 * takes. A running tutorial overrides that price with zero, both on the label and at the tap. The
 * note button opens a bubble with the description, or with the unlock condition while the booster
 * is locked. Bubbles are shared with the tab through its list_msg, so that opening one hides the
 * rest.
 */
#include "level/booster_shop/booster_item.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "level/booster_shop/booster_controller.h"
#include "level/booster_shop/booster_sales_manager.h"
#include "level/boosters/booster_notes.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/store/store_controller.h"
#include "shop/store/table_store_common.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/msg_indicator_controller.h"

COMPONENT_FIELDS(BoosterItem, root, Optional(anim), txtName, txtPrice, txtReward, txtQuantity, txtSales, imgQuantity,
                 imgSale, imgIcon, imgLock, btnBuy, btnNote);

namespace {

constexpr float kNoteSeconds = 4;

int SalePercent() {
    return GameConfigManager::Instance()->tableStoreCommon->rotationalSales;
}

}  // namespace

void BoosterItem::Init(const BoosterItemCfg& row, Ref<BoosterController> tab, int index) {
    // Stored first, because BoostType(), ShowPrice and ShowPackSize below all read it.
    boosterItemCfg = row;
    boosterController = tab;
    indexBoost = index;
    boosterCost = row.GetPrice();
    I18nExtension::SetTextI18n(txtName, row.name);
    ShowPrice(row.costNew);
    ShowPackSize();
    imgIcon->sprite = StoreController::GetSprite(row.img);

    isLock = !GameUtils::IsBoostUnlocked(BoostType());
    for (const Component* part :
         std::initializer_list<Component*>{txtReward, btnBuy, imgIcon, txtQuantity, imgQuantity}) {
        part->SetActive(!isLock);
    }
    imgLock->SetActive(isLock);
    if (isLock) imgSale->SetActive(false);
    UpdateQuantity();
}

void BoosterItem::OnEnable() {
    // Also when the tab was left before the first show, which would otherwise never come.
    if (boosterController) ShowAfterDelay();
}

void BoosterItem::Start() {
    // Any currency change refreshes the count, since the listener ignores which one it was.
    DataManagerEvent::onCurrencyChange.Add(this, [this](DATA_CURRENCY, int) { UpdateQuantity(); });
    btnBuy->onClick.Add(this, &BoosterItem::OnClickBuyBtn);
    btnNote->onClick.Add(this, &BoosterItem::OnClickNoteBtn);
    I18nExtension::SetTextI18n(txtSales, "IAP/sales_text", {{"VAL", SalePercent()}});
}

void BoosterItem::ShowAfterDelay() {
    root->SetActive(false);
    MonoExtensions::InvokeSafe(this, [this] { root->SetActive(true); }, time_delay_show);
}

void BoosterItem::HideAfterDelay() {
    // Without an animator the row stays as it is until the tab destroys the list.
    if (anim) MonoExtensions::InvokeSafe(this, [this] { anim->SetTrigger("hide"); }, time_delay_hide);
}

void BoosterItem::ShowPackSize() {
    I18nExtension::SetTextI18n(txtReward, "IAP/buy_quantity", {{"NUM", boosterItemCfg.GetNumber()}});
}

void BoosterItem::UpdateQuantity() {
    txtQuantity->SetText(Strings::ToString(DataManager::GetDataCurrency()->GetBooster(BoostType())));
}

void BoosterItem::UpdateSales(bool onSale) {
    isSales = onSale;
    imgSale->SetActive(onSale);
    // The discount is taken from the row's price and not from boosterCost; as the tab repeats this
    // call, the price would otherwise shrink with each refresh.
    const int fullPrice = boosterItemCfg.GetPrice();
    boosterCost = onSale ? BoosterSalesManager::SalePrice(fullPrice, SalePercent()) : fullPrice;
    ShowPrice(boosterCost);
    ShowPackSize();
}

// More than a query: a true answer also sets needCallAutoPopup on the store, even when only the
// price label is being drawn.
bool BoosterItem::CheckBoosterTutorial() {
    if (!TutorialMapView::IsBoostFreeForTutorial(BoostType())) return false;
    if (const Ref<StoreController> store = StoreController::Instance()) store->needCallAutoPopup = true;
    return true;
}

void BoosterItem::ShowPrice(int price) {
    if (CheckBoosterTutorial()) return I18nExtension::SetTextI18n(txtPrice, "Store/free");
    txtPrice->SetText(Strings::ToString(price));
}

void BoosterItem::OnClickBuyBtn() {
    AudioManager::Instance()->PlaySoundBtn();
    if (isLock) return ToggleNote();
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // Asked at the tap: the lesson may have ended since the row was filled.
    const int cost = CheckBoosterTutorial() ? 0 : boosterCost;
    // With a cost of 180 and 150 gems, 30 are missing: OpenSmallIAP gets the 30 and nothing is
    // bought.
    if (const int missing = cost - currency.Gems(); missing > 0) {
        return UIUtils::OpenSmallIAP(missing, Gameplay::GameplayManager::CurrentRestaurant);
    }
    currency.AddBooster(BoostType(), boosterItemCfg.GetNumber(), {{"location", "SHOP"}, {"change_type", "BUY_BOOST"}},
                        true, CURRENCY_CHANGE_TYPE::PURCHASE);
    currency.CostGem(cost, {{"change_type", "BUY_BOOST"}, {"detail", EnumName(BoostType())}, {"location", "SHOP"}});
    UpdateQuantity();
    PlayBuyAnimation();
}

void BoosterItem::PlayBuyAnimation() {
    const Tween squeeze = Tween::Sequence().SetRealTime().SetTarget(this);
    // Shrinks and returns in 0.2 seconds each, so the floating copy starts after 0.4.
    for (const float scale : {0.85f, 1.f})
        squeeze.Append(Tween::Scale(imgIcon->node(), scale, 0.2f).SetEase(Ease::Linear));
    squeeze.OnComplete([this] { FloatPackUp(); });
}

void BoosterItem::FloatPackUp() {
    const Ref<Node> copy = Instantiate(imgIcon->node(), imgIcon->node().Parent());
    // The icon needs a Text below it, which in the copy shows the pack size, such as x3 for a pack
    // of 3. The copy rises by 50 in one second and is then destroyed.
    copy->GetComponentInChildren<Text>()->SetText(Format("x{}", boosterItemCfg.GetNumber()));
    Tween::MoveLocalY(copy, copy->LocalPosition().y + 50, 1).OnComplete([copy] { Destroy(copy); });
}

void BoosterItem::OnClickNoteBtn() {
    AudioManager::Instance()->PlaySoundBtn();
    ToggleNote();
}

void BoosterItem::ToggleNote() {
    if (msgIndicatorCtrl && msgIndicatorCtrl->IsActiveSelf()) return msgIndicatorCtrl->SetActive(false);
    // Hidden and not destroyed, so that each row can reuse its own bubble in ShowNote.
    BoosterNotes::HideAll(boosterController->list_msg);
    const BoosterItemCfg& row = boosterItemCfg;
    dic_multi = isLock ? BoosterNotes::LockParams(row, APIItemMapSupport::GetRestaurantName(row.unlockRes))
                       : BoosterNotes::DescriptionParams(row);
    ShowNote(isLock ? BoosterNotes::LockTerm(row) : row.des);
}

void BoosterItem::ShowNote(const std::string& term) {
    if (msgIndicatorCtrl) {
        msgIndicatorCtrl->InitMulti(term, dic_multi);
    } else {
        const auto keep = [this](Ref<MsgIndicatorController> bubble) { msgIndicatorCtrl = bubble; };
        // The keep callback has to run within this call, because the code right after it already
        // uses msgIndicatorCtrl.
        MsgIndicatorController::CreateWithMulti(term, dic_multi, {}, {}, keep, boosterController->node());
        boosterController->list_msg.push_back(msgIndicatorCtrl);
    }
    // On a tablet the last column's bubble would leave the screen.
    const bool atEdge = GameUtils::IsScreenIpad() && (indexBoost == 3 || indexBoost == 7);
    msgIndicatorCtrl->OnShow(kNoteSeconds);
    // Indices count from 0, so 3 and 7 close the first and second row of four; there the bubble
    // moves 1.5 to the left.
    msgIndicatorCtrl->SetPosition(btnNote->node().Position() - Vec2{atEdge ? 1.5f : 0, 0});
    msgIndicatorCtrl->AutoSize();
}
