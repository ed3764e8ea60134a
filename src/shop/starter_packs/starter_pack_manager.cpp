/*
 * Decides which welcome or failure pack a restaurant offers, and keeps nearly all of its state as
 * key-value marks in the save. For welcome packs, GetNextPackType picks the kind from bought marks
 * and end times, and GetCurrentPackData turns it into a table row and starts the countdown on the
 * first show. For failure packs, CheckShowFailurePack chooses by config between a pack per
 * restaurant and a pack per booster kind. Losses must be counted first, through
 * IncreaseLevelFailCount or CountFail, or the thresholds are not reached. The push checks turn the
 * remaining time into device reminders.
 */
#include "shop/starter_packs/starter_pack_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/values/bool_extra.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/starter_packs/starter_pack_fail_new.h"
#include "shop/starter_packs/starter_pack_failure.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/starter_packs/table_failure_pack.h"
#include "shop/starter_packs/table_starter_pack.h"
#include "shop/starter_packs/table_starter_pack_ab.h"
#include "shop/starter_packs/table_starter_pack_mega.h"
#include "shop/starter_packs/table_starter_pack_super.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/notifications/device_notification.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

namespace {

DataManagerBase& Store() {
    return *DataManager::GetDataModel().starterPack;
}

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

const TableStarterPack& Welcome() {
    return *GameConfigManager::Instance()->tableStarterPack;
}

// The number becomes part of saved keys, so renumbering the enum would cut existing saves off from
// their marks.
int Type(STARTERPACK_TYPE type) {
    return static_cast<int>(type);
}

// Older saves kept some marks under other names: the first read moves them.
int GetNewKeyValueInt(const std::string& oldKey, const std::string& newKey) {
    DataManagerBase& store = Store();
    // Zero means absent here, so a mark holding 0 is looked up under the old name too. A moved
    // value is deleted there and cannot come back.
    if (const int value = store.GetInt(newKey); value != 0) return value;
    const int old = store.GetInt(oldKey);
    if (old != 0) {
        store.SetInt(newKey, old);
        store.Delete(oldKey);
    }
    return old;
}

std::string GetNewKeyValueString(const std::string& oldKey, const std::string& newKey) {
    DataManagerBase& store = Store();
    // As with the numbers, but an empty string is what counts as absent.
    if (std::string value = store.GetString(newKey); !value.empty()) return value;
    std::string old = store.GetString(oldKey);
    if (!old.empty()) {
        store.SetString(newKey, old);
        store.Delete(oldKey);
    }
    return old;
}

// The A/B logic keeps its own bought marks: restaurant 3 uses "buyst3" normally and "buyst3_ab"
// under the test.
std::string BuyKey(int resId) {
    return Format("buyst{}{}", resId, StarterPackManager::GetSaveKeySuffix());
}
std::string TimerKey(int resId) {
    return Format("sttime{}{}", resId, StarterPackManager::GetSaveKeySuffix());
}
// The underscore keeps restaurant and type apart. Without it, type 1 of restaurant 3 would share
// "buyst31" with the welcome pack of restaurant 31.
std::string BuyKeyNew(int resId, STARTERPACK_TYPE type) {
    return Format("buyst{}_{}", resId, Type(type));
}
std::string TimerKeyNew(int resId, STARTERPACK_TYPE type) {
    return Format("sttime{}_{}", resId, Type(type));
}
std::string FirstShowKeyNew(int resId, STARTERPACK_TYPE type) {
    return Format("sftime{}_{}", resId, Type(type));
}

int PlayedCount(int resId) {
    return GetNewKeyValueInt(Format("level_played{}", resId), Format("lvlp{}", resId));
}

int WelcomeFirstShown(int resId) {
    return GetNewKeyValueInt(Format("show_first_time{}", resId), Format("sftime{}", resId));
}

// Empty reads as the largest date, so that a pack not yet shown still counts as current; unparsable as the smallest.
DateTime ParseEnd(const std::string& text) {
    if (text.empty()) return DateTime::MaxValue();
    DateTime end;
    return DateTimeUtils::TryParseExactFormat(text, end) ? end : DateTime::MinValue();
}

// The largest date stands for a countdown not yet started and is accepted without any subtraction.
// The smallest, from unparsable text, is long past, so that pack counts as over.
bool Ahead(DateTime end) {
    return end == DateTime::MaxValue() || (end - DateTime::Now()).TotalSeconds() > 0;
}

// Stores the end time, not the start, in the format ParseEnd reads back. The booster failure packs
// do the opposite: they store a start and add the row's duration on reading.
std::string StoreNowPlus(int seconds) {
    return DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(seconds));
}

