#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The gift for leaving an e-mail address: the server sends a link that confirms it, and then answers that the reward
// may be given.
class EmailGiftCodeManager {
public:
    static constexpr const char* EMAIL_SHOW_KEY = "emgc_show";
    static constexpr const char* EMAIL_INPUT = "emgc_input";
    static constexpr const char* EMAIL_DONT_SHOW = "emgc_ds";
    static constexpr const char* EMAIL_TIME = "emgc_time";
    static constexpr const char* EMAIL_REWARD = "emgc_reward";
    // Set in the frame that pays the reward. The server answers every later ask with the same yes, so that one whose
    // answer a quit lost is asked again; from here on nothing asks.
    static constexpr const char* EMAIL_PAID = "emgc_paid";

    static bool IsEmailInputed();
    static bool HasUnClaimReward();
    static bool WasRewardPaid();
    static void SetUnClaimReward(bool waiting);
    static bool CanAutoPopupEmail();
    static void OpenPopupEmail(const Action& onHide = {});
    static Action CanAutoPopupEmailMap(const Action& nextAction);
    static Action CanAutoPopupReward(const Action& nextAction);
    static void ShowGiftBox(const Action& nextAction);
    // `onFinish` hears whether the server took it, and a message to show instead of going on.
    static void SendEmail(const std::string& email, bool resetClaim, Callback<bool, const std::string&> onFinish);
    static void SetData(const std::string& email, const std::string& giftCode);

    // The address check of the offer: letters, digits, "_" and "-" before the first dot of the name, word characters
    // after, and a dotted domain whose last part has two to five of them.
    static bool IsValidAddress(std::string_view address);

    // Set by an accepted deep link, until the next reward step asks the server.
    static inline bool openByDeepLink = false;
    static inline const engine::FreshStart::Keep atLaunch{openByDeepLink};
};
