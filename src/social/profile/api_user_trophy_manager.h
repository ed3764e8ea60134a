#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

struct APIUserTrophyGet : APIBase {
    APIUserTrophyGet() : APIBase("apix/user_trophy_get", {.user = APIUser::Login}) {}
};

struct APIUserTrophyGetResult : APIResultBase {
    std::optional<Json> listUserTrophy;

protected:
    void ReadFields(const Json& reply) override;
};

// The trophies won in events, by restaurant: "t" and a trophy's id name its count.
class APIUserTrophyManager {
public:
    // Asks the server. A failure leaves an empty store, so that the window still opens; `onFail` then runs too.
    static void GetPlayerTrophy(const Action& onLoaded = {}, const Action& onFail = {});
    static void ParseJArrayToDic();
    // An empty object when the store has none for the restaurant, or is absent.
    static Json GetTrophyByRest(int restId);

    static inline Json listUserTrophy = Json::MakeArray();
    // By restaurant. A change of account forgets them.
    static inline std::optional<std::map<int, Json>> dicPlayerTrophy{std::in_place};
    static inline const engine::FreshStart::Keep atLaunch{listUserTrophy, dicPlayerTrophy};
};
