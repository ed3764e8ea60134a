/*
 * Passes attribution results on to the game, and sends purchases and requests for invite links out
 * through platform::Attribution. Start subscribes to the results and starts the service.
 * Conversion data and app-open data both end in ReadAttribution, which looks for an inviter's code
 * and campaign ids, while failures are only logged. A finished invite link comes back through
 * onInviteLinkGenerated to the single stored callback.
 */
#include "ui/analytics/apps_flyer_manager.h"

#include "engine/io/settings.h"
#include "platform/attribution.h"
#include "server/api/api_result_base.h"
#include "server/login/data_login_utils.h"
#include "ui/analytics/game_analytic_manager.h"

COMPONENT_FIELDS(AppsFlyerManager, getConversionData, isDebug);

// Both values are read once here, so a later change in the settings does not reach Start.
AppsFlyerManager::AppsFlyerManager()
    : devKey(Settings::Get("attribution_dev_key")), appID(Settings::Get("attribution_app_id")) {}

void AppsFlyerManager::Start() {
    platform::Attribution& attribution = platform::Attribution::Get();
    // Without getConversionData the service still starts, but nothing listens to its results. The
    // handlers go in before the start, so that a result delivered early finds them.
    if (getConversionData) {
        attribution.onConversionData.Add(this, &AppsFlyerManager::onConversionDataSuccess);
        attribution.onConversionDataFailure.Add(this, &AppsFlyerManager::onConversionDataFail);
        attribution.onAppOpenAttribution.Add(this, &AppsFlyerManager::onAppOpenAttribution);
        attribution.onAppOpenAttributionFailure.Add(this, &AppsFlyerManager::onAppOpenAttributionFailure);
    }
    attribution.Start(devKey, appID);
}

void AppsFlyerManager::NeedGenerateUserInviteLink(Callback<const std::string&> onLink) {
    // CheckInvitedByRefCode reads the inviter's code under the same "ref_code" key, so the two
    // names must stay alike.
    const platform::Attribution::Parameters parameters = {{"user_id", std::to_string(DataLoginUtils::SyncUserId())},
                                                          {"ref_code", DataLoginUtils::ReferralCode()},
                                                          {"os", "android"}};
    platform::Attribution::Get().GenerateInviteLink(
        Settings::Get("attribution_invite_template"), parameters,
        Bind([this](const std::string& link) { onInviteLinkGenerated(link); }));
    onInviteLinkCallBack = onLink;
}

// Currency and revenue go out as the caller's text, with no conversion.
void AppsFlyerManager::TrackInAppPurchaseEvent(const std::string& isoCurrencyCode, const std::string& revenue,
                                               const std::string& productId) {
    platform::Attribution::Get().SendEvent(
        "af_purchase", {{"af_currency", isoCurrencyCode}, {"af_revenue", revenue}, {"af_content_id", productId}});
}

void AppsFlyerManager::onInviteLinkGenerated(const std::string& link) {
    DebugLog("onInviteLinkGenerated", link);
    InvokeGenerateLinkCallBack(link);
}

void AppsFlyerManager::InvokeGenerateLinkCallBack(const std::string& link) {
    // Empties the stored callback before running it, so that it runs once and may ask for another
    // link without its new callback being cleared afterwards.
    std::exchange(onInviteLinkCallBack, nullptr)(link);
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    DebugLog("didReceiveConversionData", conversionData);
    ReadAttribution(conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    DebugLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    DebugLog("onAppOpenAttribution", attributionData);
    ReadAttribution(attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    DebugLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerManager::SetCampainIdProperty(const Json& data) {
    constexpr std::pair<const char*, const char*> kProperties[] = {
        {"campaign_id", "ADS_CAMPAIGN_ID"}, {"adgroup_id", "ADS_GROUP_ID"}, {"adset_id", "ADS_SET_ID"}};
    for (const auto& [key, property] : kProperties) {
        const std::string value = JsonText(data[key]);
        // An empty id is skipped, so a property set earlier is not overwritten with nothing.
        if (!value.empty()) GameAnalyticManager::SetUserProperty(property, value);
    }
}

void AppsFlyerManager::CheckInvitedByRefCode(const Json& data) {
    const std::string refCode = JsonText(data["ref_code"]);
    // A player's own code is ignored, so nobody counts as their own inviter. Without a
    // keepInvitedByRefCode handler the code is dropped.
    if (!refCode.empty() && refCode != DataLoginUtils::ReferralCode() && keepInvitedByRefCode)
        keepInvitedByRefCode(refCode);
}

// Text that does not parse is logged and dropped, so the exception does not reach the service that
// delivered it. A standard exception from either step ends here too, and one from the inviter
// check skips the campaign ids.
void AppsFlyerManager::ReadAttribution(const std::string& text) {
    try {
        const Json data = Json::Parse(text);
        CheckInvitedByRefCode(data);
        SetCampainIdProperty(data);
    } catch (const std::exception& error) {
        DebugLog("unreadable attribution", error.what());
    }
}

void AppsFlyerManager::DebugLog(std::string_view what, std::string_view detail) const {
    // With isDebug off nothing is written, so failed or unreadable attribution then passes
    // silently.
    if (isDebug) Log::Info(Format("[Attribution] {} {}", what, detail));
}
