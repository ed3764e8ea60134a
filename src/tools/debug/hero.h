#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "foundation/values/bool_extra.h"

// Switches for a level's diagnostics. It exists only where a developer put it in the scene.
class Hero : public SingletonPersistent<Hero> {
    COMPONENT(Hero, SingletonPersistent<Hero>);

    static bool LogChangeSpineState();

    Vostrel::BOOL_EXTRA notFinishedTutorial = Vostrel::BOOL_EXTRA::FALSE;
    bool clearLogAtStartGP = false;
    bool logTimer = false;
    bool logSetupSpineTimescale = false;
    bool logTutorial = false;
    bool logUpgradeIndex = false;
    bool logFireCus = false;
    bool logDataRow = false;
    bool logOrders = false;
    bool logGenerateOrdersDetail = false;
    bool logChangeSpineState = false;
    bool logDemoCalcMenu = false;
    bool cheatUnlockRest = false;
    int forceOpenMapRest = -1;
    // Makes every recommended-booster gift the video one.
    bool forceAdsMode_DynamicOffersRecommendedBoosters = false;
    // A dish that takes the place of every dish ordered.
    std::string overrideOrder;
    // The items, and the elements of their rules, that are traced in the log.
    std::string unlockedDebugItemName;
    std::string interactToChangeStateItemName;
    int interactToChangeStateElementIndex = -1;
    std::string interactToCreateOtherItemName;
    int interactToCreateOtherItemElementIndex = -1;
    std::string changeStateToChangeStateItemName;
    int changeStateToChangeStateElementIndex = -1;
    std::string createOtherItemWhenChangeSpineStateItemName;
    int createOtherItemWhenChangeSpineStateItemNameElementIndex = -1;
};
