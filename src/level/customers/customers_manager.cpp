/*
 * Loads a restaurant's customers, places them in a level and takes them out again. LoadCustomers
 * reads the cast file and makes or reuses one customer per name in customers_s, which is keyed by
 * name alone and so shared between restaurants, while references_s keeps the cast of each
 * restaurant. SetupCustomers relies on that loading, as it looks up each name and throws if one is
 * absent. MoveCusOut parks the customers for reuse, or drops them when their parent is gone.
 */
#include "level/customers/customers_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/files/file_service.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/json/json_utils.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "level/customers/customer_support.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

using Vostrel::AssetBundleManager;
using Vostrel::SpineController;

// A served customer leaves when the happy animation ends, so it must not be long.
constexpr float kMaxHappySeconds = 1.7f;

std::shared_ptr<CustomerItemDataInRest> ReadCastFile(int restaurant) {
    const std::string name = ZanforUtilities::CUSTOMERS_RESOURCE_FILES_DATAS_FILENAME;
    if (!APIManager::IsLevelDebugMode()) {
        return FileService::LoadJsonFile<CustomerItemDataInRest>(
            ZanforUtilities::GetRestaurantFileId(restaurant, name));
    }
    const std::string path =
        ZanforUtilities::GetRestaurantFolderPath(restaurant, true) + name + ZanforUtilities::DATA_EXTENSION;
    const std::string text = ZanforUtilities::ReadDebugFile(path, "ReadListCustomerItemData - File not exist: ");
    // Text that does not parse gives null here, which ReadListCustomerItemData turns into an
    // exception.
    const auto cast = Utilities::SafeJsonDeserializeObject<CustomerItemDataInRest>(text);
    return cast ? std::make_shared<CustomerItemDataInRest>(*cast) : nullptr;
}

// Failure shows in two ways: in debug mode a missing customer throws with the load error, and
// otherwise a null goes back to LoadCustomer, which logs it and returns false.
Ref<Node> LoadCustomerTemplate(const std::string& name) {
    if (!APIManager::IsLevelDebugMode()) {
        return AssetBundleLoader::Instance()->LoadAssetFromBundle<Ref<Node>>(Strings::ToLower(name), name);
    }
    AssetBundleManager::LoadError error{};
    const std::string path = ZanforUtilities::CUSTOMER_BUNDLES_FOLDER_PATH() + "/" + name;
    const Ref<Node> original = AssetBundleManager::Instance()->LoadGameObject(path, name, error);
    if (!original) throw Error(Format("Load cus failed: {}, error: {}", name, EnumName(error)));
    return original;
}

void CapHappyAnimation(const std::string& name, SpineController& spine) {
    const auto speeds = spine.GetDefaultTimescaleDurations();
    const auto happy = speeds->find(ConfigsManager::Instance()->GetCustomerAnimationState(name).happy);
    // Only ever shortens: 2.4 seconds becomes 1.7, while 1.2 stays 1.2. A skeleton without that
    // animation is left as it is.
    if (happy != speeds->end()) happy->second.SetDuration(std::min(kMaxHappySeconds, happy->second.Duration()));
    spine.SetTimescaleOnStartData(speeds);
}

}  // namespace

COMPONENT_FIELDS(CustomersManager, idleTimesToHappy, moveSpeed);

std::shared_ptr<CustomerItemDataInRest> CustomersManager::ReadListCustomerItemData(int restaurant) {
    const auto cast = ReadCastFile(restaurant);
    // A missing or empty cast throws, but a cast with even one invalid entry returns null, so a
    // caller has to be ready for both.
    if (!cast || cast->customerItemDataList_s.empty()) throw Error("ReadListCustomerItemData");
    return AllOf(cast->customerItemDataList_s, CustomerItemData::Validate) ? cast : nullptr;
}

void CustomersManager::LoadCustomers(int restaurant, const Callback<const CustomerItemDataInRest*>& onDone) {
    const auto cast = ReadListCustomerItemData(restaurant);
    if (!cast) return onDone(nullptr);

    // Stored before the customers load, so a failure below has to erase it again. Customers loaded
    // up to that point stay in customers_s and are reused by the next attempt.
    references_s[restaurant].customerItemDataInRest = *cast;
    for (const CustomerItemData& entry : cast->customerItemDataList_s) {
        const Customer* loaded = customers_s.Find(entry.name);
        // An entry can outlive its node, so the node is tested as well. A customer whose node is
        // gone is loaded afresh, and the new one replaces the entry.
        if (loaded && loaded->go) {
            ResetFoodOrderPanel(loaded->go, loaded->panel->FatherTransform);
        } else if (!LoadCustomer(entry.name)) {
            references_s.erase(restaurant);
            return onDone(nullptr);
        }
    }
    onDone(cast.get());
}

