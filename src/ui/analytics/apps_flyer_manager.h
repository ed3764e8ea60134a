#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent.h"

// Learns from the attribution service who or what brought the player, and makes the player's own invite link.
class AppsFlyerManager : public SingletonPersistent<AppsFlyerManager> {
    COMPONENT(AppsFlyerManager, SingletonPersistent<AppsFlyerManager>);

    AppsFlyerManager();

    // A later request takes over the link of one that is still pending.
    void NeedGenerateUserInviteLink(Callback<const std::string&> onLink);
    void TrackInAppPurchaseEvent(const std::string& isoCurrencyCode, const std::string& revenue,
                                 const std::string& productId);

    void onInviteLinkGenerated(const std::string& link);
    void InvokeGenerateLinkCallBack(const std::string& link);
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    // Keeps the inviter's code, unless it is the player's own, through what the invitations hand down.
    void CheckInvitedByRefCode(const Json& data);
    // The invitations keep the inviter's code (social/invites/); one that was not handed down keeps nothing.
    static inline std::function<void(const std::string& refCode)> keepInvitedByRefCode;
    static inline const engine::FreshStart::Keep atLaunch{keepInvitedByRefCode};
    void SetCampainIdProperty(const Json& data);

    Callback<const std::string&> onInviteLinkCallBack;
    std::string devKey;
    bool getConversionData = true;
    std::string appID;
    bool isDebug = false;

protected:
    void Start() override;

private:
    void ReadAttribution(const std::string& text);
    void DebugLog(std::string_view what, std::string_view detail) const;
};
