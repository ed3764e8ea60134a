#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "events/popups/event_popup_data.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The server's list of popups.
struct APIEventPopupGet : APIBase {
    APIEventPopupGet();
    // The desktop speaks as the one platform that the server knows.
    std::string os = "ANDROID";
    std::string version;
    FIELDS(os, version);
};

struct APIEventPopupGetResult : APIResultBase {
    std::vector<std::shared_ptr<EventPopupData>> listEvents;
    bool HasEventDatas() const { return !listEvents.empty(); }

protected:
    void ReadFields(const Json& reply) override;
};

// Claims a popup's reward, which the server holds under its code and grants once.
// `claim_id` names this send of the claim, so that a refusal can say which send of the account was granted.
struct APIEventPopupClaim : APIBase {
    APIEventPopupClaim(const std::string& rewardCode, int eventId, std::string claimId = {})
        : APIBase("apix/event_popup_claim", {.user = APIUser::Login}),
          reward_code(rewardCode),
          event_id(eventId),
          claim_id(std::move(claimId)) {
        FillForm(*this);
    }
    std::string reward_code;
    int event_id;
    std::string claim_id;
    FIELDS(reward_code, event_id, claim_id);
};

// Tells the server what the player did with a popup; the reply is not read.
struct APIEventPopupCallback : APIBase {
    APIEventPopupCallback(const std::string& callbackData, int eventId)
        : APIBase("apix/event_popup_callback", {.user = APIUser::Login}),
          callback_data(callbackData),
          event_id(eventId) {
        FillForm(*this);
    }
    std::string callback_data;
    int event_id;
    FIELDS(callback_data, event_id);
};

struct APIEventPopupCallbackResult : APIResultBase {};
