#include "level/hud/ui_configs.h"

#include "foundation/input/pointer_down_handler.h"
#include "level/effects/item_combo_effect.h"

namespace Gameplay {

// Written out, because the fields to list are the record's and not the component's.
const ComponentType UIConfigsController::kType("UIConfigsController", ComponentType::FactoryOf<UIConfigsController>());

const ComponentType& UIConfigsController::Type() const {
    return kType;
}

void UIConfigsController::ListFields(FieldList& list) {
    configs.ListRecordFields(list);
}

}  // namespace Gameplay
