#pragma once

#include "engine/engine.h"

struct APIResultBase;

// What the windows that offer a social login share.
namespace LoginOffer {

// The amount of the login reward's first item: "20", or "x2".
std::string RewardText();
void MarkShown();
// Shows the no-internet notice when it answers false.
bool RequireInternet();
// A social login to an account that was linked before, so that no gift will follow.
bool IsReturningLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud);

}  // namespace LoginOffer
