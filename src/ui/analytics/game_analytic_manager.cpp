/*
 * Sends analytics events and user properties to the FirebaseController and builds the level names
 * they carry. The event calls that take parameters end in TrackEventIAP, which refreshes the
 * "DB_VERSION" property and then stamps the same version into the parameters. Level names are put
 * together from PlayedLevel and the saved restaurant data. Booster use and places are remembered
 * in static fields for the running game, while ad and attempt counts go into the saved data and so
 * outlast it.
 */
#include "ui/analytics/game_analytic_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/diagnostics/logger.h"
#include "foundation/utilities/float_utils.h"
#include "foundation/values/played_level.h"
#include "platform/device.h"

namespace {

constexpr const char* kLogSource = "GameAnalyticManager";

// Strings are written bare and other values as JSON, so a member "rest" with the number 3 becomes
// "rest : 3 | ". The text is for the debug log.
std::string Describe(const Json& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters.Members()) {
        text += Format("{} : {} | ", name, value.IsString() ? value.AsString() : value.Write());
    }
    return text;
}

// The version goes first, so that the level name is reported beside the version of the level data
// it belongs to.
void SetLevelProperty(std::string_view name, const std::string& level) {
    GameAnalyticManager::SetDBVersionProperty();
    GameAnalyticManager::SetUserProperty(name, level);
}

// The counts are sent without the boosters' names, as in "2-0-5-1-3". Their place in the list is
// the sole key to them, so a changed order changes the meaning of the property.
void SetStockProperty(std::string_view name, std::string_view separator, std::initializer_list<BOOST_TYPE> boosters) {
    std::vector<int> counts;
    for (const BOOST_TYPE type : boosters) counts.push_back(DataManager::GetDataCurrency()->GetBooster(type));
    GameAnalyticManager::SetUserProperty(name, Strings::Join(counts, separator));
}

std::string PlayedLevelAtTier(int tier) {
    return GameAnalyticManager::GetLevelFormat(PlayedLevel::restaurant, tier, PlayedLevel::level);
}

}  // namespace

void GameAnalyticManager::TrackEvent(std::string_view eventName, Json parameters) {
    // The parameters must be described before the next line moves them away.
    Logger::Instance()->Debug(kLogSource, "TrackEvent = {0} data= {1}", {eventName, Describe(parameters)});
    TrackEventIAP(eventName, std::move(parameters));
}

// Unlike the form that takes a text name, this one writes nothing to the debug log.
void GameAnalyticManager::TrackEvent(EVENT_NAME eventName, Json parameters) {
    TrackEventIAP(EnumName(eventName), std::move(parameters));
}

// Without a map the event itself carries no "db_version"; the version travels just as the user
// property.
void GameAnalyticManager::TrackEvent(std::string_view eventName) {
    Logger::Instance()->Debug(kLogSource, "TrackEvent = {0}", {eventName});
    SetDBVersionProperty();
    if (const auto service = FirebaseController::Instance()) service->TrackEvent(eventName);
}

void GameAnalyticManager::TrackEventIAP(std::string_view eventName, Json parameters) {
    SetDBVersionProperty();
    parameters["db_version"] = GetCurrentGamePlayDBVersion();
    if (const auto service = FirebaseController::Instance()) service->TrackEvent(eventName, parameters);
}

void GameAnalyticManager::TrackEventNew(std::string_view eventName, Json parameters) {
    TrackEventIAP(Format("{}{}", PlayedLevel::worldTour ? "WorldTour_" : "", eventName), std::move(parameters));
}

// Calling an empty std::function would throw, so the version is an empty string until a source for
// it has been set.
std::string GameAnalyticManager::GetCurrentGamePlayDBVersion() {
    return levelDataVersion ? levelDataVersion() : std::string();
}

// Pads to three digits: 7 gives "007", 42 gives "042", and 100 or more stays as it is.
std::string GameAnalyticManager::GetLevelFormat(int level) {
    return Format("{}{}", level >= 100 ? "" : (level > 9 ? "0" : "00"), level);
}

std::string GameAnalyticManager::GetLevelFormat(int restId, int tier, int level) {
    return Format("{}_{}_{}", restId, tier, GetLevelFormat(level));
}

