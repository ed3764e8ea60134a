#pragma once

#include "data/config/upgrade_cfg.h"
#include "engine/engine.h"

namespace Vostrel {
class AtlasHub;
}

// What an upgrade screen is opened with.
struct UpgradeArgs {
    std::shared_ptr<Vostrel::AtlasHub> atlasHub;
    int mapId = 0;
    std::shared_ptr<const UpgradeCfg> upgradeCfg;
    UpgradeTab tab = UpgradeTab::Invalid;  // Invalid lets the screen choose.
    bool playFullEffect = false;
    int currentLevel = -1;
    int currentTier = -1;  // 99 for a replay.
};
