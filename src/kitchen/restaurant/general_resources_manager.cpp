/*
 * Fetches the shared templates once and holds on to them for later cloning. Load has to succeed
 * before CloneOrderFoodPanel or BuildTimers can copy anything, because both work from the fields
 * it fills. The menu atlas has its own on and off switch, and Reset drops it together with the
 * food timers while the templates stay.
 */
#include "kitchen/restaurant/general_resources_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/hud/ui_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {
namespace {

Ref<Node> LoadDebugTemplate(const std::string& name) {
    std::string path = ZanforUtilities::GetGeneralBundleFolderPathWS() + ZanforUtilities::GENERAL_BUNLE_FILENAME;
    if (!LoadRestaurantManager::Instance()->LoadResourceFromLocal_General()) {
        path += ZanforUtilities::PRE_NAME_FILE_iN_RESOURCES;
    }
    Vostrel::AssetBundleManager::LoadError error{};
    return Vostrel::AssetBundleManager::Instance()->LoadGameObject(path, name, error);
}

// Turns a null result from either source into an Error carrying the caller's text, so Load can use
// what it gets back without a check of its own.
Ref<Node> LoadTemplate(const std::string& name, const char* missingError) {
    const Ref<Node> loaded = DeveloperSeam::IsDebugRun()
                                 ? LoadDebugTemplate(name)
                                 : AssetBundleLoader::Instance()->LoadAssetFromBundle<Ref<Node>>(
                                       ZanforUtilities::GENERAL_BUNLE_FILENAME, name);
    if (!loaded) throw Error(missingError);
    return loaded;
}

}  // namespace

COMPONENT_FIELDS(GeneralResourcesManager);

void GeneralResourcesManager::Load(const Callback<bool>& onDone) {
    // A failed template throws before the flag is set, so the next call starts again from the
    // first template. Once the flag is set, a call goes straight to onDone, which hears true or,
    // after a throw, nothing.
    if (!loadedGeneral) {
        TouchAreaGo =
            Templates::Load(Format("{}/{}", ZanforUtilities::GAMEPLAY_FOLDER_NAME, ZanforUtilities::TOUCH_GO_FILENAME));
        timerBundleGo = LoadTemplate(ZanforUtilities::TIMER_FILENAME, "Load bundle Food Timer failed");
        orderFoodPanelBundleGo = LoadTemplate("OrderFoodPanel", "OrderFoodPanel - Load bundle order food panel failed");
        OrderFoodPanelOriginScale = orderFoodPanelBundleGo->LocalScale();
        uiCanvasBundleGo = LoadTemplate("UI Canvas", "UI Canvas - Load bundle UI failed");
        UIManager::Instance()->Init(uiCanvasBundleGo);
        loadedGeneral = true;
    }
    onDone(true);
}

std::shared_ptr<Vostrel::AtlasHub> GeneralResourcesManager::LoadMenuAtlas(bool load) {
    if (!load) {
        // The member is emptied before Dispose runs, so a released hub is not handed out again and
        // a second release does nothing. The method then returns null.
        if (menuHub) std::exchange(menuHub, nullptr)->Dispose();
    } else if (!menuHub) {
        const char* name = ZanforUtilities::GENERAL_MENU_BUNLE_FILENAME;
        const Atlas atlas = AssetBundleLoader::Instance()->LoadAssetFromBundle<Atlas>(name, name);
        if (!atlas) throw ExceptionMan::GetException_Bundle(name, name, {"Load menu atlas failed"});
        menuHub = std::make_shared<Vostrel::AtlasHub>(atlas);
    }
    return menuHub;
}

// Leaves loadedGeneral set, so the next Load does not fetch the templates or run UIManager's Init
// again.
void GeneralResourcesManager::Reset() {
    foodTimers.clear();
    LoadMenuAtlas(false);
}

Ref<Node> GeneralResourcesManager::CloneOrderFoodPanel(Ref<Node> parent) const {
    return Instantiate(orderFoodPanelBundleGo, parent);
}

}  // namespace Gameplay
