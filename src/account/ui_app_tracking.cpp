/*
 * Leads the player from an explanation to the system's tracking question. The button sends the
 * request, the answer comes back through OnStatus, and that reports it and closes the window a
 * frame later. The blur object is on only while an answer is awaited.
 */
#include "account/ui_app_tracking.h"

#include "data/remote/firebase_controller.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIAppTracking, btnNext, blurObject);

void UIAppTracking::Start() {
    Base::Start();
    btnNext->onClick.Add(this, &UIAppTracking::OnClickNext);
    platform::Tracking::Get().onStatus.Add(this, &UIAppTracking::OnStatus);
}

void UIAppTracking::OnShow() {
    Base::OnShow();
    blurObject->SetActive(false);
}

void UIAppTracking::OnClickNext() {
    // With permission already given there is nothing to ask, so the window closes without a
    // request or an event.
    if (platform::Tracking::Get().Status() == platform::TrackingStatus::AUTHORIZED) return OnHide();
    Log::Info("Requesting authorization...");
    blurObject->SetActive(true);
    platform::Tracking::Get().RequestAuthorization();
    FirebaseController::Instance()->TrackEvent("App_Tracking_Show");
}

void UIAppTracking::OnStatus(platform::TrackingStatus status) {
    Log::Info("AuthorizationStatus: " + EnumName(status));
    static const std::map<platform::TrackingStatus, const char*> kEvents = {
        {platform::TrackingStatus::NOT_DETERMINED, "App_Tracking_Not_Determined"},
        {platform::TrackingStatus::RESTRICTED, "App_Tracking_Restricted"},
        {platform::TrackingStatus::DENIED, "App_Tracking_Denied"},
        {platform::TrackingStatus::AUTHORIZED, "App_Tracking_Authorized"},
    };
    // at() throws for a status that is not in the map, so a new status needs an entry there.
    FirebaseController::Instance()->TrackEvent(kEvents.at(status));
    StartRoutine(CloseNextFrame());
}

Routine UIAppTracking::CloseNextFrame() {
    // Lets the status callback return before the window is hidden.
    co_await NextFrame();
    OnHide();
    blurObject->SetActive(false);
}
