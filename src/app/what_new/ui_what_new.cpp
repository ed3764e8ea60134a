/*
 * Fills the what's-new window from the table's row when it is shown, and picks what its button
 * does. OnShow wires the button to OpenLink for a row with a link and to plain closing otherwise;
 * OpenLink ends in the same close once the device is online. Closing tells the map, if there is
 * one, before the base class takes over.
 */
#include "app/what_new/ui_what_new.h"

#include "app/map/map_controller.h"
#include "app/what_new/support_what_new.h"
#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "platform/device.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UIWhatNew, btnWhatNew, txtTitle, txtButton, txtContent, imgBg);

namespace {

constexpr const char* kAtlas = "iconEvent";
constexpr const char* kBundle = "BundleEvent";
constexpr const char* kDefaultPicture = "bg_default";

}  // namespace

void UIWhatNew::OnShow() {
    const std::shared_ptr<TableWhatNew> table = GameConfigManager::Instance()->tableWhatNew;
    modelData = table ? table->modelWhatNew : std::nullopt;
    Base::OnShow();
    if (modelData) {
        const bool isLink = modelData->is_link != 0;
        // Clearing this window's handlers first keeps a second showing from adding another one,
        // which would run the click twice.
        btnWhatNew->onClick.RemoveAll(this);
        btnWhatNew->onClick.Add(this, [this, isLink] { isLink ? OpenLink() : OnClickBtnClose(); });
        ShowTexts(*modelData);
    }
    SupportWhatNew::SetKeyShowWhatNew();
}

void UIWhatNew::ShowTexts(const ModelWhatNew& model) {
    I18nExtension::SetTextI18n(txtTitle, model.title);
    I18nExtension::SetTextI18n(txtContent, model.content);
    I18nExtension::SetTextI18n(txtButton, model.txt_button);
    const std::string picture = model.img_name;
    AssetBundleLoader::Instance()->LoadAtlasBundle(kAtlas, kBundle, [image = imgBg, picture](Atlas atlas) {
        if (!image) return;
        const Sprite sprite = atlas.GetSprite(picture);
        // A picture name that the atlas lacks falls back to bg_default.
        image->sprite = sprite ? sprite : atlas.GetSprite(kDefaultPicture);
    });
}

void UIWhatNew::OpenLink() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (modelData) platform::Device::Get().OpenUrl(modelData->link_android);
    OnClickBtnClose();
}

void UIWhatNew::OnClickBtnClose() {
    if (const Ref<MapController> map = MapController::Instance()) map->CanAutoPopLists();
    // Calls the base version by name, because this class's own OnClickBtnOutSide leads back here
    // and would never end.
    Base::OnClickBtnOutSide();
}