template <class Rows>
const StarterPackItemCfg* FirstOf(const Rows& rows, int resId) {
    // The first row wins if a restaurant is listed twice. The result points into the table and is
    // null when there is no row, so callers have to check it.
    for (const StarterPackItemCfg& row : rows) {
        if (row.resId == resId) return &row;
    }
    return nullptr;
}

bool FirstRestaurant(int resId) {
    // With an empty list no restaurant counts as the first, so none is shut out.
    return !APIItemMapSupport::ListIdMap.empty() && APIItemMapSupport::ListIdMap.front() == resId;
}

// --- Failure packs ---

const std::vector<StarterPackFailModel>& FailRows() {
    return GameConfigManager::Instance()->tableFailurePack->configs;
}

// Rows are tried in table order, so a reason listed in two rows belongs to the earlier one. Null
// means that this result has no pack.
const StarterPackFailModel* FailRowForReason(PREVIOUS_GAMEPLAY_STATE reason) {
    for (const StarterPackFailModel& row : FailRows()) {
        if (std::ranges::find(row.reasonLose, reason) != row.reasonLose.end()) return &row;
    }
    return nullptr;
}

const StarterPackFailModel* FailRowOfKind(int kind) {
    for (const StarterPackFailModel& row : FailRows()) {
        if (static_cast<int>(row.packageType) == kind) return &row;
    }
    return nullptr;
}

// Text that does not parse gives nullopt, so a missing time is not taken for a running one.
// ParseEnd differs: there, empty text means still current.
std::optional<DateTime> StoredTime(const std::string& key) {
    DateTime time;
    if (!DateTimeUtils::TryParseExactFormat(Store().GetString(key), time)) return std::nullopt;
    return time;
}

bool InFuture(DateTime time) {
    return (time - DateTime::Now()).TotalSeconds() > 0;
}

std::string KindKey(const char* prefix, int kind) {
    return Format("{}{}", prefix, kind);
}

// Returns true once the window has been requested and onClose handed over to it. On false onClose
// has not been called, and the caller has to go on by itself. BoosterFailurePack keeps the same
// contract.
bool RestaurantFailurePack(const Action& onClose) {
    const int resId = GameplayManager::CurrentRestaurant;
    if (FirstRestaurant(resId)) return false;
    const PREVIOUS_GAMEPLAY_STATE state = GameplayManager::PreviousGameplayState;
    // Only a real loss in a normal level qualifies: a win, a quit, the unset value _COUNT and
    // endless mode are all turned away.
    if (state == PREVIOUS_GAMEPLAY_STATE::WON || state == PREVIOUS_GAMEPLAY_STATE::QUIT_GAMEPLAY ||
        state == PREVIOUS_GAMEPLAY_STATE::_COUNT ||
        Vostrel::Utilities::IsTrue(GameplayManager::LastPlayModeIsEndless)) {
        return false;
    }
    const int show = StarterPackManager::CanAutoPopFailure(resId);
    if (show < 0) return false;
    StarterPackFailure::Open(resId, POPUP_SHOW_TYPE::AUTO_POP, onClose);
    Store().SetInt(Format("sstfr{}_{}", resId, show), 1);
    // Raising the count also raises the bar for next time: after the first show it goes from 0 to
    // 1, and CanAutoPopFailure then wants 3 losses instead of 1.
    StarterPackManager::UpdateStarterPackFailureCount(resId);
    return true;
}

