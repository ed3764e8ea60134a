/*
 * Reads a mail's JSON texts on demand and keeps what was read in the mail, so that later calls
 * return pointers into that cache. ParseRewards picks the reader by the kind of mail: forced sets
 * go through GiftObject, which parses the gift text once for both its "reward" and its "res"
 * member, while other kinds read the text directly as a list. Text that does not read is logged
 * and gives null instead of an exception.
 */
#include "social/mail/email_data.h"

#include "data/save/data_utils.h"

const std::vector<GameRewardItem>* EmailData::ParseRewards() {
    if (email_type == EMAIL_TYPE::FORCESET || email_type == EMAIL_TYPE::FORCESET_NO_CONFIRM) {
        return ParseRewardsForceSet();
    }
    return TryParseGameRewardItem(gift);
}

const std::vector<GameRewardItem>* EmailData::TryParseGameRewardItem(const std::string& json) {
    if (json.empty()) return nullptr;
    // The first list read is returned from then on, whatever text is passed later. A failed read
    // stores nothing, so the next call tries again.
    if (gameRewardItems) return &*gameRewardItems;
    try {
        gameRewardItems = ParseJson<std::vector<GameRewardItem>>(json);
        return &*gameRewardItems;
    } catch (const std::exception& error) {
        DataUtils::LogException("EmailData.gift", error);
        return nullptr;
    }
}

const Json* EmailData::GiftObject() {
    if (!giftObject) {
        try {
            giftObject = Json::Parse(gift);
        } catch (const std::exception& error) {
            DataUtils::LogException("EmailData.gift", error);
            // A null Json marks the text as tried, so broken text is parsed and logged once; the
            // IsObject test below turns it into a null pointer for the callers.
            giftObject = Json();
        }
    }
    return giftObject->IsObject() ? &*giftObject : nullptr;
}

const std::vector<GameRewardItem>* EmailData::ParseRewardsForceSet() {
    if (gameRewardItems) return &*gameRewardItems;
    const Json* object = GiftObject();
    if (!object || !object->Has("reward")) return nullptr;
    try {
        // ParseJson starts from text, so the member is written out again before it is read as a
        // list.
        gameRewardItems = ParseJson<std::vector<GameRewardItem>>((*object)["reward"].Write());
        return &*gameRewardItems;
    } catch (const std::exception& error) {
        DataUtils::LogException("EmailData.reward", error);
        return nullptr;
    }
}

const std::vector<ResData>* EmailData::ParseResDatas() {
    if (resDatas) return &*resDatas;
    const Json* object = GiftObject();
    if (!object || !object->Has("res")) return nullptr;
    try {
        resDatas = ParseJson<std::vector<ResData>>((*object)["res"].Write());
        return &*resDatas;
    } catch (const std::exception& error) {
        DataUtils::LogException("EmailData.res", error);
        return nullptr;
    }
}

const EmailExtData* EmailData::GetEmailExtData() {
    if (emailExtData) return &*emailExtData;
    if (data_ext.empty()) return nullptr;
    try {
        emailExtData = ParseJson<EmailExtData>(data_ext);
        return &*emailExtData;
    } catch (const std::exception& error) {
        DataUtils::LogException("EmailData.data_ext", error);
        return nullptr;
    }
}

bool EmailData::IsEmailExInterstitial() {
    const EmailExtData* ext = GetEmailExtData();
    return ext && ext->disable_interstitial != -1;
}

DateTime EmailData::TryParseExpireTime() {
    if (const auto time = DateTime::TryParseExact(expire_time, "yyyy/MM/dd HH:mm:ss")) expiredAt = *time;
    return expiredAt;
}
