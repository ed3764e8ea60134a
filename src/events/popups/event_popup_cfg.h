#pragma once

#include "engine/engine.h"
#include "events/popups/event_button_action.h"
#include "events/popups/event_popup_btn_color.h"
#include "ui/i18n/key_value_obj.h"

// The colours, labels and actions of a built-in popup window's two buttons.
struct EventPopupBtnCfg {
    EVENT_POPUP_BTN_COLOR btn0_color = EVENT_POPUP_BTN_COLOR::BLUE;
    EVENT_POPUP_BTN_COLOR btn1_color = EVENT_POPUP_BTN_COLOR::BLUE;
    std::string btn0_text;
    std::string btn1_text;
    EVENT_BUTTON_ACTION btn0_action = EVENT_BUTTON_ACTION::OPEN_IAP_GEM;
    EVENT_BUTTON_ACTION btn1_action = EVENT_BUTTON_ACTION::OPEN_IAP_GEM;
    FIELDS(btn0_color, btn1_color, btn0_text, btn1_text, btn0_action, btn1_action);
};

// The settings of a built-in popup window.
struct EventPopupCfg {
    int setting = 0;
    int settingCheckBox = 0;
    EventPopupBtnCfg btnCfg;
    std::optional<std::vector<KeyValueObj>> keyValueCfg;
    int event_ct_id = 0;
    FIELDS(setting, settingCheckBox, btnCfg, keyValueCfg, event_ct_id);
};

// The value under `key`, when the list has it.
const std::string* FindKeyValue(const std::vector<KeyValueObj>& list, std::string_view key);
