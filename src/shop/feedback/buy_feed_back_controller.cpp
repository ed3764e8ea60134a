#include "shop/feedback/buy_feed_back_controller.h"

COMPONENT_FIELDS(BuyFeedBackController);

void BuyFeedBackController::Start() {
    node().SetActive(false);
}

void BuyFeedBackController::StartAnim(const std::string& key) {
    currentKey = key;
}
