#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// Sends the change set or the whole save. A forced push also claims the account for this device.
struct APIPushData : APIBase {
    APIPushData(std::string_view payload, bool forced);
    std::string data_sync;
    std::string last_time_sync;
    bool is_force_update;
    // The description of the device, and of the player's progress, go with a forced push.
    std::optional<std::string> client_info;
    std::optional<std::string> basic_info;
    FIELDS(data_sync, last_time_sync, is_force_update, client_info, basic_info);
};

struct APIPushDataResult : APIResultBase {
    // Another device has pushed, and `allDatas` is its save.
    int showChoicePopup = 0;
    int needReLogin = 0;
    std::string allDatas;
    std::string fullName;
    int avatarId = 0;
    std::string lastTimeSync;
    int sync_other_device = 0;
    RESULT_FIELDS(Named("show_choice_popup", showChoicePopup), Named("need_relogin", needReLogin),
                  Named("all_data", AsText(allDatas)), Named("fullname", fullName), Named("avatar_id", avatarId),
                  Named("last_time_sync", lastTimeSync), sync_other_device);

protected:
    // The other device's state of every reply that read becomes the game's, 0 where the reply does not name it.
    void AfterFields(const Json& reply) override;
};
