/*
 * Fills two popup windows, each with a row of buttons cloned from a hidden template, and hands the
 * player's pick to a callback. A click reaches the item first, which marks itself and calls its
 * controller, and the controller unmarks the rest. The pick lives in a static field that showing
 * the window clears. The send button passes it on through OnHide, or shows a tip while nothing is
 * picked.
 */
#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_restaurant.h"
#include "progression/rules/api_item_map_support.h"
#include "social/chat/choose_boost_controller.h"
#include "social/chat/choose_rest_controller.h"
#include "social/teams/table_social.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(ChooseRestItem, btnChoose, imgRest, txtName, txtQuantity, checkMark);
COMPONENT_FIELDS(ChooseRestController, restItemTemplate, btnAsk, scrollRect);
COMPONENT_FIELDS(ChooseBoostItem, txtName, imgIcon, imgMark, imgBG, btnChoose);
COMPONENT_FIELDS(ChooseBoostController, btnSend, scrollBoost, chooseBoostItem);

namespace {

// A new button of the row, made from the hidden template.
template <class T>
Ref<T> NewButton(const Ref<Node>& original, const Ref<ScrollView>& row) {
    const Ref<Node> copy = Instantiate(original, row->content);
    UIUtils::Reset(copy);
    // The controllers switch the template off in Awake, so a copy has to be switched on to be
    // seen.
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

// Send with nothing chosen: the tip rises from above the button, clear of its word and of the row.
void TipChooseFirst(const Ref<Button>& send, const std::string& term) {
    TipText::Create(&send->node(), TipDirection::Up, term, {.marginPosY = 100});
}

}  // namespace

// --- Restaurants ---

void ChooseRestItem::Awake() {
    if (btnChoose) btnChoose->onClick.Add(this, [this] { Select(); });
}

void ChooseRestItem::UpdateUi() {
    txtName->SetText(APIItemMapSupport::GetNameRestI18(data.id_map));
    txtQuantity->SetText(Strings::ToString(GameConfigManager::Instance()->tableSocial->helpCoinAmountTotal));
    // The callback captures the image and the id instead of the item, so it needs nothing else
    // from the item when the atlas arrives. For id 7 it looks for "coin7", then "coin1", and with
    // neither the image keeps its present sprite.
    const Ref<Image> image = imgRest;
    const int id = data.id_map;
    ResourceManager::LoadCommonAtlas([image, id](Atlas atlas) {
        if (!image || !atlas) return;
        Sprite sprite = atlas.GetSprite(Format("coin{}", id));
        if (!sprite) sprite = atlas.GetSprite("coin1");
        if (sprite) image->sprite = sprite;
    });
    checkMark->SetActive(false);
}

// Works as a toggle. With 3 chosen, a click on 3 clears the pick and returns before the controller
// is called; a click on 5 replaces the pick, and the controller then unmarks 3.
void ChooseRestItem::Select() {
    const Ref<ChooseRestItem>& chosen = ChooseRestController::currentRestItem;
    if (chosen && chosen->data.id_map == data.id_map) {
        ChooseRestController::currentRestItem = nullptr;
        return checkMark->SetActive(false);
    }
    ChooseRestController::currentRestItem = this;
    checkMark->SetActive(true);
    if (controller) controller->OnSelect(this);
}

void ChooseRestItem::Deselect() {
    checkMark->SetActive(false);
}

void ChooseRestController::Awake() {
    Base::Awake();
    if (restItemTemplate) restItemTemplate->SetActive(false);
    if (btnAsk) btnAsk->onClick.Add(this, [this] { OnClickBtnAsk(); });
}

void ChooseRestController::OnShow() {
    Base::OnShow();
    Init();
}

void ChooseRestController::Init() {
    currentRestItem = nullptr;
    const auto& restaurants = APIItemMapSupport::ListItemMap;
    // Walks the list backwards, so its last restaurant comes first in the row. A restaurant
    // without saved data counts as locked, and locked ones are skipped except the first
    // restaurant. From 1, 2, 3 with only 3 locked, the row shows 2, then 1.
    for (auto it = restaurants.rbegin(); it != restaurants.rend(); ++it) {
        const DataRestaurant* store = GameUtils::GetDataRest(it->id_map);
        const bool unlocked = store && const_cast<DataRestaurant*>(store)->UnlockState() != 0;
        if (!unlocked && !APIItemMapSupport::IsFirstRest(it->id_map)) continue;
        const Ref<ChooseRestItem> item = NewButton<ChooseRestItem>(restItemTemplate, scrollRect);
        item->data = *it;
        item->controller = this;
        item->UpdateUi();
        listRestItems.push_back(item);
    }
    scrollRect->SetHorizontalPosition(0);
}

void ChooseRestController::OnSelect(const Ref<ChooseRestItem>& item) {
    for (const Ref<ChooseRestItem>& other : listRestItems) {
        if (other && other->data.id_map != item->data.id_map) other->Deselect();
    }
}

void ChooseRestController::OnClickBtnAsk() {
    if (!currentRestItem) return TipChooseFirst(btnAsk, "Social/select_a_rest_to_ask");
    // The id and the callback are copied before hiding, so the lambda reads neither the window nor
    // the static pick, which the next Init clears.
    const int restaurant = currentRestItem->data.id_map;
    const Callback<int> send = OnSendCallBack;
    OnHide([send, restaurant] {
        if (send) send(restaurant);
    });
}

// --- Boosters ---

void ChooseBoostItem::Awake() {
    if (btnChoose) btnChoose->onClick.Add(this, [this] { OnSelect(); });
}

void ChooseBoostItem::Init(const ChooseBoostData& entry, Ref<ChooseBoostController> owner) {
    data = entry;
    controller = owner;
    I18nExtension::SetTextI18n(txtName, entry.name);
    const Ref<Image> image = imgIcon;
    const std::string sprite = entry.img;
    ResourceManager::LoadCommonAtlas([image, sprite](Atlas atlas) {
        if (image && atlas && atlas.GetSprite(sprite)) image->sprite = atlas.GetSprite(sprite);
    });
    imgMark->SetActive(false);
}

// Unlike a restaurant, a booster stays chosen when clicked again.
void ChooseBoostItem::OnSelect() {
    imgMark->SetActive(true);
    if (controller) controller->OnSelect(this);
}

void ChooseBoostItem::OnDeselect() {
    imgMark->SetActive(false);
}

void ChooseBoostController::Awake() {
    Base::Awake();
    if (chooseBoostItem) chooseBoostItem->SetActive(false);
    if (btnSend) btnSend->onClick.Add(this, [this] { OnClickBtnSend(); });
}

void ChooseBoostController::OnShow() {
    chooseBoostData.reset();
    Base::OnShow();
}

// OnShow builds no buttons here, so the caller must run this to fill the row and set the callback.
void ChooseBoostController::InitData(Callback<const ChooseBoostData&> send) {
    for (const ChooseBoostData& entry : ChooseBoostDataCfg::Get().chooseBoostDatas) {
        const Ref<ChooseBoostItem> item = NewButton<ChooseBoostItem>(chooseBoostItem, scrollBoost);
        item->Init(entry, this);
        listBoostItem.push_back(item);
    }
    scrollBoost->SetHorizontalPosition(0);
    onSend = std::move(send);
}

void ChooseBoostController::OnSelect(const Ref<ChooseBoostItem>& item) {
    // Keeps a copy of the entry, not the button, so sending does not depend on the item.
    chooseBoostData = item->data;
    for (const Ref<ChooseBoostItem>& other : listBoostItem) {
        if (other && other->data.type != item->data.type) other->OnDeselect();
    }
}

void ChooseBoostController::OnClickBtnSend() {
    if (!chooseBoostData) return TipChooseFirst(btnSend, "Social/you_must_select_a_boost");
    // Copied for the lambda because OnShow resets the static pick.
    const ChooseBoostData chosen = *chooseBoostData;
    const Callback<const ChooseBoostData&> send = onSend;
    OnHide([send, chosen] {
        if (send) send(chosen);
    });
}
