/*
 * Holds the rules of the piggy bank: which table row applies, and when the bank shows, fills, can
 * be bought, counts down and comes back. Its state is a few keys in the save's shop store, and the
 * chosen row is cached beside the table that owns it. A win goes through AddGemPackAmount, which
 * also starts the countdown at the row's threshold; a sale goes through OnBuy, Reset and
 * SetGemPackReactiveTimeIfHasLogic in that order. Without a loaded table the row is null and the
 * amounts fall back to fixed numbers.
 */
#include "shop/piggy_bank/gem_pack_manager.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/core/fresh_start.h"
#include "foundation/time/date_time_utils.h"
#include "shop/piggy_bank/table_piggy_bank.h"
#include "shop/store/table_store_common.h"

namespace {

// These keys are in players' saves: under a new name the old value would no longer be found.
constexpr char kAmount[] = "gp_amount";
constexpr char kTimer[] = "gp_timer";
constexpr char kId[] = "gp_id";
constexpr char kResId[] = "gp_resid";
constexpr char kReactive[] = "gp_reactive";
constexpr char kNextId[] = "gp_next_id";

// The chosen row, and the table that holds it: a reload of the tables replaces the table and frees its rows.
const PiggyBankData* piggyBankData = nullptr;
std::shared_ptr<const TablePiggyBank> cachedTable;
const FreshStart::Keep atLaunch{cachedTable};

DataManagerBase& Store() {
    return *DataManager::GetDataModel().store;
}

const std::shared_ptr<TablePiggyBank>& Table() {
    return GameConfigManager::Instance()->tablePiggyBank;
}

const PiggyBankData* Choose(const std::vector<PiggyBankData>& rows) {
    const auto& common = GameConfigManager::Instance()->tableStoreCommon;
    // The fixed ids stand in while the common store table is not loaded.
    const int newId = common ? common->piggyBankPackId : 10;
    const int oldId = common ? common->piggyBankPackOldId : 7;
    const int nextId = GemPackManager::GetNextPackId();
    const int stored = Store().GetInt(kId);

    // The stored id has three states: 1 or more pins that row, -1 means the new pack, and 0 means
    // that no choice was made yet. The last case is settled here once and written back, so the
    // old-size test is not repeated after the amount changes.
    int wanted = newId;
    if (stored >= 1) {
        wanted = stored;
    } else if (stored != -1) {
        // A bank that holds more than the largest row can is an old player's, who keeps the old pack.
        const int candidate = nextId != -1 ? nextId : oldId;
        // Takes the last row for the largest, so the table has to end with it. With 800 there, a
        // bank of 1000 gets the candidate and one of 800 the new pack.
        const bool oldSize = GemPackManager::GetGemPackAmount() > rows.back().maxAmmount;
        wanted = oldSize ? candidate : newId;
        Store().SetInt(kId, oldSize ? candidate : -1);
    }
    for (const PiggyBankData& row : rows) {
        if (row.id == wanted) return &row;
    }
    // An id that the table does not have falls back to the first row. The caller has ruled out an
    // empty table, which back() above needs as well.
    return &rows.front();
}

// Reads one value of the active row. Without a row it logs the getter's name and gives the
// fallback, so the getters can be called before the tables are loaded.
template <class Read>
auto FromRow(const char* name, Read read, int fallback) {
    const PiggyBankData* row = GemPackManager::GetActivePiggyBankData();
    if (!row) {
        Log::Warning(std::string(name) + " NULL");
        return fallback;
    }
    return read(*row);
}

// A missing time and an unreadable one both come back empty, and the callers decide what that
// means.
std::optional<DateTime> ReadTime(const char* key) {
    const std::string text = Store().GetString(key);
    if (text.empty()) return std::nullopt;
    DateTime parsed;
    if (!DateTimeUtils::TryParseExactFormat(text, parsed)) return std::nullopt;
    return parsed;
}

}  // namespace

const PiggyBankData* GemPackManager::GetActivePiggyBankData() {
    const std::shared_ptr<TablePiggyBank>& table = Table();
    // The row is good only for the table it came from. Holding that table also keeps its address
    // from being given to a new one, which would make this comparison pass wrongly.
    if (piggyBankData && cachedTable == table) return piggyBankData;
    ResetPiggyBankCurrentData();
    if (!table || table->configs.empty()) return nullptr;
    piggyBankData = Choose(table->configs);
    cachedTable = table;
    return piggyBankData;
}

void GemPackManager::ResetPiggyBankCurrentData() {
    piggyBankData = nullptr;
    cachedTable.reset();
}

int GemPackManager::GetGemPackAmount() {
    return Store().GetInt(kAmount);
}

int GemPackManager::GetGemPackMaxAmount() {
    return FromRow("GetGemPackMaxAmount", [](const PiggyBankData& row) { return row.maxAmmount; }, 800);
}

int GemPackManager::GetGemPackUnLockAmount() {
    return FromRow("GetGemPackUnLockAmount", [](const PiggyBankData& row) { return row.unlockAmmount; }, 400);
}

int GemPackManager::GetGemPackAddAmount() {
    return FromRow("GetGemPackAddAmount", [](const PiggyBankData& row) { return row.addAmmount; }, 200);
}

int GemPackManager::GetCountDownAmount() {
    return FromRow(
        "GetCountDownAmount",
        [](const PiggyBankData& row) { return row.countDownMode == 1 ? row.maxAmmount : row.unlockAmmount; }, 172800);
}

