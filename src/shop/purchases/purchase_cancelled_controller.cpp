#include "shop/purchases/purchase_cancelled_controller.h"

#include "support/ai_help_service_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(PurchaseCancelledController, btnSupport, btnOk);

void PurchaseCancelledController::InitBtnEvents() {
    WireButton(btnOk, this, [this] { OnClickBtnClose(); });
    WireButton(btnSupport, this, [this] {
        AIHelpServiceManager::ShowConversationWithConfig();
        OnClickBtnClose();
    });
}
