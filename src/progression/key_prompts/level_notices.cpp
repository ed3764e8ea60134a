/*
 * Wires the buttons of two notice windows. Each handler closes its own window, and two of them
 * first send the player on, to the map or along the level path.
 */
#include "progression/key_prompts/level_notices.h"

#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UINoLevel, btnOk, btnNavigation);
COMPONENT_FIELDS(UINoticeEndless, btnOk);
COMPONENT_FIELDS(UILevelLock);

void UINoLevel::InitBtnEvents() {
    // Wired on every enable; neither button clicks, what they do is heard instead.
    btnOk->onClick.RemoveAll(this);
    // Removing this window's handlers first keeps repeated enables from stacking them, which would
    // run one click several times.
    btnNavigation->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, &UINoLevel::OnClickBtnOk);
    btnNavigation->onClick.Add(this, &UINoLevel::OnClickBtnNavi);
}

void UINoLevel::OnClickBtnNavi() {
    const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
    if (navigation) navigation->ScrollToRest(APIItemMapSupport::GetMapToScroll());
    OnClickBtnClose();
}

void UINoticeEndless::InitBtnEvents() {
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, &UINoticeEndless::ClickBtnOk);
}

void UINoticeEndless::ClickBtnOk() {
    // Without a level path the button just closes the window.
    if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
    OnClickBtnClose();
}
