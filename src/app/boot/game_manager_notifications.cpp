// The local reminders, scheduled when the game goes to the background and cancelled when it comes back.

#include "app/boot/game_manager.h"
#include "app/notifications/notification_general_reminder.h"
#include "app/notifications/notification_manager.h"
#include "data/config/game_config_manager.h"
#include "data/hearts/heart_controller.h"
#include "events/lollipop/api_lollipop_support.h"
#include "shop/ads/watch_ad_manager.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/store/iap_item.h"
#include "shop/store/table_store_common.h"
#include "social/teams/social_helper.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"
#include "upgrades/rules/upgrade_manager.h"
#include "world_tour/tour/world_tour_manager.h"

void GameManager::ScheduleNotification() {
    // Cancelling comes before the configuration check, so reminders from an earlier call do not
    // pile up, and none of them stay when the tables are not read yet.
    DeviceNotification::CancelAll();
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    if (!config || !config->readConfig) return;
    // One try block covers the whole list: the first call that throws skips those after it, while
    // what was scheduled before it stays. The order therefore decides which reminders survive a
    // failure.
    try {
        CheckGemPackNotification();
        HeartController::CheckRegainHeartNotification2();
        StarterPackManager::Instance()->CheckPushNotification();
        StarterPackManager::Instance()->CheckPushStarterPackV2();
        WatchAdManager::CheckPushNoti();
        SpecialOfferManagerV2::CheckPushNotification();
        IAPItem::CheckPushNotificationStoreFreeGem();
        WorldTourManager::CheckPushNoti();
        UpgradeManager::CheckPushNoti();
        APILollipopSupport::CheckPushNotification();
        SocialHelper::CheckPushNotificationJoinTeam();
        NotificationManager::ScheduleForAllEventEndLastHour();
        NotificationManager::ScheduleFor2NdSession();
        NotificationManager::ScheduleForHeartFullyRefill();
        NotificationGeneralReminder::Push();
        NotificationManager::ScheduleForReadyToClaimItem();
    } catch (const std::exception& error) {
        Log::Error(std::string("ScheduleNotification error:") + error.what());
    }
}

void GameManager::CheckGemPackNotification() {
    if (!GemPackManager::GetActivePiggyBankData() || !GemPackManager::CanBuy() || !GemPackManager::IsCountDown())
        return;
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    // Without the table the warning is 0 seconds, which puts the reminder at the very end of the
    // countdown.
    const int warning = config && config->tableStoreCommon ? config->tableStoreCommon->gemPackPushNoti3 : 0;
    // The delay is the time left minus the warning. With 3600 seconds left and a warning of 600
    // the reminder comes in 3000 seconds; with 500 left the delay is -100 and nothing is sent,
    // because the moment to warn has passed.
    const double delay = (GemPackManager::GetGemPackTimer() - DateTime::Now().AddSeconds(warning)).TotalSeconds();
    if (delay <= 0) return;
    DeviceNotification::SendNotification(delay, I18nExtension::GetTextI18n("piggy_bank_nofication_3"), "",
                                         LocalNotificationEnum::Piggy_Bank);
}
