/*
 * Holds at most one prepared review request between the preload and the launch.
 * DoPreloadReviewInfo fills it when the platform answers, and LauchInAppReview uses it up, so
 * another launch needs another preload.
 */
#include "rating/in_app_review.h"

#include "rating/ui_review_thanks.h"

platform::Review& InAppReview::reviewManager() {
    return platform::Review::Get();
}

void InAppReview::DoPreloadReviewInfo(Action onSuccess, Action onError) {
    reviewManager().RequestReviewFlow(
        [onSuccess = std::move(onSuccess), onError = std::move(onError)](
            platform::ReviewErrorCode code, std::optional<platform::ReviewRequest> request) {
            Log::Trace("DoPreloadReviewInfo 2 : " + EnumName(code));
            if (code != platform::ReviewErrorCode::NoError || !request) {
                // The flag alone turns CanLauchInAppReview off; a request from an earlier preload
                // is not cleared here.
                canShowInAppReview = false;
                if (onError) onError();
                return;
            }
            playReviewInfo = request;
            // Both values are set before onSuccess runs, so that callback may launch at once.
            canShowInAppReview = true;
            if (onSuccess) onSuccess();
        });
}

bool InAppReview::CanLauchInAppReview() {
    return canShowInAppReview && playReviewInfo.has_value();
}

void InAppReview::LauchInAppReview(Action onLauchReviewFail) {
    Log::Trace("LauchInAppReview");
    if (!playReviewInfo) {
        Log::Trace("playReviewInfo is NULL");
        if (onLauchReviewFail) onLauchReviewFail();
        return;
    }
    // A request is good for one launch.
    const platform::ReviewRequest request = *std::exchange(playReviewInfo, std::nullopt);
    canShowInAppReview = false;
    // Shown before the flow starts, whatever the flow then reports.
    UIReviewThanks::Present();
    reviewManager().LaunchReviewFlow(
        request, [onLauchReviewFail = std::move(onLauchReviewFail)](platform::ReviewErrorCode code) {
            Log::Trace("playReviewInfoAsync :" + EnumName(code));
            if (code != platform::ReviewErrorCode::NoError && onLauchReviewFail) {
                onLauchReviewFail();
            }
        });
}
