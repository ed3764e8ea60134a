#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "events/popups/event_popup_data.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The server's list of popups.
class APIEventPopupGet : public APIBase {
public:
    APIEventPopupGet();
};

struct APIEventPopupGetResult : APIResultBase {
    std::vector<std::shared_ptr<EventPopupData>> listEvents;
    bool HasEventDatas() const { return !listEvents.empty(); }

protected:
    void ReadFields(const Json& reply) override;
};

// Claims a popup's reward, which the server holds under its code and grants once.
class APIEventPopupClaim : public APIBase {
public:
    APIEventPopupClaim(const std::string& rewardCode, int eventId);
};

// The rewards that the server granted, in its reply's data: a list, or null when it granted none.
struct APIEventPopupClaimResult : APIResultBase {};

// Tells the server what the player did with a popup; the reply is not read.
class APIEventPopupCallback : public APIBase {
public:
    APIEventPopupCallback(const std::string& callbackData, int eventId);
};

struct APIEventPopupCallbackResult : APIResultBase {};
