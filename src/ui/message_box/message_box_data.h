#pragma once

#include "engine/engine.h"
#include "ui/i18n/i18n_params.h"

// A button's colour. None keeps the template's.
ENUM(ColorType, None = 0, Red = 1, Yellow = 2, Green = 3, Blue = 4);

// What a message box says and does. Texts are terms or plain text; an empty title or caption hides its part.
//     UIUtils::ShowMsgBox({.title = "UIQuit/title", .message = "UIQuit/ask", .yesText = "OK", .chooseYes = Quit});
struct MessageBoxData {
    std::string title;
    std::string message;
    std::string default_message;
    std::string yesText;
    std::string noText;
    I18nParams titleI18n_params;
    I18nParams msgI18n_params;
    // Only the picture box shows it.
    Sprite spriteIcon;

    // These three run before the box closes, and `chooseOutside` after.
    Action chooseYes;
    Action chooseNo;
    Action chooseClose;
    Action chooseOutside;
    Action onDestroy;

    // Left is the yes button, also when `revertBtn` puts it last.
    ColorType colorBtnLeft = ColorType::None;
    ColorType colorBtnRight = ColorType::None;
    bool revertBtn = false;
    // The alpha that the backdrop fades from, unless -1.
    float alphaBG = -1;
    bool hideCloseBtn = false;
    bool hideOutSideBtn = false;
    // The yes button works only once.
    bool lockButtonAfterClick = false;
    // Yes and no leave the box open.
    bool dontClosePopup = false;
    // Above loading screens and tutorials too.
    bool uiTopLayer = false;
};
