#pragma once

#include "ui/popups/ui_pop_windows.h"

// The support desk's conversation: the welcome, what was said before, and a line to write. What the player sends is
// kept in the data folder.
class UISupportChat : public UIPopWindows {
    COMPONENT(UISupportChat, UIPopWindows);

    void InitBtnEvents() override;
    void OnShow() override;
    void OnHideAnimation(Action onHideDone = {}) override;
    void OnClickSend();
    void OnClickHuman();

    Ref<Node> listMessages, rowPlayer, rowDesk;
    Ref<InputField> input;
    Ref<Button> btnSend, btnHuman;
    Ref<Text> txtNotice;

private:
    void Fill();
    void AddRow(bool fromPlayer, const std::string& text);

    bool counted_ = false;
};