// Takes the level first and the restaurant last, the reverse of GetLevelFormat. Level 7, tier 1,
// restaurant 3 gives "3_1_007" from both.
std::string GameAnalyticManager::GetTrackLvlFormat(int lvl, int tier, int resId) {
    return Format("{}_{}_{:0>3}", resId, tier, lvl);
}

std::string GameAnalyticManager::GetLevelFormat2(int lvl, int tier, int resId) {
    return Format("{:0>2}_{}_{:0>3}", resId, tier, lvl);
}

std::string GameAnalyticManager::GetTrackLastLvlFormat() {
    DataRestaurant* rest = GameUtils::GetDataRest(PlayedLevel::restaurant);
    return GetTrackLvlFormat(rest->LastLevel(), rest->LastLevelStage(), PlayedLevel::restaurant);
}

// Looks at the newest restaurant, which need not be the one being played, and takes Levels() where
// GetTrackLastLvlFormat takes LastLevel().
std::string GameAnalyticManager::GetCurrentLvlFormat() {
    const int newest = DataManager::GetNewestResIdByOrder();
    DataRestaurant* rest = GameUtils::GetDataRest(newest);
    return GetTrackLvlFormat(rest->Levels(), rest->LastLevelStage(), newest);
}

// Writes into the caller's map, so it has to run before that map is handed to an event call.
void GameAnalyticManager::AddParamLevel(Json& parameters) {
    parameters[LAST_LVL] = GetTrackLastLvlFormat();
    parameters[CURRENT_LVL] = GetCurrentLvlFormat();
}

// A replay swaps the tier for kReplayTier and the level for PlayedLevel::replay: replay 12 in
// restaurant 3 is "3_99_012".
std::string GameAnalyticManager::GetLevelParamFormat() {
    if (!PlayedLevel::Replayed()) return PlayedLevelAtTier(PlayedLevel::tier);
    return GetLevelFormat(PlayedLevel::restaurant, kReplayTier, PlayedLevel::replay);
}

// For a replay this names the level whose data is used, not the replay's own number: with
// replayLevelData 12 in restaurant 3 it gives "3_99_012_EL".
std::string GameAnalyticManager::GetLevelDB() {
    if (!PlayedLevel::Replayed()) return PlayedLevelAtTier(PlayedLevel::tier);
    return GetLevelFormat(PlayedLevel::restaurant, kReplayTier, replayLevelData) + "_EL";
}

// Endless is tested first because it also changes the tier. For level 7 of restaurant 3 at tier 1,
// an endless run gives "3_99_007_EL", a replay "3_1_007_EL" and a normal run "3_1_007".
std::string GameAnalyticManager::GetLastLevelPlayed() {
    if (PlayedLevel::endless) return PlayedLevelAtTier(kReplayTier) + "_EL";
    return PlayedLevelAtTier(PlayedLevel::tier) + (PlayedLevel::Replayed() ? "_EL" : "");
}

void GameAnalyticManager::SetUserProperty(std::string_view name, std::string_view value) {
    if (const auto service = FirebaseController::Instance()) service->SetUserProperty(name, value);
}

void GameAnalyticManager::SetDBVersionProperty() {
    const std::string version = GetCurrentGamePlayDBVersion();
    // Events and level properties call this each time, so an unchanged version is not sent again.
    // Both strings start empty, hence nothing is sent before there is a version.
    if (version == currentDBVersion) return;
    currentDBVersion = version;
    SetUserProperty("DB_VERSION", version);
}

void GameAnalyticManager::SetLastLevelWin(int restId, int tier, int level) {
    SetLevelProperty("LAST_LEVEL_WIN", GetLevelFormat(restId, tier, level));
}

// Shares its property with SetLastLevelWin, so the later win replaces the earlier one; "WT_" tells
// which kind it was.
void GameAnalyticManager::SetLastLevelWinWorldTour(int restId, int tier, int level) {
    SetLevelProperty("LAST_LEVEL_WIN", "WT_" + GetLevelFormat(restId, tier, level));
}

void GameAnalyticManager::SetLastLevelLose(int restId, int tier, int level) {
    SetLevelProperty("LAST_LEVEL_LOSE", GetLevelFormat(restId, tier, level));
}

void GameAnalyticManager::SetLastLevelLoseWorldTour(int restId, int tier, int level) {
    SetLevelProperty("LAST_LEVEL_LOSE", "WT_" + GetLevelFormat(restId, tier, level));
}

