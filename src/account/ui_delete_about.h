#pragma once

#include "ui/popups/ui_pop_windows.h"

// The account page of the settings: the player's id, the version, and the way into deleting the account. On a
// tester's device it also carries the switch of the gameplay cheat panel.
class UIDeleteAbout : public UIPopWindows {
    COMPONENT(UIDeleteAbout, UIPopWindows);

    static constexpr const char* kPressedDisableCheat = "PressedDisableCheat";
    static constexpr const char* kEnableCheat = "Enable Cheat";
    static constexpr const char* kDisableCheat = "Disable Cheat";

    // Whether a developer switched the cheat panel off.
    static bool PressedDisableCheat();
    static void SetPressedDisableCheat(bool pressed);

    void OnShow() override;
    void OnClickDelete();
    void OnClickCopy();
    // The developer switch: shows or hides the cheat panel and remembers the choice.
    void OnPressed_Cheat();

    Ref<Text> txtUserId, txtVersion;
    Ref<Button> btnDelete, btnCopy;
    // Shown only on a tester's device.
    Ref<Node> btnCheatGo;

protected:
    void Start() override;

private:
    void ShowCheatLabel();
};
