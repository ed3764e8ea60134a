/*
 * Fills two help pages. The tournament page fills itself once in Start: what the current event
 * counts gives its text and icon at once, while the restaurant part waits for the player's record
 * and then for the icon atlas. The races' page looks nothing up and shows only the text keys and
 * sprites its caller hands in.
 */
#include "events/tournament/help_infor.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/resource_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/i18n/i18n_extension.h"

namespace EventCT {

COMPONENT_FIELDS(HelpInfor, txtContentRest, txtContentTarget, imgRest, imgTarget);

void HelpInfor::Start() {
    Base::Start();
    const ModelEvent* event = APIManager::GetEventModelByEventId(APIManager::currentEventId);
    // Without an event model the kind is 0, and the help text and the icon are still looked up
    // with that value.
    eventCountType = event ? event->count_by : 0;
    I18nExtension::SetTextI18n(txtContentTarget, "Event/ev_ct_help_" + APIManager::GetCountName(eventCountType));
    // The callbacks keep these two parts instead of the page and test them before use, because the
    // answers may come after the page is gone.
    const Ref<Text> restText = txtContentRest;
    const Ref<Image> rest = imgRest;
    APIManager::GetUserInforByEventId(APIManager::currentEventId, [restText, rest](const ModelSetGetUserRest& record) {
        const int restId = record.rest_id;
        if (restText) {
            I18nExtension::SetTextI18n(restText, "Event/ev_ct_rest_doing",
                                       {{"REST_NAME", APIItemMapSupport::GetNameRestI18(restId)}});
        }
        AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [rest, restId](Atlas atlas) {
            if (!rest || !atlas) return;
            Sprite sprite = atlas.GetSprite(Format("res{}", restId));
            // Restaurant 7 asks the atlas for "res7" and gets "icon-default" if there is no such
            // sprite.
            rest->sprite = sprite ? sprite : atlas.GetSprite("icon-default");
        });
    });
    const std::string icon = APIManager::GetNameIconEvent(eventCountType);
    if (!icon.empty() && imgTarget) imgTarget->sprite = Sprite::Find("common/" + icon);
}

}  // namespace EventCT

namespace Velmora::Event::Common {

COMPONENT_FIELDS(UIHelpInfor, txtText1, txtText2, txtText3, image1, image2);

void UIHelpInfor::SetupUI(const std::string& keyText1, const std::string& keyText2, const std::string& keyText3) {
    I18nExtension::SetTextI18n(txtText1, keyText1);
    I18nExtension::SetTextI18n(txtText2, keyText2);
    I18nExtension::SetTextI18n(txtText3, keyText3);
}

void UIHelpInfor::SetUpSprite(Sprite sprite1, Sprite sprite2) {
    if (sprite1 && image1) image1->sprite = sprite1;
    if (sprite2 && image2) image2->sprite = sprite2;
}

}  // namespace Velmora::Event::Common
