/*
 * Shows toastString through the platform's dialogs, at start on Android or when
 * showToastOnUiThread schedules it. Copying a field takes two scheduled steps: ToAndroidClipBoard
 * keeps the text in input, then toClipBoardOnUiThread copies it and asks for a toast that repeats
 * it.
 */
#include "foundation/device/toast.h"

#include "platform/device.h"
#include "platform/dialogs.h"

namespace Vostrel {
namespace {

bool IsAndroid() {
    return platform::Device::Get().Info().platformName == "Android";
}

void LogRunning(const Toast& toast) {
    Log::Info(Format("{} ({}): Running on UI thread", toast.Name(), toast.Type().name));
}

}  // namespace

COMPONENT_FIELDS(Toast, toastString);

void Toast::Start() {
    if (IsAndroid()) showToast();
}

void Toast::showToast() {
    LogRunning(*this);
    platform::Dialogs::Show({.message = toastString});
}

void Toast::showToastOnUiThread(std::string text) {
    toastString = std::move(text);
    // The text is read from toastString when the call runs, so a request made before then replaces
    // it.
    Invoke("showToast", 0, [this] { showToast(); });
}

void Toast::ToAndroidClipBoard(Ref<InputField> txtField) {
    if (!IsAndroid()) return;
    input = txtField->GetText();
    Invoke("toClipBoard", 0, [this] { toClipBoardOnUiThread(); });
}

void Toast::toClipBoardOnUiThread() {
    LogRunning(*this);
    platform::Device::Get().SetClipboard(input);
    showToastOnUiThread("Copied to clipboard: " + input);
}

}  // namespace Vostrel