// One booster offer runs at a time: "tsp" holds its start and "sp" its kind. Each kind also has a
// loss count "ftc_", a purchase time "tbp_" and a rest start "tcpr_". The checks go from the
// waits, through a running offer, to the conditions for a new one.
bool BoosterFailurePack(const Action& onClose) {
    if (Vostrel::Utilities::IsTrue(GameplayManager::LastPlayModeIsEndless)) return false;
    const StarterPackFailModel* row = FailRowForReason(GameplayManager::PreviousGameplayState);
    if (!row) return false;
    const int kind = static_cast<int>(row->packageType);
    DataManagerBase& store = Store();

    if (const auto bought = StoredTime(KindKey("tbp_", kind))) {
        // The wait after a purchase is in seconds: bought at 12:00 with coolDownPurchase 3600, the
        // kind is refused until 13:00, and then the mark is deleted.
        if (InFuture(bought->AddSeconds(row->coolDownPurchase))) return false;
        store.Delete(KindKey("tbp_", kind));
    }
    const std::string restKey = KindKey("tcpr_", kind);
    if (const auto ended = StoredTime(restKey)) {
        // The rest after an offer that ran out unbought works the same way, with resetNewDay as
        // its length in seconds.
        if (InFuture(ended->AddSeconds(row->resetNewDay))) return false;
        store.Delete(restKey);
    }
    if (store.GetString(restKey).empty()) {
        if (const auto start = StoredTime("tsp")) {
            const int active = store.GetInt("sp");
            // Timed by this loss's row, which need not be the active kind's.
            if (InFuture(start->AddSeconds(row->duration))) {
                // While another kind's offer runs, this loss shows nothing. The same kind is shown
                // again without a new start time, so showing it does not prolong the offer.
                if (active != kind) return false;
                StarterPackManager::ShowPackFailByModel(*row, onClose, POPUP_SHOW_TYPE::CLICK_OPEN);
                return true;
            }
            // Closes the expired offer. The rest is stamped for the kind that was active, counted
            // from now and not from the moment the offer ran out. If this loss is of that same
            // kind, its count is now gone, so a loseTime above 0 ends the call further down.
            store.Delete("tsp");
            store.Delete("sp");
            store.Delete(KindKey("ftc_", active));
            store.SetString(KindKey("tcpr_", active), DateTimeUtils::ToStringFormatExact(DateTime::Now()));
        }
    }
    // Applies to new offers only, as a running one has already returned above.
    if (GameUtils::IsPurchasePlayer()) return false;
    // Only a count of exactly 0 passes: GetNumBoost gives -1 for a locked booster, and a player
    // who still has some needs no offer.
    if (StarterPackManager::GetNumBoost(row->packageType) != 0) return false;
    if (store.GetInt(KindKey("ftc_", kind)) < row->loseTime) return false;

    StarterPackManager::ShowPackFailByModel(*row, onClose, POPUP_SHOW_TYPE::CLICK_OPEN);
    store.SetString("tsp", DateTimeUtils::ToStringFormatExact(DateTime::Now()));
    // Start and kind belong together. GetActiveFailPack needs both to find the offer, so they are
    // stored before the map button is asked to show.
    store.SetInt("sp", kind);
    if (const auto hud = MapHudView::Instance()) hud->ShowBtnFailuePack();
    return true;
}

}  // namespace

std::string StarterPackManager::GetSaveKeySuffix() {
    return IsABTesting() ? "_ab" : "";
}

bool StarterPackManager::IsABTesting() {
    return Welcome().ab_test_logic == 1;
}

bool StarterPackManager::IsBuyStarterPack(int resId) {
    return GetNewKeyValueInt(Format("buy_st_res{}{}", resId, GetSaveKeySuffix()), BuyKey(resId)) == 1;
}

bool StarterPackManager::IsBoughtPackNew(int resId, STARTERPACK_TYPE type) {
    return Store().GetInt(BuyKeyNew(resId, type)) == 1;
}

DateTime StarterPackManager::GetCounDown(int resId) {
    return ParseEnd(GetNewKeyValueString(Format("st_timer_res{}{}", resId, GetSaveKeySuffix()), TimerKey(resId)));
}

void StarterPackManager::SetCountDown(int resId, int seconds) {
    Store().SetString(TimerKey(resId), StoreNowPlus(seconds));
}

