/*
 * Sets up and styles one button of the event's leader boards. Start gives a restaurant button its
 * id, name, picture and lock from the current event, and leaves a kind tab as it was laid out.
 * Choosing and unchoosing both go through SetState, which switches paired nodes and recolours the
 * label.
 */
#include "events/weekly/button_leader.h"

#include "content/bundles/asset_bundle_loader.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/ui_event_leader_board.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(ButtonLeader, typeButton, indexItem, titleSelect, titleNormal, tabChoose, tabHide, lockRoot, imgBlue,
                 txtName, iconRes, titleOutline, titleOutlineColor_Selected, titleOutlineColor_UnSelected);

// A restaurant button past the event's restaurants, or whose id does not read, hides.
void ButtonLeader::Start() {
    contentText = txtName;
    if (typeButton != ButtonLeaderType::RestButton) return;
    // Without an event the id is 0, which hides the button just as an index past the list does.
    resID = APIEventManager::eventModel ? APIEventManager::eventModel->RestIdAt(indexItem) : 0;
    node().SetActive(resID > 0);
    if (resID <= 0) return;
    I18nExtension::SetTextI18n(txtName, "REST_NAME_" + Strings::ToString(resID));
    const Ref<Image> icon = iconRes;
    const int restId = resID;
    // The atlas may arrive after this button is gone, so the callback holds the image and the id
    // by value instead of `this`, and checks the image before touching it.
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [icon, restId](Atlas atlas) {
        if (!icon) return;
        const Sprite sprite = atlas.GetSprite("bg_res" + Strings::ToString(restId));
        icon->sprite = sprite ? sprite : atlas.GetSprite("bg_default");
    });
    if (lockRoot) {
        const bool locked = !APIItemMapSupport::RestCanPlayNow(resID);
        lockRoot->SetActive(locked);
        imgBlue->SetActive(locked);
    }
}

void ButtonLeader::SetStatusChoose(Color) {
    SetState(true);
}

void ButtonLeader::SetStatusHide(Color) {
    SetState(false);
}

void ButtonLeader::SetState(bool chosen) {
    tabChoose->SetActive(chosen);
    tabHide->SetActive(!chosen);
    if (titleNormal) titleNormal->SetActive(!chosen);
    if (titleSelect) titleSelect->SetActive(chosen);
    const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
    // contentText is set in Start and the colours belong to the board, so the label keeps its
    // colour while either is missing. Restaurant buttons do not take the tab colours.
    if (typeButton == ButtonLeaderType::TypeButton && contentText && board) {
        contentText->color = chosen ? board->tabTextColor_Choose : board->tabTextColor_Normal;
    }
    if (titleOutline) txtName->SetEdgeColor(chosen ? titleOutlineColor_Selected : titleOutlineColor_UnSelected);
}
