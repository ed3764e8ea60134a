#pragma once

#include "data/rewards/game_rewards.h"
#include "data/rules/res_data.h"
#include "engine/engine.h"
#include "social/mail/email_ext_data.h"
#include "social/mail/email_type.h"

struct TeamData;

// A mail in the inbox. `gift` and `data_ext` are JSON texts.
struct EmailData {
    int id = 0;
    std::string title;
    std::string content;
    std::string time_send;
    std::string sent_by;
    std::string expire_time;
    EMAIL_TYPE email_type = EMAIL_TYPE::NORMAL;
    int is_read = 0;
    std::string gift;
    int is_for_all = 0;
    std::string tracking_location;
    std::string data_ext;
    FIELDS(id, title, content, time_send, sent_by, expire_time, email_type, is_read, gift, is_for_all,
           tracking_location, data_ext);

    // Runs when the player opens the mail.
    void SetOnViewAction(Action action) { onViewAction = std::move(action); }

    // The rewards: of a forced set its "reward" member, of any other kind the gift list. Null when none read.
    const std::vector<GameRewardItem>* ParseRewards();
    const std::vector<GameRewardItem>* TryParseGameRewardItem(const std::string& json);
    const std::vector<GameRewardItem>* ParseRewardsForceSet();
    const std::vector<ResData>* ParseResDatas();
    const EmailExtData* GetEmailExtData();
    bool IsEmailExInterstitial();
    // A time that does not read leaves the earliest time, so such a mail counts as expired.
    DateTime TryParseExpireTime();

    // The teams of an invitation mail, which the client makes itself.
    std::vector<std::shared_ptr<TeamData>> teamInviteData;
    Action onViewAction;
    DateTime expiredAt;

private:
    const Json* GiftObject();

    std::optional<std::vector<GameRewardItem>> gameRewardItems;
    std::optional<std::vector<ResData>> resDatas;
    std::optional<Json> giftObject;
    std::optional<EmailExtData> emailExtData;
};
