#include "shop/purchases/purchase_cancelled_controller.h"

#include "support/ai_help_service_manager.h"

COMPONENT_FIELDS(PurchaseCancelledController, btnSupport, btnOk);

// Wired on each show; the window's close plays its own sound.
void PurchaseCancelledController::InitBtnEvents() {
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, [this] { OnClickBtnClose(); });
    btnSupport->onClick.RemoveAll(this);
    btnSupport->onClick.Add(this, [this] {
        AIHelpServiceManager::ShowConversationWithConfig();
        OnClickBtnClose();
    });
}