DateTime StarterPackManager::GetCountDownNewPack(int resId, STARTERPACK_TYPE type) {
    return ParseEnd(Store().GetString(TimerKeyNew(resId, type)));
}

void StarterPackManager::SetCountDownNewPack(int resId, STARTERPACK_TYPE type, int seconds) {
    Store().SetString(TimerKeyNew(resId, type), StoreNowPlus(seconds));
}

std::string StarterPackManager::GetTimerText(int resId, STARTERPACK_TYPE type) {
    if (type == STARTERPACK_TYPE::BEGINNER_PACK) {
        return GetNewKeyValueString(Format("st_timer_res{}{}", resId, GetSaveKeySuffix()), TimerKey(resId));
    }
    return Store().GetString(TimerKeyNew(resId, type));
}

// The order is welcome, super, mega, and a pack is passed over once it is bought or its time is
// up. A pack never shown has no end time and counts as current, so buying the welcome pack leads
// straight to super even if welcome time was left. The A/B logic has only the first step.
STARTERPACK_TYPE StarterPackManager::GetNextPackType(int resId) {
    StarterPackManager& self = *Instance();
    if (!IsBuyStarterPack(resId) && Ahead(self.GetCounDown(resId))) return STARTERPACK_TYPE::BEGINNER_PACK;
    if (IsABTesting()) return STARTERPACK_TYPE::NONE;
    if (!IsBoughtPackNew(resId, STARTERPACK_TYPE::SUPER_WELCOME) &&
        Ahead(self.GetCountDownNewPack(resId, STARTERPACK_TYPE::SUPER_WELCOME))) {
        return STARTERPACK_TYPE::SUPER_WELCOME;
    }
    if (IsBoughtPackNew(resId, STARTERPACK_TYPE::MEGA_WELCOME)) return STARTERPACK_TYPE::NONE;
    if (Ahead(self.GetCountDownNewPack(resId, STARTERPACK_TYPE::MEGA_WELCOME))) return STARTERPACK_TYPE::MEGA_WELCOME;
    return STARTERPACK_TYPE::NONE;
}

bool StarterPackManager::IsAvailable(int resId, STARTERPACK_TYPE& type) {
    // Written on every path, so the caller never reads a stale type. The first restaurant has no
    // pack at all.
    type = STARTERPACK_TYPE::NONE;
    if (FirstRestaurant(resId)) return false;
    type = GetNextPackType(resId);
    return type != STARTERPACK_TYPE::NONE;
}

const StarterPackItemCfg* StarterPackManager::GetCurrentPackData(int resId, STARTERPACK_TYPE& currentPack) {
    if (IsABTesting()) {
        // The type is set even if no row comes back, so under the A/B logic callers have to look
        // at the returned pointer.
        currentPack = STARTERPACK_TYPE::BEGINNER_PACK;
        return GetPackABTestingLogic(resId);
    }
    return GetCurrentPackNewLogicData(resId, currentPack);
}

// Not a plain getter: the first call that can show a pack marks it as shown and starts its
// countdown. That first show ignores the play count, while later ones need at least
// beginner_pack_show_count plays.
const StarterPackItemCfg* StarterPackManager::GetCurrentPackNewLogicData(int resId, STARTERPACK_TYPE& currentPack) {
    const STARTERPACK_TYPE type = GetNextPackType(resId);
    currentPack = STARTERPACK_TYPE::NONE;
    if (type == STARTERPACK_TYPE::NONE) return nullptr;
    // While level 1 is at stage 0 the type is reported without a row, and neither the mark nor the
    // countdown is touched.
    if (DataManager::GetLevelStage(resId, 1) == 0) {
        currentPack = type;
        return nullptr;
    }
    const bool enough = PlayedCount(resId) >= Global().beginner_pack_show_count;
    StarterPackManager& self = *Instance();
    DataManagerBase& store = Store();

    if (type != STARTERPACK_TYPE::BEGINNER_PACK) {
        const StarterPackItemCfg* row = self.FindDataForStarterPack(resId, type);
        if (store.GetInt(FirstShowKeyNew(resId, type)) == 0) {
            // Started even without a row, so that the sequence moves on; the map button shows none.
            store.SetInt(FirstShowKeyNew(resId, type), 1);
            const TableStarterPack& table = Welcome();
            SetCountDownNewPack(
                resId, type, type == STARTERPACK_TYPE::SUPER_WELCOME ? table.count_down_super : table.count_down_mega);
            currentPack = type;
            return row;
        }
        // Already shown once and too few plays since: null, with currentPack left at NONE.
        if (!enough) return nullptr;
        currentPack = type;
        return row;
    }

    const StarterPackItemCfg* row = FirstOf(Welcome().listCfg, resId);
    if (WelcomeFirstShown(resId) == 0) {
        store.SetInt(Format("sftime{}", resId), 1);
        if (!row) return nullptr;
        // The welcome pack takes its countdown from its own row, while super and mega take theirs
        // from the table as a whole.
        SetCountDown(resId, row->count_down);
        currentPack = type;
        return row;
    }
    if (!enough) return nullptr;
    currentPack = type;
    return row;
}

