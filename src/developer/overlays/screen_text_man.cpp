/*
 * Shows logged errors on the screen. The log's handler queues each error for the main thread,
 * where it is added to the static text and the console is marked as showing. Update then carries
 * that state over to the nodes, so the clear and close buttons change just the static values and
 * take effect at the next Update.
 */
#include "developer/overlays/screen_text_man.h"

#include "developer/cheats/cheat_manager.h"
#include "engine/core/log_events.h"
#include "foundation/routines/main_thread_invoke.h"
#include "foundation/utilities/device.h"

namespace Vostrel {

COMPONENT_FIELDS(ScreenTextMan, registerLogMessages);

void ScreenTextMan::SetText(std::string text) {
    text_ = std::move(text);
}

void ScreenTextMan::AppendNewLine(const std::string& line) {
    // The line break comes first, so "a" added to an empty text gives "\na".
    SetText(Format("{0}\n{1}", text_, line));
}

void ScreenTextMan::Start() {
    Base::Start();
    Layout();
    if (CheatManager::kInEditor || !registerLogMessages) return;
    listening_ = true;
    Log::Logged().Add(this, [](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error && level != LogLevel::Uncaught) return;
        // The log may be written on any thread, and has no stack trace to add.
        MainThreadInvoke::Enqueue([text = std::string(message)] {
            AppendNewLine(text + "\n" + "" + "\n\n");
            SetIsShowing(true);
        });
    });
}

void ScreenTextMan::Layout() {
    const Vec2 screen = Screen::Size();
    const int width = static_cast<int>(screen.x);
    const float strip = screen.y * 0.05f;
    const float third = static_cast<float>(width / 3);
    // Three boxes side by side, each a third of the width in whole pixels: a width of 1000 gives
    // 333, so they begin at 0, 333 and 666.
    rect_Copy = {{0, 0}, {third, strip}};
    rect_Clear = {{third, 0}, {2 * third, strip}};
    rect_Close = {{2 * third, 0}, {3 * third, strip}};
    // Without the template console_ stays null, and Update returns at once.
    if (!Templates::Exists(kTemplate)) return;
    console_ = Templates::Instantiate(kTemplate, node());
    label_ = console_->FindDeep("txtConsole")->GetComponent<engine::Text>();
    // The size is cut to a whole number: a height of 598 gives 15, and 1080 gives 27.
    label_->fontSize = static_cast<float>(static_cast<int>(screen.y * 15 / 598));
    for (const auto& [name, handler] :
         {std::pair{"btnCopy", &ScreenTextMan::OnClickCopy}, std::pair{"btnClear", &ScreenTextMan::OnClickClear},
          std::pair{"btnCloseConsole", &ScreenTextMan::OnClickClose}}) {
        const Ref<Node> button = console_->FindDeep(name);
        if (button) button->GetComponent<Button>()->onClick.Add(this, handler);
    }
    console_->SetActive(false);
}

void ScreenTextMan::Update() {
    if (!console_) return;
    console_->SetActive(showing_);
    // The label is set when the text has changed and the console is showing; text that came while
    // it was closed is applied once it opens.
    if (showing_ && shownText_ != text_) label_->SetText(shownText_ = text_);
}

void ScreenTextMan::OnClickCopy() {
    Utilities::SetClipboard(text_);
}

void ScreenTextMan::OnClickClear() {
    SetText("");
}

void ScreenTextMan::OnClickClose() {
    showing_ = false;
}

void ScreenTextMan::OnDestroy() {
    if (listening_) Log::Logged().RemoveAll(this);
    Base::OnDestroy();
}

}  // namespace Vostrel
