/*
 * Drives the generator's button on the map: opens its window, counts down the wait and shows
 * stock, capacity and a red dot. The level and the wait are read from APILollipopSupport, so
 * whoever changes them calls OnUpdateData afterwards to restart the countdown. Stock changes come
 * in separately, through the currency event.
 */
#include "events/lollipop/lollipop_manager.h"

#include "data/currency/data_manager_event.h"
#include "events/lollipop/api_lollipop_support.h"
#include "foundation/time/date_time_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

COMPONENT_FIELDS(LollipopManager, btnLollipop, txtNumLolliPop, txtStorageQty, txtTime, redDot);

void LollipopManager::OnEnable() {
    Base::OnEnable();
    if (APILollipopSupport::IsUnlocked()) {
        APILollipopSupport::MigrateNewLogic();
        btnLollipop->SetActive(true);
        OnUpdateData();
        // OnEnable can run many times; clearing first keeps one press from opening the window
        // twice.
        btnLollipop->onClick.RemoveAll(this);
        btnLollipop->onClick.Add(this, &LollipopManager::OnClickButtonLollipop);
    } else {
        btnLollipop->SetActive(false);
    }
    // Subscribed even while the generator is locked; RefreshNumbers copes with having no row.
    DataManagerEvent::onCurrencyChange.Add(this, [this](DATA_CURRENCY, int) { RefreshNumbers(); });
}

void LollipopManager::OnDisable() {
    DataManagerEvent::onCurrencyChange.RemoveAll(this);
    timer.Stop();
    Base::OnDisable();
}

void LollipopManager::OnClickButtonLollipop() {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UILollipop, {}, {}, {}, [] {
        if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
    });
}

void LollipopManager::OnUpdateData() {
    _lollipopConfigure = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    timer.Stop();
    if (APILollipopSupport::HasTimeLollipop()) {
        DateTimeUtils::TryParseExactFormat(APILollipopSupport::GetTimeLollipop(), timeCountDown);
        // The reference is a parameter because a coroutine keeps its parameters, not its lambda's
        // captures. It is tested again after the wait, during which the button may be destroyed.
        timer = StartRoutine([](Ref<LollipopManager> self) -> Routine {
            while (self) {
                co_await WaitRealSeconds(1);
                if (self) self->Tick();
            }
        }(this));
    } else {
        totalTime = 0;
        I18nManager::SetLabelTerm(txtTime, "Collect");
        UpdateRedDot();
    }
    RefreshNumbers();
}

void LollipopManager::Tick() {
    if (!_lollipopConfigure) return;
    // Counted from the stored start, so time spent away counts too: a wait of 43200 with 40000
    // seconds gone leaves 3200.
    totalTime = _lollipopConfigure->time_wait - static_cast<int>((DateTime::Now() - timeCountDown).TotalSeconds());
    if (totalTime < 1) {
        I18nManager::SetLabelTerm(txtTime, "Collect");
        APILollipopSupport::DeleteKeyCountTime();
        timer.Stop();
    } else {
        APILollipopSupport::OnCountTimeLollipop(*txtTime, totalTime);
    }
    UpdateRedDot();
}

void LollipopManager::RefreshNumbers() {
    const int stock = APILollipopSupport::Stock();
    txtNumLolliPop->SetText(Strings::ToString(stock));
    txtStorageQty->SetText(_lollipopConfigure ? Format("{}/{}", stock, _lollipopConfigure->capacity)
                                              : Strings::ToString(stock));
}

// Gives the free room, not the reward: capacity 15 with 12 in stock gives 3. Below the top level a
// stock over capacity gives a negative number, so compare with zero.
int LollipopManager::GetCanClaimQty() const {
    if (!_lollipopConfigure || totalTime >= 1) return 0;
    const int stock = APILollipopSupport::Stock();
    if (stock < _lollipopConfigure->capacity || _lollipopConfigure->level < APILollipopSupport::MaxLevelLollipop) {
        return _lollipopConfigure->capacity - stock;
    }
    return 0;
}

void LollipopManager::UpdateRedDot() {
    redDot->SetActive(GetCanClaimQty() > 0);
}