// Each level in showLogic can bring the pack up once per restaurant. A call uses up only the first
// level that is reached and not yet marked: with levels 5 and 10 both reached, the first call
// answers for 5 and the next for 10. Each time the countdown starts afresh and the win and play
// counts return to 0.
const StarterPackItemCfg* StarterPackManager::GetPackABTestingLogic(int resId) {
    const TableStarterPackAB& ab = *GameConfigManager::Instance()->tableStarterPackAB;
    for (const int level : ab.showLogic) {
        if (DataManager::GetLevelStage(resId, level) < 1 || IsShowStarterPackAB(resId, level)) continue;
        SetShowStarterPackAB(resId, level);
        const StarterPackItemCfg* row = FirstOf(ab.data, resId);
        SetCountDown(resId, ab.count_down);
        Instance()->ResetLevelWinCount(resId);
        Instance()->ResetLevelPlayedCount(resId);
        return row;
    }
    return nullptr;
}

const StarterPackItemCfg* StarterPackManager::FindDataForStarterPack(int resId, STARTERPACK_TYPE type) {
    GameConfigManager& config = *GameConfigManager::Instance();
    if (IsABTesting()) return FirstOf(config.tableStarterPackAB->data, resId);
    if (type == STARTERPACK_TYPE::MEGA_WELCOME) return FirstOf(config.tableStarterPackMega->configs, resId);
    // Any type other than mega and welcome is looked up in the super table, NONE included, so the
    // type should be settled before the call.
    if (type != STARTERPACK_TYPE::BEGINNER_PACK) return FirstOf(config.tableStarterPackSuper->configs, resId);
    return FirstOf(Welcome().listCfg, resId);
}

std::string StarterPackManager::GetPopupName(STARTERPACK_TYPE currentPack) {
    // The older window serves only the welcome pack outside the A/B logic.
    return currentPack != STARTERPACK_TYPE::BEGINNER_PACK || IsABTesting() ? UIConstants::UIStarterPackNew
                                                                           : UIConstants::UIStarterPack;
}

void StarterPackManager::OnBuyStarterPack(int resId, STARTERPACK_TYPE type) {
    if (type == STARTERPACK_TYPE::BEGINNER_PACK) return SetBuyStarterPack(resId);
    SetBuyStarterPackNew(resId, type);
}

void StarterPackManager::SetBuyStarterPack(int resId) {
    Store().SetInt(BuyKey(resId), 1);
}

void StarterPackManager::SetBuyStarterPackNew(int resId, STARTERPACK_TYPE type) {
    Store().SetInt(BuyKeyNew(resId, type), 1);
}

bool StarterPackManager::IsShowStarterPackAB(int resId, int level) {
    return Store().GetInt(Format("sh_ab{}_{}", resId, level)) == 1;
}

void StarterPackManager::SetShowStarterPackAB(int resId, int level) {
    Store().SetInt(Format("sh_ab{}_{}", resId, level), 1);
}

void StarterPackManager::SetLastRestaurantPlayed(int resId) {
    LastRestaurantPlayed = resId;
}

