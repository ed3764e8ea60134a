#pragma once

#include "engine/engine.h"

namespace Gameplay {

// What a tutorial step waits for. In completion keys, None stands for a level's own tutorial.
ENUM(TutorialEvent, None, SetupLevel, FoodBubbleShowed, OnClickBackgroundTutorial, OnClickFocus, OnDoubleClickFocus,
     ChangedStateCooked, StartGameplay, ShowAdsButton, BurntFood, TrashedFood, CustomerLeaved, GetFullStage,
     GameplayLostHeart, CatchUp, CloseMenu, BeforeShowWarningPopup_NMC_NMT, AfterShowWarningPopup_NSC, OnClickAnywhere,
     ComboUnlocked, OnClickBtnOK, OnAfterServe);

}  // namespace Gameplay
