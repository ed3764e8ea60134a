/*
 * Opens the windows for adverts, offers and purchase feedback. Three of them need only their path,
 * while the two simulated ones go through their own Present, which takes the content to show.
 */
#include "drive/sample.h"
#include "platform/adverts.h"
#include "shop/ads/simulated_advert_window.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

const drive::Sample kWatchAdsShop(UIConstants::UIWatchAdsShop, [] { PopupManager::Open(UIConstants::UIWatchAdsShop); });

const drive::Sample kWatchAds(UIConstants::UIWatchAds, [] { PopupManager::Open(UIConstants::UIWatchAds); });

// A rewarded advert a second into its play.
const drive::Sample kAdvert("System/SimulatedAdvert", [] {
    // The two arguments after the advert's description are left empty, so nothing here reacts to
    // how it ends.
    SimulatedAdvertWindow::Present({.kind = platform::AdKind::Rewarded, .placement = "WatchAdsMap", .seconds = 5}, {},
                                   {});
});

const drive::Sample kOfferWall("System/SimulatedOfferWall", [] {
    // Each offer pairs a text with a number, here 5, 10 and 30.
    SimulatedOfferWallWindow::Present({{"Answer a short survey about snacks", 5},
                                       {"Watch a trailer for a cooking show", 10},
                                       {"Reach level 10 in a partner game", 30}},
                                      {}, {});
});

const drive::Sample kBuyFeedBack(UIConstants::UIBuyFeedBack, [] { PopupManager::Open(UIConstants::UIBuyFeedBack); });

}  // namespace