void StarterPackManager::IncreaseLevelPlayedCount(int resId) {
    // Read through PlayedCount, so a count under the old key is moved first and not lost: 4 saved
    // there becomes 5 here, not 1.
    Store().SetInt(Format("lvlp{}", resId), PlayedCount(resId) + 1);
}

void StarterPackManager::ResetLevelPlayedCount(int resId) {
    Store().SetInt(Format("lvlp{}", resId), 0);
}

void StarterPackManager::ResetLevelWinCount(int resId) {
    Store().SetInt(Format("level_winc{}", resId), 0);
}

void StarterPackManager::ResetStarterPack(int resId) {
    // Clears the first-show mark only. The bought mark and end time stay, so a new countdown
    // starts only while GetNextPackType still picks the welcome pack.
    Store().SetInt(Format("sftime{}", resId), 0);
}

void StarterPackManager::CheckPushNotification() {
    const int resId = DataManager::GetNewestResId();
    STARTERPACK_TYPE type = STARTERPACK_TYPE::NONE;
    if (!IsAvailable(resId, type)) return;
    // No timer text means the countdown has not begun. Its end would read as the largest date, and
    // the reminders would land absurdly far ahead.
    if (GetTimerText(resId, type).empty()) return;
    const bool welcome = type == STARTERPACK_TYPE::BEGINNER_PACK;
    const DateTime end = welcome ? GetCounDown(resId) : GetCountDownNewPack(resId, type);
    const double left = (end - DateTime::Now()).TotalSeconds();
    const char* term = welcome                                   ? "Notification/starterpack_welcome_push_noti"
                       : type == STARTERPACK_TYPE::SUPER_WELCOME ? "Notification/starterpack_super_push_noti"
                                                                 : "Notification/starterpack_mega_push_noti";
    // The welcome list also under the A/B logic, as the reminder names the welcome pack.
    GameConfigManager& config = *GameConfigManager::Instance();
    const StarterPackItemCfg* row = welcome ? FirstOf(Welcome().listCfg, resId)
                                    : type == STARTERPACK_TYPE::SUPER_WELCOME
                                        ? FirstOf(config.tableStarterPackSuper->configs, resId)
                                        : FirstOf(config.tableStarterPackMega->configs, resId);
    if (!row) return;
    const std::string packName =
        I18nExtension::GetTextI18n(row->name, {{"REST_NAME", APIItemMapSupport::GetNameRestI18(resId)}});
    for (const int offset : Global().starterPackPushNoti) {
        // Each offset is the time left that the reminder announces. With 7200 seconds left and an
        // offset of 3600 it is sent in 3600 seconds; an offset of 7200 or more is skipped, as its
        // moment has passed.
        if (left - offset <= 0) continue;
        DeviceNotification::SendNotification(
            left - offset,
            I18nExtension::GetTextI18n(term, {{"PACK_NAME", packName}, {"TIME", GameUtils::GetTimeString(offset)}}), {},
            LocalNotificationEnum::Starter_Pack);
    }
}

void StarterPackManager::CheckPushStarterPackV2() {
    TimeSpan left;
    // The remaining time is used only after the button check has succeeded.
    if (!StarterPackV2Manager::CanShowButton(left)) return;
    for (const int offset : Global().starterPackV2PushNoti) {
        const double seconds = left.TotalSeconds() - offset;
        if (seconds <= 0) continue;
        DeviceNotification::SendNotification(seconds,
                                             I18nExtension::GetTextI18n("Notification/starterpack_v2_push_noti"), {},
                                             LocalNotificationEnum::Special_Offer_Rest1);
    }
}

// --- Failure packs ---

bool StarterPackManager::CheckShowFailurePack(const Action& onClose) {
    // Exactly 0 selects the restaurant pack, and every other value the booster pack.
    if (Global().starterpackFailAb == 0) return RestaurantFailurePack(onClose);
    return BoosterFailurePack(onClose);
}

