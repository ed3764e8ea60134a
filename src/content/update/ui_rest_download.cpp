/*
 * Makes the OK button close the window through OnCloseClick.
 */
#include "content/update/ui_rest_download.h"

COMPONENT_FIELDS(UIRestDownload, btnOk);

void UIRestDownload::Start() {
    btnOk->onClick.Add(this, [this] { OnCloseClick(); });
}
