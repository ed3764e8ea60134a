#pragma once

#include "engine/engine.h"
#include "ui/i18n/i18n_params.h"

class MsgIndicatorController;
struct BoosterItemCfg;

// What the bubbles over boosters say, and a window's list of them.
namespace BoosterNotes {

using Bubbles = std::vector<Ref<MsgIndicatorController>>;

std::string LockTerm(const BoosterItemCfg& row);
I18nParams LockParams(const BoosterItemCfg& row, const std::string& restaurantName);
// Empty for all but the happy hour, which names its duration.
I18nParams DescriptionParams(const BoosterItemCfg& row);

void HideAll(const Bubbles& bubbles);
void DestroyAll(Bubbles& bubbles);

}  // namespace BoosterNotes