int StarterPackManager::CanAutoPopFailure(int resId) {
    const int shows = GetStarterPackFailureCount(resId);
    const int losses = GetLeveFailCount(resId);
    // The losses needed grow faster than the shows: 1 before the first show, then 3, 7 and 13.
    // Losses are counted in total for the restaurant and not reset by a show.
    const int threshold = shows * shows + shows + 1;
    if (Store().GetInt(Format("sstfr{}_{}", resId, threshold)) != 0 || losses < threshold) return -1;
    return shows + 1;
}

void StarterPackManager::IncreaseLevelFailCount(int resId) {
    // Goes through the getter so that a count under the old key is carried over before the new one
    // is written.
    Store().SetInt(Format("lvlfail{}", resId), GetLeveFailCount(resId) + 1);
}

int StarterPackManager::GetLeveFailCount(int resId) {
    return GetNewKeyValueInt(Format("level_fail_res{}", resId), Format("lvlfail{}", resId));
}

int StarterPackManager::GetStarterPackFailureCount(int resId) {
    return GetNewKeyValueInt(Format("show_st_failure_count{}", resId), Format("sstfc{}", resId));
}

void StarterPackManager::UpdateStarterPackFailureCount(int resId) {
    Store().SetInt(Format("sstfc{}", resId), GetStarterPackFailureCount(resId) + 1);
}

void StarterPackManager::ShowPackFailByModel(const StarterPackFailModel& row, const Action& onClose,
                                             POPUP_SHOW_TYPE showType) {
    StarterPackFailNew::Open(row, showType, onClose);
}

int StarterPackManager::GetNumBoost(BOOST_TYPE type) {
    // A locked booster has to differ from one that has run out, since only 0 lets
    // BoosterFailurePack make an offer.
    if (!GameUtils::IsBoostUnlocked(type)) return -1;
    return DataManager::GetDataCurrency()->GetBooster(type);
}

// Stores the moment of purchase. BoosterFailurePack adds coolDownPurchase to it to hold back the
// next offer of this kind.
void StarterPackManager::SetKeyBuyFailPackNew(const StarterPackFailModel& row) {
    Store().SetString(KindKey("tbp_", static_cast<int>(row.packageType)),
                      DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

void StarterPackManager::ResetCountTimeActive() {
    // Without its start the offer no longer counts as running, whatever kind "sp" still holds. No
    // rest is stamped, unlike when BoosterFailurePack finds an offer expired.
    Store().Delete("tsp");
}

const StarterPackFailModel* StarterPackManager::GetActiveFailPack(DateTime& endTime) {
    const auto start = StoredTime("tsp");
    if (!start) return nullptr;
    const StarterPackFailModel* row = FailRowOfKind(Store().GetInt("sp"));
    // A stored kind that the table no longer has is over.
    if (!row) return nullptr;
    // Also written for an offer that has just ended, and left untouched on the earlier returns, so
    // endTime means something only when a row is returned.
    endTime = start->AddSeconds(row->duration);
    return InFuture(endTime) ? row : nullptr;
}

void StarterPackManager::CountFail() {
    if (Global().starterpackFailAb != 1 || GameUtils::IsPurchasePlayer()) return;
    DataManagerBase& store = Store();
    if (StoredTime("tsp")) {
        DateTime end;
        // Losses during a running offer are not counted. An offer that has expired, or whose kind
        // has left the table, is cleared, and this loss then counts towards a new one.
        if (GetActiveFailPack(end)) return;
        store.Delete("tsp");
        store.Delete("sp");
    }
    const StarterPackFailModel* row = FailRowForReason(GameplayManager::PreviousGameplayState);
    if (!row) return;
    const std::string key = KindKey("ftc_", static_cast<int>(row->packageType));
    // Counted per kind, not per reason: two reasons listed in the same row add up to one loseTime.
    store.SetInt(key, store.GetInt(key) + 1);
}

void StarterPackManager::ResetCountFail() {
    if (Global().starterpackFailAb == 0) return;
    // Clears the loss count of each kind in the table. A running offer and the waits after a
    // purchase or an expired offer are kept.
    for (const StarterPackFailModel& row : FailRows())
        Store().Delete(KindKey("ftc_", static_cast<int>(row.packageType)));
}

void StarterPackManager::ResetShowPackFail() {
    if (Global().starterpackFailAb == 1) isShowPackFail = false;
}
