/*
 * Builds event popups like those the server sends and opens one for each look. SamplePopup makes
 * the data, with its conditions and content written as JSON text. Four samples hand it to
 * EventPopupOpener, while the bundle window is opened by path and initialised directly.
 */
#include "drive/sample.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_opener.h"
#include "events/popups/event_popup_utils.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

// A popup of the server's kind, with a day to run, a claim and a shop button.
std::shared_ptr<EventPopupData> SamplePopup(EVENT_POPUP_TEMPLATE look) {
    auto popup = std::make_shared<EventPopupData>();
    // Adds the template's value to 900, so popups of different looks get different ids.
    popup->id = 900 + static_cast<int>(look);
    popup->template_type = look;
    popup->check_type = 1;
    const std::string end = DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime().AddDays(1));
    // The end is one day ahead of the server's clock, so the countdown is still running when the
    // popup shows.
    popup->show_condition = Json({{"count_down_to", end}}).Write();
    // The content is JSON within JSON: the whole object is written out as text, and the reward's
    // value is itself a string that holds an array. The key and value pairs are made an array
    // explicitly, since plain nested braces stand for objects elsewhere in this literal.
    popup->data =
        Json({{"settingCheckBox", 0},
              {"btnCfg",
               {{"btn0_color", 1},
                {"btn0_text", "Claim"},
                {"btn0_action", 6},
                {"btn1_color", 0},
                {"btn1_text", "Shop"},
                {"btn1_action", 1}}},
              {"keyValueCfg", Json::MakeArray({Json({{"key", "reward"}, {"value", R"([{"type":"GEM","quantity":5}])"}}),
                                               Json({{"key", "reward_code"}, {"value", "sample"}})})}})
            .Write();
    return popup;
}

// The path is derived from the same template value that the popup's data carries, so the two
// cannot drift apart.
const drive::Sample kOneButton(EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE::ONE_BUTTON), [] {
    EventPopupOpener::Open(SamplePopup(EVENT_POPUP_TEMPLATE::ONE_BUTTON), POPUP_SHOW_TYPE::CLICK_OPEN);
});
const drive::Sample kOneButtonPlain(
    EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE::ONE_BUTTON_NO_SETTING), [] {
        EventPopupOpener::Open(SamplePopup(EVENT_POPUP_TEMPLATE::ONE_BUTTON_NO_SETTING), POPUP_SHOW_TYPE::CLICK_OPEN);
    });
const drive::Sample kTwoButtons(EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE::TWO_BUTTONS), [] {
    EventPopupOpener::Open(SamplePopup(EVENT_POPUP_TEMPLATE::TWO_BUTTONS), POPUP_SHOW_TYPE::CLICK_OPEN);
});
const drive::Sample kTwoButtonsPlain(
    EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE::TWO_BUTTONS_NO_SETTING), [] {
        EventPopupOpener::Open(SamplePopup(EVENT_POPUP_TEMPLATE::TWO_BUTTONS_NO_SETTING), POPUP_SHOW_TYPE::CLICK_OPEN);
    });

// The offer of a bundle window, at half price.
const drive::Sample kBundleWindow("Prefabs/UI/EventPopupSample/UIEventPopupSample", [] {
    auto popup = SamplePopup(EVENT_POPUP_TEMPLATE::NONE);
    // Replaces the condition that SamplePopup wrote, so this popup has a sale ratio of 0.5 and no
    // countdown.
    popup->show_condition = Json({{"sale_ratio", 0.5}}).Write();
    if (const auto window =
            PopupManager::Open<EventPopupController>("Prefabs/UI/EventPopupSample/UIEventPopupSample")) {
        window->Init(popup, POPUP_SHOW_TYPE::CLICK_OPEN);
    }
});

}  // namespace