bool GemPackManager::IsUnlock() {
    const PiggyBankData* row = GetActivePiggyBankData();
    if (!row) return false;
    // Gems already in the bank keep it unlocked, even if the table later asks for a higher level.
    return GameUtils::IsFeatureUnlocked(row->unlockAt) || GetGemPackAmount() > 0;
}

bool GemPackManager::CanShowGemPackBtn() {
    if (!IsUnlock()) return false;
    const PiggyBankData* row = GetActivePiggyBankData();
    if (!row) {
        Log::Warning("CanShowGemPackBtn NULL");
        return false;
    }
    // An emptied bank stays away in one of two ways. With a reactive interval it waits for the
    // stored time; without one it waits for a new restaurant: emptied at 12, it is hidden while 12
    // is the newest and returns with 13. A stored 0 means that it was never emptied.
    if (row->reactiveInterval > 0) return HasReactiveTimeLogic();
    const int emptiedAt = Store().GetInt(kResId);
    return emptiedAt == 0 || emptiedAt != DataManager::GetNewestResId();
}

bool GemPackManager::CanBuy() {
    return IsUnlock() && GetGemPackAmount() >= GetGemPackUnLockAmount();
}

bool GemPackManager::IsFull() {
    return GetGemPackAmount() >= GetGemPackMaxAmount();
}

void GemPackManager::AddGemPackAmount() {
    const int amount = GetGemPackAmount();
    // A win that adds nothing leaves nothing to show.
    amountBeforeGain = amount;
    if (!CanShowGemPackBtn() || !IsUnlock()) return;
    const int max = GetGemPackMaxAmount();
    if (amount >= max) return;
    // The last win only tops the bank up: 700 and 200 more with a max of 800 stores 800.
    const int filled = std::min(amount + GetGemPackAddAmount(), max);
    // The empty check lets the timer start once per filling; without it each later win would push
    // the end back.
    if (filled >= GetCountDownAmount() && Store().GetString(kTimer).empty()) SetGemPackTimer();
    needPlayEffect = true;
    Store().SetInt(kAmount, filled);
}

void GemPackManager::SetGemPackTimer() {
    const PiggyBankData* row = GetActivePiggyBankData();
    if (!row) return;
    // Stores the moment of the end, not the time left, so the countdown goes on while the game is
    // closed.
    Store().SetString(kTimer, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(row->countDown)));
}

DateTime GemPackManager::GetGemPackTimer() {
    // No time reads as the earliest date, which makes IsCountDown false.
    return ReadTime(kTimer).value_or(DateTime::MinValue());
}

bool GemPackManager::IsCountDown() {
    return (GetGemPackTimer() - DateTime::Now()).TotalSeconds() > 0;
}

bool GemPackManager::NeedReset() {
    // True for a full bank whose countdown has run out. A bank without a timer also reports no
    // countdown, so the timer must be seen to exist, or a bank would count as expired as soon as
    // it is full.
    return GetGemPackAmount() >= GetGemPackMaxAmount() && !Store().GetString(kTimer).empty() && !IsCountDown();
}

void GemPackManager::Reset() {
    Store().SetInt(kAmount, 0);
    Store().SetString(kTimer, "");
    Store().SetInt(kResId, DataManager::GetNewestResId());
    // With -1 the next choice goes to the new pack and skips the old-size test.
    Store().SetInt(kId, -1);
}

DateTime GemPackManager::GetReactiveTime() {
    return ReadTime(kReactive).value_or(DateTime::MaxValue());
}

bool GemPackManager::HasReactiveTimeLogic() {
    const PiggyBankData* row = GetActivePiggyBankData();
    if (!row) {
        Log::Warning("HasReactiveTimeLogic NULL");
        return false;
    }
    // False stands both for a wait that is not over and for a row without an interval, so
    // CanShowGemPackBtn looks at the interval before it asks.
    if (row->reactiveInterval <= 0) return false;
    // A time that cannot be read counts as none, or nothing would ever rewrite it and the bank would stay away.
    const std::optional<DateTime> reactive = ReadTime(kReactive);
    return !reactive || (DateTime::Now() - *reactive).TotalSeconds() >= 0;
}

void GemPackManager::SetGemPackReactiveTimeIfHasLogic() {
    const PiggyBankData* row = GetActivePiggyBankData();
    if (!row) return Log::Warning("SetGemPackReactiveTimeIfHasLogic NULL");
    if (row->reactiveInterval < 1) return;
    Store().SetString(kReactive, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(row->reactiveInterval)));
}

void GemPackManager::OnBuy() {
    const PiggyBankData* row = GetActivePiggyBankData();
    if (!row) return Log::Warning("OnBuy NULL");
    if (row->nextPackId != 0) {
        SetNextPackId(row->nextPackId);
        // The table has not changed, so only a cleared pointer makes the next read choose again.
        piggyBankData = nullptr;
    }
    Store().SetInt(kId, -1);
}

int GemPackManager::GetNextPackId() {
    // -1 tells Choose that no next pack was set, and it takes the old pack as its candidate.
    return Store().HasKey(kNextId) ? Store().GetInt(kNextId) : -1;
}

void GemPackManager::SetNextPackId(int id) {
    Store().SetInt(kNextId, id);
}
