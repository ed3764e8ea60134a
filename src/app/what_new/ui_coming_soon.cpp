/*
 * Fills the announcement window from the coming-soon record of the table and lets its button close
 * the window or open a link. OnShow copies the record into modelData, which the later clicks use.
 * Closing by the button also tells the map that it may go on with its popups.
 */
#include "app/what_new/ui_coming_soon.h"

#include "app/map/map_controller.h"
#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UIComingSoon, btnOK, txtTitle, txtButton, txtContent, imgBg);

namespace {

constexpr const char* kDefaultPicture = "bg_default";

}  // namespace

void UIComingSoon::OnShow() {
    const std::shared_ptr<TableWhatNew> table = GameConfigManager::Instance()->tableWhatNew;
    modelData = table ? table->modelComingSoon : std::nullopt;
    Base::OnShow();
    // Without a record the window still opens, with the texts of its template.
    if (!modelData) return;
    I18nExtension::SetTextI18n(txtTitle, modelData->title);
    I18nExtension::SetTextI18n(txtContent, modelData->content);
    I18nExtension::SetTextI18n(txtButton, modelData->txt_button);
    const std::string picture = modelData->img_name;
    // The callback keeps its own copies of the image and the name, as the atlas may come after the
    // window has gone.
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [image = imgBg, picture](Atlas atlas) {
        if (!image) return;
        const Sprite sprite = atlas.GetSprite(picture);
        // A name that the atlas does not hold falls back to the default picture.
        image->sprite = sprite ? sprite : atlas.GetSprite(kDefaultPicture);
    });
}

// Without a record the button stays as the template made it, and does nothing.
void UIComingSoon::Start() {
    Base::Start();
    const std::shared_ptr<TableWhatNew> table = GameConfigManager::Instance()->tableWhatNew;
    // Start asks the table itself, so wiring the button does not depend on OnShow having set
    // modelData.
    if (!table || !table->modelComingSoon) return;
    btnOK->onClick.Add(this, &UIComingSoon::OnClickBtnOK);
}

void UIComingSoon::OnClickBtnOK() {
    if (modelData && modelData->is_link != 0) return OpenLink();
    OnClickBtnClose();
}

void UIComingSoon::OpenLink() {
    // Without internet the window stays open, so the player can press the button again.
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    UIUtils::OpenWebLink(modelData ? modelData->link_android : std::string());
    OnClickBtnClose();
}

void UIComingSoon::OnClickBtnClose() {
    // The map may be absent, and the window closes all the same.
    if (const Ref<MapController> map = MapController::Instance()) map->CanAutoPopLists();
    Base::OnClickBtnClose();
}

// Only a tap outside closes without restarting the map's chain.
void UIComingSoon::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
}
