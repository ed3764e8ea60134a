/*
 * Shows the active failure pack on a button, counts its time down each second and ends its period
 * when the time is up. The stored start time and kind decide what is shown: CheckShowBtn matches
 * them with a table row and starts the countdown, and CountTime works from the copies it made.
 * Callers refresh the button through CheckShowBtn after the stored state changes.
 */
#include "shop/starter_packs/btn_failure_pack.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_show_type.h"

namespace {

constexpr int kClosingSoonSeconds = 3600;

DataManagerBase& Store() {
    return *DataManager::GetDataModel().starterPack;
}

}  // namespace

COMPONENT_FIELDS(BtnFailurePack, txtTime, btn);

Ref<BtnFailurePack> BtnFailurePack::Instance() {
    return instance;
}

void BtnFailurePack::Awake() {
    instance = this;
    btn->onClick.Add(this, &BtnFailurePack::OnClickBtn);
}

void BtnFailurePack::OnDestroy() {
    // A newer button may already have taken the place, and its reference must survive the old
    // one's destruction.
    if (instance.Get() == this) instance = nullptr;
}

void BtnFailurePack::OnEnable() {
    if (GameConfigManager::Instance()->tableGlobal->starterpackFailAb != 1) {
        SetActive(false);
        return;
    }
    CheckShowBtn();
}

void BtnFailurePack::OnDisable() {
    _countManager.Stop();
}

void BtnFailurePack::EndActivePeriod() {
    DataManagerBase& store = Store();
    // Read before the deletes, because the kind names the other keys: kind 2 clears ftc_2 and
    // stamps tcpr_2 with the present time.
    const int kind = store.GetInt("sp");
    store.Delete("tsp");
    store.Delete("sp");
    store.Delete(Format("ftc_{}", kind));
    store.SetString(Format("tcpr_{}", kind), DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}

void BtnFailurePack::CheckShowBtn() {
    _countManager.Stop();
    DataManagerBase& store = Store();
    const int kind = store.GetInt("sp");
    modelPackFail.reset();
    for (const StarterPackFailModel& row : GameConfigManager::Instance()->tableFailurePack->configs) {
        if (static_cast<int>(row.packageType) == kind) {
            modelPackFail = row;
            break;
        }
    }
    DateTime start;
    const std::string stored = store.GetString("tsp");
    if (!DateTimeUtils::TryParseExactFormat(stored, start) || !modelPackFail) {
        // A kind that the table no longer has cannot be sold: its period ends.
        if (!stored.empty() && !modelPackFail) EndActivePeriod();
        SetActive(false);
        return;
    }
    // A start at 12:00 with a duration of 3600 ends at 13:00; from that moment on the period is
    // closed instead of shown.
    if ((start.AddSeconds(modelPackFail->duration) - DateTime::Now()).TotalSeconds() <= 0) {
        EndActivePeriod();
        SetActive(false);
        return;
    }
    timeCount = stored;
    timeLimit = modelPackFail->duration;
    if (!IsActiveSelf()) SetActive(true);
    _countManager =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { CountTime(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void BtnFailurePack::CountTime() {
    DateTime start;
    // A start time that cannot be parsed counts as no time left, so the period ends just below.
    const int left = DateTimeUtils::TryParseExactFormat(timeCount, start)
                         ? (start.AddSeconds(timeLimit) - DateTime::Now()).WholeSeconds()
                         : 0;
    if (left < 1) {
        EndActivePeriod();
        _countManager.Stop();
        SetActive(false);
        return;
    }
    if (left < kClosingSoonSeconds) {
        I18nExtension::SetTextI18n(txtTime, "GamePlay/level_time_close_text");
    } else {
        txtTime->SetText(GameUtils::GetTimeStringMapBtn(left));
    }
}

void BtnFailurePack::OnClickBtn() {
    if (modelPackFail) StarterPackManager::ShowPackFailByModel(*modelPackFail, {}, POPUP_SHOW_TYPE::CLICK_OPEN);
}
