#include "progression/key_prompts/level_notices.h"

#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UINoLevel, btnOk, btnNavigation);
COMPONENT_FIELDS(UINoticeEndless, btnOk);
COMPONENT_FIELDS(UILevelLock);

void UINoLevel::InitBtnEvents() {
    WireButton(btnOk, this, &UINoLevel::OnClickBtnOk);
    WireButton(btnNavigation, this, &UINoLevel::OnClickBtnNavi);
}

void UINoLevel::OnClickBtnNavi() {
    const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
    if (navigation) navigation->ScrollToRest(APIItemMapSupport::GetMapToScroll());
    OnClickBtnClose();
}

void UINoticeEndless::InitBtnEvents() {
    WireButton(btnOk, this, &UINoticeEndless::ClickBtnOk);
}

void UINoticeEndless::ClickBtnOk() {
    if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
    OnClickBtnClose();
}
