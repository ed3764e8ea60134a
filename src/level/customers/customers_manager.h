#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "level/customers/customer_references.h"

namespace Gameplay {

class OrderFoodPanel;

// Owns a level's customers and hands out their orders.
class CustomersManager : public SingletonPersistent<CustomersManager> {
    COMPONENT(CustomersManager, SingletonPersistent<CustomersManager>);

    // Claims the dish from the first open bubble that holds it, and answers with bubble and slot, or with null and -1.
    bool FindPanel(const std::string& dishName, const Callback<OrderFoodPanel*, int>& onResult);
    CustomerReferences* GetCurrentCustomerReferences();
};

}  // namespace Gameplay
