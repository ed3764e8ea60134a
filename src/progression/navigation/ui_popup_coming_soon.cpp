/*
 * Sets up the paged announcement each time the window is enabled: page buttons, contact buttons
 * and the name of the coming restaurant. Page buttons switch pages through ShowPopup until the
 * fourth, which closes the window.
 */
#include "progression/navigation/ui_popup_coming_soon.h"

#include "progression/navigation/comming_soon_navi_item.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UIPopupComingSoon, btnNexts, popups, btnEmail, btnFace, btnInstagram, txtRestName);

namespace {

constexpr int kPageButtons = 4;

// Ids need not follow map order: the next one is past the highest, so that no restaurant of the map is promised.
int ComingRestaurantId() {
    const std::vector<int>& ids = APIItemMapSupport::ListIdMap;
    const int last = APIItemMapSupport::GetLastRestaurant();
    // With last at 6 and 7 already on the map, a highest id of 9 gives 10; with 7 free the answer
    // is 7.
    return Contains(ids, last + 1) ? *std::max_element(ids.begin(), ids.end()) + 1 : last + 1;
}

}  // namespace

void UIPopupComingSoon::OnEnable() {
    Base::OnEnable();
    InitEvent();
    InitRestName();
}

void UIPopupComingSoon::InitEvent() {
    for (int index = 0; index < std::min(Count(btnNexts), kPageButtons); ++index) {
        // Enabling runs this again, so the window's earlier handlers go first; otherwise one press
        // would act several times.
        btnNexts[index]->onClick.RemoveAll(this);
        if (index + 1 < kPageButtons) {
            btnNexts[index]->onClick.Add(this, [this, index] { ShowPopup(index + 1); });
        } else {
            btnNexts[index]->onClick.Add(this, [this] { Base::OnClickBtnClose(); });
        }
    }
    // Unlike the list's cell, the window's buttons make no sound.
    for (const Ref<Button>& button : {btnEmail, btnFace, btnInstagram}) button->onClick.RemoveAll(this);
    btnEmail->onClick.Add(this, [] { CommingSoonNaviItem::OnClickBtnEmail(); });
    btnFace->onClick.Add(this, [] { CommingSoonNaviItem::OnClickBtnFace(); });
    btnInstagram->onClick.Add(this, [] { CommingSoonNaviItem::OnClickBtnInstagram(); });
}

void UIPopupComingSoon::InitRestName() {
    const std::string name = I18nExtension::GetTextI18n(Format("REST_NAME_{}", ComingRestaurantId()));
    txtRestName->SetText("\u201c" + name + "\u201d");
}

void UIPopupComingSoon::ShowPopup(int id) {
    // An id outside the list hides every page.
    for (int page = 0; page < Count(popups); ++page) popups[page]->SetActive(page == id);
}
