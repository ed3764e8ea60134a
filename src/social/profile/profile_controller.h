#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

struct APIResultBase;
class UserAvatarController;

// The window in which the player picks a name and an avatar.
class ProfileController : public UIPopWindows {
    COMPONENT(ProfileController, UIPopWindows);

    static constexpr const char* LAST_CHANGED_NAME_DATETIME_KEY = "last_changed_name_date_key";

    static int ChangedNameCount();

    // Leaves confirming as the only way out.
    void LockUi();
    // Every analytics name of the window then begins with "Auto_".
    void SetAutoPopup() { isAutoPopup = true; }

    void OnClickBtnConnect();
    void OnClickBtnConnectOptions();
    void OnClickBtnContinue();
    void OnAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void OnAfterChooseDataEvent();
    void UpdateUi();
    void OnValidInputField();
    // True when the field's text is not acceptable.
    bool IsInvalidInputField(bool showTip);
    void EnableOkBtn();
    void DisableOkBtn();
    void SelectAllName();
    void TrackEvent(const std::string& name, const std::map<std::string, Json>& data = {});
    void OnShow() override;

    Ref<InputField> inputNameEx;
    Ref<UserAvatarController> userAvatarController;
    Ref<Button> btnConnect, btnConnectOptions, btnContinue, btnContinueDis;
    Ref<Text> redAlertTxt;
    bool isAutoPopup = false;
    bool handledTouchInput = false;

protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void CheckNameChangeNotice();
    void ShowTip(const std::string& term, const std::map<std::string, std::string>& params = {});
    std::string TrimmedName() const;
};
