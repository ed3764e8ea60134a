#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "platform/review.h"

// The system's in-app review flow: a request is prepared ahead of time and launched when the player asks to rate.
class InAppReview {
public:
    // Either callback may be empty.
    static void DoPreloadReviewInfo(Action onSuccess = {}, Action onError = {});
    static bool CanLauchInAppReview();
    // Without a prepared request, or when the flow reports an error, runs `onLauchReviewFail`.
    static void LauchInAppReview(Action onLauchReviewFail);

    static platform::Review& reviewManager();
    static inline std::optional<platform::ReviewRequest> playReviewInfo;
    static inline bool canShowInAppReview = false;
    static inline const engine::FreshStart::Keep atLaunch{playReviewInfo, canShowInAppReview};
};
