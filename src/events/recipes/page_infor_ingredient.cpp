/*
 * Fills the ingredients page of one event: it builds the slot layout that the event's ui_version
 * names, hands each slot its data and decides which of the find, cook and disabled cook buttons
 * shows. The button state is derived from the stored claims and the time left, so CheckShowBtnCook
 * can be called again whenever either may have changed. Cooking loads the event's cook prefab and
 * then posts the event id, which makes the matching PageInforFood unlock its dish and store the
 * claim.
 */
#include "events/recipes/page_infor_ingredient.h"

#include "data/config/game_config_manager.h"
#include "data/records/data_event_collection.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/ingredient_item.h"
#include "events/recipes/table_event_collection.h"
#include "events/recipes/ui_collect_ingredient_progress.h"
#include "events/recipes/ui_recipes.h"
#include "foundation/events/notification_center.h"
#include "progression/level_select/ui_select_level.h"
#include "ui/audio/audio_manager.h"
#include "ui/widgets/wire_button.h"

// The layouts and their lists are optional because MakeLayout fills them later. The progress
// display may be absent for good, so its uses test it first.
COMPONENT_FIELDS(PageInforIngredient, uiTemplates, variants, Optional(uiTemplate0), Optional(uiTemplate1),
                 Optional(uiTemplate2), Optional(uiTemplate3), Optional(uiTemplate4), Optional(uiTemplate5),
                 Optional(uiTemplate6), Optional(uiTemplate7), Optional(uiTemplate8), Optional(listIngredient),
                 Optional(listIngredient2), Optional(listIngredient3), Optional(listIngredient4),
                 Optional(listIngredient5), Optional(listIngredient6), Optional(listIngredient7),
                 Optional(listIngredient8), Optional(listIngredient9), Optional(progressIngredient), btnFind, btnCook,
                 btnCookDis);

namespace {

DataEventCollection& Store() {
    return *DataManager::GetDataModel().eventCollect;
}

}  // namespace

void PageInforIngredient::Start() {
    WireButton(btnFind, this, &PageInforIngredient::FindLevel);
    // The disabled cook button gets an empty action, so a click on it starts nothing.
    WireButton(btnCookDis, this, [] {});
    // OnClickBtnCook plays the button sound itself.
    btnCook->onClick.Add(this, &PageInforIngredient::OnClickBtnCook);
    if (progressIngredient) {
        WireButton(progressIngredient->btnGift, this, [this] {
            const auto book = UIRecipes::Instance();
            if (book && eventData) {
                book->ShowRewarBoxAll(progressIngredient->btnGift->node().Position(),
                                      eventData->final_ingredient.rewards);
            }
        });
    }
}

void PageInforIngredient::FindLevel() {
    if (const auto levels = UISelectLevel::Instance()) levels->OnClickBtnNextLevel();
}

void PageInforIngredient::InitData(int row) {
    const auto& table = GameConfigManager::Instance()->tableCollectEvent;
    if (!table || row < 0 || row >= static_cast<int>(table->datas.size())) return;
    eventData = &table->datas[row];
    // Runs before the layout is chosen, so the progress visibility set below has the last word.
    CheckShowBtnCook();

    const int version = eventData->ui_version;
    const bool running = EventCL::EventManager::GetTimeRemainingByEvent(*eventData) >= 1;
    const bool known = version >= 0 && version <= 8;
    // A version outside 0 to 8 takes the slots of layout 0, which keeps the index inside the nine
    // entries.
    std::vector<Ref<IngredientItem>>& slots = MakeLayout(known ? version : 0);
    if (progressIngredient && (version <= 1 || !known)) progressIngredient->SetActive(false);
    // Versions 2 to 4 show the progress only while the event runs. For 5 to 8 it stays as
    // CheckShowBtnCook left it.
    if (progressIngredient && version >= 2 && version <= 4) progressIngredient->SetActive(running);

    const Ref<Node> variantNodes[] = {uiTemplate0, uiTemplate1, uiTemplate2, uiTemplate3, uiTemplate4,
                                      uiTemplate5, uiTemplate6, uiTemplate7, uiTemplate8};
    for (int i = 0; i < 9; ++i) {
        // Layouts that were never made are null here and are skipped.
        if (variantNodes[i]) variantNodes[i]->SetActive(i == version);
    }
    const int count = static_cast<int>(eventData->ingredient_datas.size());
    // The loop follows the slots, not the ingredients: with 4 ingredients in a layout of 6 slots,
    // the first 4 are filled and the last 2 disabled.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (i < count) {
            slots[i]->SetActive(true);
            slots[i]->InitData(*eventData, this);
        } else {
            slots[i]->DisableStatus();
        }
    }
}