bool CustomersManager::LoadCustomer(const std::string& name) {
    const Ref<Node> original = LoadCustomerTemplate(name);
    if (!original) {
        Log::Error("Load cus failed: " + name);
        return false;
    }
    const Ref<Node> go = Instantiate(original, CustomerSupport::Instance()->node());
    // The name has to be set before the panel is made, because ResetFoodOrderPanel looks up the
    // offset by the node's name.
    go->SetName(name);
    const Shared<OrderFoodPanel> panel = Make<OrderFoodPanel>(CreateFoodOrderPanel(go));

    const Ref<Skeleton> skeleton = go->GetComponent<Skeleton>();
    skeleton->takesTaps = false;
    const Shared<SpineController> spine = Make<SpineController>(skeleton, Vostrel::SPINE_TAG::GAMEPLAY);

    customers_s[name] = {go, panel, spine};
    CapHappyAnimation(name, *spine);
    go->SetActive(false);
    return true;
}

Customer& CustomersManager::Get(const std::string& cus) {
    Customer* customer = customers_s.Find(cus);
    if (!customer) throw Error("missing cus: " + cus);
    return *customer;
}

CustomerReferences* CustomersManager::GetCurrentCustomerReferences() {
    // Uses find and not the index operator, so that asking about a restaurant that is not loaded
    // does not create an empty entry for it.
    const auto found = references_s.find(GameplayManager::CurrentRestaurant);
    return found == references_s.end() ? nullptr : &found->second;
}

Ref<Node> CustomersManager::CreateFoodOrderPanel(Ref<Node> customer) {
    const Ref<Node> panel = GeneralResourcesManager::Instance()->CloneOrderFoodPanel(customer);
    ResetFoodOrderPanel(customer, panel);
    return panel;
}

void CustomersManager::ResetFoodOrderPanel(Ref<Node> customer, Ref<Node> panel) {
    bool newLayout = true;
    const float x = ConfigsManager::Instance()->GetOrderFoodPanelOffset_X(customer->Name(), newLayout);
    // The old layout takes the customer's width off the offset: 40 on a customer 100 wide gives
    // -60. The new layout uses 40 as it stands.
    panel->SetLocalPosition({newLayout ? x : x - customer->SizeDelta().x, 0});
}

void CustomersManager::SetupCustomers(int restaurant, Ref<Node> customersFather) {
    // The index operator creates an empty entry for a restaurant that was not loaded, which would
    // leave the level with no customers and no seats.
    CustomerReferences& references = references_s[restaurant];
    references.customersFatherTransform_s = currentFather = customersFather;
    const CustomerItemDataInRest& cast = references.customerItemDataInRest;
    cusNumber = Count(cast.customerItemDataList_s);

    for (const CustomerItemData& entry : cast.customerItemDataList_s) {
        const Customer& customer = Get(entry.name);
        customer.go->SetParent(customersFather);
        customer.spine->Resume();
        entry.transform->ApplyToGo(customer.go);
        customer.panel->SetupScaleBubble();
        // Comes after ApplyToGo, which puts the customer at its stored place. Only x is replaced
        // by the hidden position, so the customer keeps the height of its seat.
        customer.go->SetLocalPosition({HIDE_POSITION_X, customer.go->LocalPosition().y});
        // A world height, so it is set after the customer's own height. Moving the customer
        // vertically afterwards would carry the panel along.
        customer.panel->SetWorldPositionY(ConfigsManager::Instance()->GetOrderFoodPanelWorldPositionY());
        customer.panel->SetIsActiveBubble(false);
    }
    // There are never more seats than customers: 6 valid positions with a cast of 5 give 5.
    positionsNumber = std::min(cusNumber, cast.validPositionCount);
}

void CustomersManager::MoveCusOut() {
    if (!GameplayHierachyManager::Instance()->CustomersFather()) {
        // Those that were waiting outside the restaurant did not go down with it.
        for (const auto& [name, customer] : customers_s) Destroy(customer.go);
        customers_s.clear();
        return;
    }
    for (const auto& [name, customer] : customers_s) {
        if (!customer.go) continue;
        customer.go->SetActive(false);
        // Parked outside the level's own node, so that the customers survive it and LoadCustomers
        // can find them again by name.
        customer.go->SetParent(MonoManager::Instance()->node());
    }
}

void CustomersManager::Dispose(int rest) {
    // Moves every customer out, not just those of this restaurant, since customers_s does not
    // record where one belongs. The argument matters only for references_s.
    MoveCusOut();
    ZanforUtilities::DisposeDictionary(references_s, rest);
}

}  // namespace Gameplay
