/*
 * Offers two answers to the rating question: one leads to the in-app review or the store page, the
 * other to a message in the help service. Showing the window updates the counters in the tutorial
 * store and prepares a review request ahead of the tap. Both answers then hide the window, track
 * an event and play the click.
 */
#include "rating/ui_rate_new.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "platform/device.h"
#include "rating/in_app_review.h"
#include "support/ai_help_service_manager.h"
#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(UIRateNew, btnRate, btnRateNormal, Optional(linkRateIos));

namespace {

DataManagerBase& Flags() {
    return *DataManager::GetDataModel().tutorial;
}

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

void PlayClick() {
    AudioManager::Instance()->PlaySoundBtn();
}

}  // namespace

void UIRateNew::OnEnable() {
    Flags().SetInt("time_show_rate", Flags().GetInt("time_show_rate") + 1);
    Flags().SetInt("count_show_rate", 0);
    // A pooled window is enabled again: one handler per button, or one tap counts twice.
    btnRate->onClick.RemoveAll(this);
    btnRate->onClick.Add(this, &UIRateNew::OnClickRate);
    btnRateNormal->onClick.RemoveAll(this);
    btnRateNormal->onClick.Add(this, &UIRateNew::OnClickRateNormal);
    Base::OnEnable();
}

void UIRateNew::OnShow() {
    Base::OnShow();
    // Requested early so that a tap on btnRate can usually launch without waiting.
    InAppReview::DoPreloadReviewInfo();
    Flags().SetString("rate_ver", platform::Device::Get().Info().appVersion);
}

// Also serves as the fallback when a review fails. With an empty link it does nothing.
void UIRateNew::OpenStorePage() {
    const std::string& link = Global().link_app_android;
    if (!link.empty()) platform::Device::Get().OpenUrl(link);
}

void UIRateNew::OnClickRate() {
    Flags().SetInt("rate_click_c", Flags().GetInt("rate_click_c") + 1);
    // Any value but 1 skips the in-app review and goes straight to the store page.
    if (Global().enable_inapp_review != 1) {
        OpenStorePage();
    } else if (InAppReview::CanLauchInAppReview()) {
        InAppReview::LauchInAppReview(&UIRateNew::OpenStorePage);
    } else {
        // The early request failed or has not arrived, so ask once more and launch on success.
        // These callbacks hold no reference to the window, which is hidden below and may be gone
        // when they run.
        InAppReview::DoPreloadReviewInfo(
            [] {
                if (!InAppReview::CanLauchInAppReview()) return OpenStorePage();
                InAppReview::LauchInAppReview(&UIRateNew::OpenStorePage);
            },
            &UIRateNew::OpenStorePage);
    }
    OnHide();
    FirebaseController::Instance()->TrackEvent("Click_Rate_4_5");
    PlayClick();
}

void UIRateNew::OnClickRateNormal() {
    AIHelpServiceManager::ShowCustomRateMessage();
    OnHide();
    FirebaseController::Instance()->TrackEvent("Click_Rate_1_3");
    PlayClick();
}
