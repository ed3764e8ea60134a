// Mail, invites, friends and profiles are not built yet: they stay locked, and nothing is fetched or due.

#include "social/profile/profile_controller.h"



COMPONENT_FIELDS(ProfileController);
void ProfileController::LockUi() {}
int ProfileController::ChangedNameCount() {
    return 0;
}
void ProfileController::OnClickBtnConnect() {}
void ProfileController::OnClickBtnConnectOptions() {}
void ProfileController::OnClickBtnContinue() {}
void ProfileController::OnAfterLoginEvent(const std::shared_ptr<APIResultBase>&, bool) {}
void ProfileController::OnAfterChooseDataEvent() {}
void ProfileController::UpdateUi() {}
void ProfileController::OnValidInputField() {}
bool ProfileController::IsInvalidInputField(bool) {
    return true;
}
void ProfileController::EnableOkBtn() {}
void ProfileController::DisableOkBtn() {}
void ProfileController::SelectAllName() {}
void ProfileController::TrackEvent(const std::string&, const std::map<std::string, Json>&) {}
void ProfileController::OnShow() {
    Base::OnShow();
}
void ProfileController::Start() {
    Base::Start();
}
void ProfileController::OnEnable() {
    Base::OnEnable();
}
void ProfileController::FixedUpdate() {}
void ProfileController::OnDestroy() {
    Base::OnDestroy();
}
void ProfileController::CheckNameChangeNotice() {}
void ProfileController::ShowTip(const std::string&, const std::map<std::string, std::string>&) {}
std::string ProfileController::TrimmedName() const {
    return {};
}

