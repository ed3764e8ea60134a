/*
 * Simulates the two steps of a store review, preparing a request and launching it, with failures
 * that can be chosen through failPreparing and failLaunching.
 */
#include "platform/desktop/later.h"
#include "platform/review.h"

namespace platform {
namespace {

class DesktopReview final : public Review, public engine::Object {
public:
    void RequestReviewFlow(Prepared onPrepared) override {
        // The code is copied at the call, so changing failPreparing afterwards affects only later
        // requests.
        const ReviewErrorCode code = failPreparing;
        Later(this, [this, code, onPrepared = std::move(onPrepared)] {
            if (!onPrepared) return;
            if (code != ReviewErrorCode::NoError) return onPrepared(code, std::nullopt);
            // Requests are numbered from 1, and a failed preparation uses up no number.
            onPrepared(code, ReviewRequest{++prepared_});
        });
    }

    void LaunchReviewFlow(ReviewRequest, Launched onLaunched) override {
        ++launches;
        const ReviewErrorCode code = failLaunching;
        if (code != ReviewErrorCode::NoError || !presenter_) {
            // With no presenter nothing can be shown, so NoError is turned into InternalError; a
            // chosen failure code is passed on as it is.
            return Later(this, [code, onLaunched = std::move(onLaunched)] {
                if (onLaunched) onLaunched(code == ReviewErrorCode::NoError ? ReviewErrorCode::InternalError : code);
            });
        }
        presenter_([onLaunched = std::move(onLaunched)] {
            if (onLaunched) onLaunched(ReviewErrorCode::NoError);
        });
    }

private:
    int prepared_ = 0;
};

}  // namespace

std::unique_ptr<Review> Review::MakeDesktop() {
    return std::make_unique<DesktopReview>();
}

}  // namespace platform