// A page fills the slots of the layout that its recipe names, so the others are never made: they were most of the
// page's nodes, and the book copies a page for each recipe as it opens. A layout is made hidden, as the page held it,
// and is shown after the variants before it are hidden.
std::vector<Ref<IngredientItem>>& PageInforIngredient::MakeLayout(int version) {
    // These arrays hold pointers to the members, so a layout made below is kept by the page. The
    // version must be 0 to 8, as InitData ensures.
    Ref<Node>* const variantNodes[] = {&uiTemplate0, &uiTemplate1, &uiTemplate2, &uiTemplate3, &uiTemplate4,
                                       &uiTemplate5, &uiTemplate6, &uiTemplate7, &uiTemplate8};
    std::vector<Ref<IngredientItem>>* const lists[] = {&listIngredient,  &listIngredient2, &listIngredient3,
                                                       &listIngredient4, &listIngredient5, &listIngredient6,
                                                       &listIngredient7, &listIngredient8, &listIngredient9};
    Ref<Node>& layout = *variantNodes[version];
    std::vector<Ref<IngredientItem>>& slots = *lists[version];
    // A layout that exists is reused; making it again would append a second set of slots to the
    // list. Without a template for this version the list is returned empty.
    if (layout || version >= static_cast<int>(uiTemplates.size())) return slots;
    layout = Templates::Instantiate(uiTemplates[version], variants);
    slots.reserve(layout->ChildCount());
    for (int i = 0; i < layout->ChildCount(); ++i) {
        // Slots keep the order of the layout's children, and that order decides which ingredient
        // each one shows. Children without the component are passed over.
        if (const Ref<IngredientItem> slot = layout->Child(i)->GetComponent<IngredientItem>()) slots.push_back(slot);
    }
    return slots;
}

void PageInforIngredient::CheckShowBtnCook() {
    if (!eventData) return;
    const bool cooked =
        Store().GetScoreEventDataModel(eventData->event_id, eventData->final_ingredient.id).isClaim == 1;
    // The end of the event is tested before the claim, so a finished event shows no buttons and no
    // progress even when its dish was cooked.
    if (EventCL::EventManager::GetTimeRemainingByEvent(*eventData) < 1) {
        for (const Ref<Button>& button : {btnCookDis, btnCook, btnFind}) button->SetActive(false);
        if (progressIngredient) progressIngredient->SetActive(false);
        return;
    }
    if (cooked) {
        for (const Ref<Button>& button : {btnCookDis, btnCook, btnFind}) button->SetActive(false);
        // The dish is already claimed, so the total is shown as full without counting the
        // ingredients.
        return SetTotalProgressDone();
    }
    // Exactly one of the two shows at first: find for versions above 1, the disabled cook button
    // for 0 and 1.
    btnFind->SetActive(eventData->ui_version > 1);
    btnCook->SetActive(false);
    btnCookDis->SetActive(!btnFind->IsActiveSelf());

    const int total = static_cast<int>(eventData->ingredient_datas.size());
    int claimed = 0;
    for (const EventCL::IngredientData& item : eventData->ingredient_datas) {
        claimed += Store().GetScoreEventDataModel(eventData->event_id, item.id).isClaim == 1 ? 1 : 0;
    }
    // The test on total keeps an event without ingredients from offering to cook, since 0 of 0
    // would match.
    if (claimed == total && total > 0) {
        // Touching the tutorial does the same as pressing the cook button.
        if (const auto book = UIRecipes::Instance()) book->ShowTut(Bind([this] { OnClickBtnCook(); }));
        btnCook->SetActive(true);
        btnCookDis->SetActive(false);
        btnFind->SetActive(false);
    }
    if (progressIngredient) progressIngredient->Set(claimed, total);
}

void PageInforIngredient::SetTotalProgressDone() {
    // Versions 0 and 1 have no total to mark.
    if (!progressIngredient || !eventData || eventData->ui_version <= 1) return;
    progressIngredient->SetDone(static_cast<int>(eventData->ingredient_datas.size()));
}

void PageInforIngredient::OnClickBtnCook() {
    AudioManager::Instance()->PlaySoundBtn();
    const Ref<UIRecipes> book = UIRecipes::Instance();
    if (!book || !eventData) return;
    book->HideTut();
    // Raised before the load starts, so that a second press cannot start another cook meanwhile.
    // The callback lowers it.
    book->ShowPreventTouchDark();
    const int eventId = eventData->event_id;
    EventCL::EventManager::LoadPrefabCook(*eventData, book->cookAnchor, Bind([this, eventId] {
        // The book is looked up again because it may have gone by the time the callback runs.
        if (const auto open = UIRecipes::Instance()) open->HidePreventTouchDark();
        // The name must match the one that PageInforFood registers, which is the event id as text.
        NotificationCenter::DefaultCenter()->PostNotification(std::to_string(eventId));
        // Hidden directly: the claim is stored only at the end of the unlock effect, so
        // CheckShowBtnCook would still show the button now.
        btnCook->SetActive(false);
    }));
}