void GameAnalyticManager::TrackLastLevelPlayedWQT() {
    if (const auto service = FirebaseController::Instance()) {
        service->SetLastLevelPlayEventEndLess(PlayedLevel::restaurant, kReplayTier, PlayedLevel::level);
    }
}

void GameAnalyticManager::SetBoostProperty() {
    using enum BOOST_TYPE;
    SetStockProperty(PRE_GAME_BOOST_PROPERTY, "-", {MONEY_MAKER, TEFLON, FLASH_FRY, HAPPY_HAND, COMBO});
    SetStockProperty(IN_GAME_BOOST_PROPERTY, "-", {LOLLIPOP, HAPPY_HOUR, GROCERIES});
    SetStockProperty(POST_GAME_BOOST_PROPERTY, "-", {NSC, NMC, NMT});
    // Repeats the eleven boosters of the three groups above in an order of its own, so it is not
    // those three values joined.
    SetStockProperty(
        "BOOST", ",",
        {FLASH_FRY, GROCERIES, HAPPY_HOUR, LOLLIPOP, MONEY_MAKER, TEFLON, COMBO, HAPPY_HAND, NMT, NMC, NSC});
}

void GameAnalyticManager::SetDeviceRamProperty() {
    // The cast comes before the division to keep the fraction: 1536 megabytes give 1.5.
    const float gigabytes = static_cast<float>(platform::Device::Get().Info().memoryMegabytes) / 1024;
    SetUserProperty("DEVICE_RAM", FloatUtils::GetExactFormat(gigabytes));
}

void GameAnalyticManager::CountUseBoostGamePlay(BOOST_TYPE type) {
    ++BoostUseGamePlay[EnumName(type)];
}

int GameAnalyticManager::GetBoostUsing(BOOST_TYPE type) {
    // Uses find, since operator[] would add a zero entry for a booster that is merely asked about.
    const auto entry = BoostUseGamePlay.find(EnumName(type));
    return entry != BoostUseGamePlay.end() ? entry->second : 0;
}

void GameAnalyticManager::ResetSessionGameplay() {
    BoostUseGamePlay.clear();
}

void GameAnalyticManager::CountAds() {
    DataCurrency* currency = DataManager::GetDataCurrency();
    currency->SetWatchAdsCount(currency->WatchAdsCount() + 1);
}

// Keeps the place as it is now, because the scene may have changed by the time it is read.
void GameAnalyticManager::SetUseBoostInLocation() {
    useBoostInLocation = GetTrackingLocation();
}

std::string GameAnalyticManager::GetTrackingLocation() {
    return GameUtils::InSceneGamePlay() ? "GAMEPLAY" : "MAP";
}

void GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION location) {
    boostChangeLocation = location;
}

void GameAnalyticManager::SetLifeTimeAttemptsTracking() {
    DataManager::GetDataModel().common->SetInt(LIFE_TIME_ATTEMPTS_KEY, 1);
}

bool GameAnalyticManager::IsTrackLifeTimeAttempts() {
    return DataManager::GetDataModel().common->GetInt(LIFE_TIME_ATTEMPTS_KEY) == 1;
}

// Counts attempts for players marked by SetLifeTimeAttemptsTracking, until the milestone has been
// reported once. With a milestone of 10 the tenth call sends "lifetime_attempts_10" and sets the
// push flag, and later calls return at once.
void GameAnalyticManager::CountLifeTimeAttempts() {
    DataCommon& common = *DataManager::GetDataModel().common;
    if (!IsTrackLifeTimeAttempts() || common.GetInt(LIFE_TIME_ATTEMPTS_PUSH_KEY) == 1) return;

    const int attempts = common.GetInt(LIFE_TIME_ATTEMPTS_COUNT_KEY) + 1;
    common.SetInt(LIFE_TIME_ATTEMPTS_COUNT_KEY, attempts);
    const int milestone = GameConfigManager::Instance()->tableGlobal->tracking_level_attempts;
    // Compares by order, not equality, so a milestone lowered below the stored count is still met:
    // with 7 stored and a milestone of 5, the next attempt reports it.
    if (attempts < milestone) return;
    common.SetInt(LIFE_TIME_ATTEMPTS_PUSH_KEY, 1);
    TrackEvent(Format("lifetime_attempts_{}", milestone));
}
