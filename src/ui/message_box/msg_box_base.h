#pragma once

#include "ui/message_box/message_box_data.h"
#include "ui/popups/ui_pop_windows.h"

// The game's one dialog for notices, questions and errors. It is opened with a MessageBoxData.
class MsgBoxBase : public UIPopWindows {
    COMPONENT(MsgBoxBase, UIPopWindows);

    void OnShow() override;
    void OnClickBtnOutSide() override;
    virtual void OnShowMsgBox();
    virtual void SetData(const MessageBoxData& data);

    Ref<Button> btnYes;
    Ref<Button> btnNo;
    Ref<Text> txtMessage;
    Ref<Node> header;
    Ref<Text> txtYes;
    Ref<Text> txtNo;
    Ref<Text> txtTitle;
    Sprite sprRed;
    Sprite sprYellow;
    Sprite sprGreen;
    Sprite sprBlue;
    MessageBoxData msgBoxData;
    // The edge of a caption on a blue button.
    std::string colorBlue = "0664D3";

protected:
    void OnDestroy() override;

private:
    void ShowTitle();
    void ShowAnswer(Button& button, Text& caption, const std::string& term, ColorType color);
    void WireButtons();
    void OnClickYes();
    void OnClickNo();
    void OnClickClose();
    bool StillShowsAfter(const Action& choice);
    void CloseAfterAnswer();

    int messagesShown_ = 0;
};
