#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/reflect.h"
#include "platform/service.h"

namespace platform {

ENUM(ReviewErrorCode, NoError = 0, PlayStoreNotFound = -1, InvalidRequest = -2, InternalError = -100);

// A prepared request for the system's in-app review flow, good for one launch.
struct ReviewRequest {
    int id = 0;
};

// The system's in-app review flow: a request is prepared ahead, then launched. The desktop form launches through a
// presenter that the game installs (its own small thanks window), and can be told to fail, so that the fallback to the
// store page is seen.
class Review : public Service<Review> {
public:
    using Prepared = engine::Callback<ReviewErrorCode, std::optional<ReviewRequest>>;
    using Launched = engine::Callback<ReviewErrorCode>;
    // The presenter calls its reply when the flow is over.
    using Presenter = engine::Callback<engine::Action>;

    virtual void RequestReviewFlow(Prepared onPrepared) = 0;
    virtual void LaunchReviewFlow(ReviewRequest request, Launched onLaunched) = 0;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // What the next preparations and launches answer: NoError for the usual flow.
    ReviewErrorCode failPreparing = ReviewErrorCode::NoError;
    ReviewErrorCode failLaunching = ReviewErrorCode::NoError;
    int launches = 0;

    static std::unique_ptr<Review> MakeDesktop();

protected:
    Presenter presenter_;
};

}  // namespace platform
