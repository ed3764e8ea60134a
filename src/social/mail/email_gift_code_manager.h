#pragma once

#include "engine/engine.h"

// The gift for leaving an e-mail address, and the code that claims it.
class EmailGiftCodeManager {
public:
    static bool IsEmailInputed();
    static bool CanAutoPopupEmail();
    static void OpenPopupEmail(const Action& onHide = {});
    static Action CanAutoPopupEmailMap(const Action& nextAction);
    static Action CanAutoPopupReward(const Action& nextAction);
    static void SetData(const std::string& email, const std::string& giftCode);
};
