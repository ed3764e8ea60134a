#pragma once

#include "engine/engine.h"

// Finds the sale to show to a player who is short of gems. Closing it without buying opens the store.
namespace QuickPurchase {

struct Candidate {
    int secondsLeft = 0;
    Action open;
};
using Candidates = std::vector<Candidate>;

// Opens the running offer that ends soonest, or else the restaurant's store.
void OpenBestOffer(int restId);
// Opens the newest restaurant's starter pack, or else the given restaurant's store.
void CheckNewestMapPack(int restId);

// Each adds its offer, if that is running.
void CheckSpecialOfferV2(Candidates& candidates, int restId);
void CheckFlavorPack(Candidates& candidates, int restId);
void CheckDynamicNonPurchaser(Candidates& candidates, int restId);
void CheckDynamicPurchaser(Candidates& candidates, int restId);
void CheckStarterPackHighestRest(Candidates& candidates);
void CheckEventPopup(Candidates& candidates, int restId);
void CheckStarterPackV2(Candidates& candidates, int restId);

}  // namespace QuickPurchase
