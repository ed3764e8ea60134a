/*
 * Runs the windows a player meets before a race: one offers the race and joins it, one tells which
 * level unlocks it, and an intro panel checks the connection. Setup copies the race data and fills
 * the texts at once, while pictures arrive later through callbacks that first check that their
 * target still exists. In the quest window Start leads through the connection check and, if
 * needed, the profile popup to JoinEvent, which waits for the server's answer before it changes
 * any join state.
 */
#include "events/rivals/uikr_quest.h"

#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_restaurant.h"
#include "events/rivals/kitchen_rival_api_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/kr_event_listener.h"
#include "events/tournament/help_infor.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "social/profile/profile_controller.h"
#include "social/profile/profile_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"

using KitchenRival::EventManager;

COMPONENT_FIELDS(UIKRQuest, uiHelpInfor, txtTitle, txtContent, txtTime, btnStart, btnInfor, imgEventType,
                 imgTextHeader);
COMPONENT_FIELDS(UIKRUnlock, btnOk, btnInfor, imgTarget, txtTitle, txtContent, uiHelpInfor);
COMPONENT_FIELDS(UIKRIntro, btnStart, txtContent, txtTime, txtTitle);

void OpenLockedProfile(const Action& onClosed) {
    // Open can come back empty, and then there is no window to lock. The callback is handed over
    // with the opening itself, so it doesn't depend on the two calls below.
    if (const auto profile = PopupManager::Open<ProfileController>(UIConstants::UIUserProfile, {}, onClosed)) {
        profile->LockUi();
        profile->SetAutoPopup();
    }
}

void ShowRaceHelp(const Ref<Velmora::Event::Common::UIHelpInfor>& help, KitchenRival::EVENT_TYPE kind) {
    if (!help) return;
    help->SetupUI("Event/event_kr_help_text1", Format("Event/event_kr_help_text_event{}", static_cast<int>(kind)),
                  "Event/event_kr_help_text3");
    // The texts are set before the load, but the page is shown from the callback, so it doesn't
    // appear with an old icon.
    EventManager::LoadIconEvent(kind, "", [help](Sprite icon) {
        // Checked a second time because the page can be destroyed while the icon loads.
        if (!help) return;
        help->SetUpSprite({}, icon);
        help->SetActive(true);
        help->Show();
    });
}

void UIKRQuest::InitBtnEvents() {
    // Dropping this window's earlier handlers keeps a repeated call from stacking them, which
    // would make one tap start the join twice.
    btnStart->onClick.RemoveAll(this);
    btnStart->onClick.Add(this, [this] { OnClickBtnStart(); });
    btnInfor->onClick.RemoveAll(this);
    btnInfor->onClick.Add(this, [this] { OnClickBtnInfor(); });
}

void UIKRQuest::Setup(const KitchenRival::EventData& race) {
    // The window keeps its own copy because the timer and both buttons read it long after Setup
    // has returned.
    eventData = race;
    const int kind = static_cast<int>(race.count_by);
    const Ref<Image> header = imgTextHeader;
    // The translated text is itself the name of the sprite to load, so each language can have its
    // own header picture.
    EventManager::LoadSprite(I18nExtension::GetTextI18n(Format("Event/event_kr_quest_type{}_sprite", kind)),
                             [header](Sprite sprite) {
                                 if (header && sprite) header->sprite = sprite;
                             });
    // Setup may run again on the same window. The old countdown has to stop before its handle is
    // overwritten, or two of them would write to txtTime.
    StopCountTime();
    // The first tick comes without delay, so the label isn't blank for a second; later ticks
    // follow each real second. Every tick asks the race for its time left instead of counting
    // down, so a late tick causes no drift.
    countTime = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this] {
            const int left = eventData.GetTimeRemain();
            if (left > 0) return txtTime->SetText(GameUtils::GetTimeStringMapBtn(left));
            // Reached at 0 or below: with 1 second left the time still shows, and the next tick
            // writes the end text and stops the routine from inside itself.
            I18nExtension::SetTextI18n(txtTime, "Finished");
            StopCountTime();
        },
        WaitRealSeconds(0), WaitRealSeconds(1));
    I18nExtension::SetTextI18n(txtTitle, Format("Event/event_kr_quest_type{}", kind));
    I18nExtension::SetTextI18n(txtContent, Format("Event/event_kr_quest_content{}", kind));
    const Ref<Image> icon = imgEventType;
    EventManager::LoadIconEvent(race.count_by, "", [icon](Sprite sprite) {
        if (!icon || !sprite) return;
        icon->sprite = sprite;
        // Must follow the sprite assignment, since the native size is taken from the sprite that
        // is set.
        icon->SetNativeSize();
    });
}

void UIKRQuest::StopCountTime() {
    countTime.Stop();
}

void UIKRQuest::OnClickBtnInfor() {
    ShowRaceHelp(uiHelpInfor, eventData.count_by);
}

void UIKRQuest::OnClickBtnStart() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (ProfileManager::NeedShowChangeProfile()) {
        const Ref<UIKRQuest> self = this;
        // Joining is put off until the profile closes, and the return keeps the direct call below
        // from joining as well. The captured Ref is tested because this window may be gone by
        // then.
        return OpenLockedProfile([self] {
            if (self) self->JoinEvent();
        });
    }
    JoinEvent();
}

void UIKRQuest::JoinEvent() {
    UIUtils::ShowLoadIndicator(5);
    const Ref<UIKRQuest> self = this;
    // A copy lets the callback finish the join and its tracking even if the window has been
    // destroyed meanwhile.
    const KitchenRival::EventData race = eventData;
    KitchenRival::APIManager::SetJoinEvent(race.id, [self, race](bool joined) {
        UIUtils::HideLoadIndicator();
        // The indicator and the window are closed before the result is looked at, so a failed join
        // also ends with the window closed and then the error notice.
        if (self) self->OnClickBtnClose();
        if (!joined) return UIUtils::UnexpectErrorNotice();
        // The join status is updated first, so that the level window and the listeners called next
        // run after the change.
        EventManager::UpdateEventBaseJoinStatus(race.count_by);
        if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
        KREventListener::RaiseOnEventJoin();
        EventManager::TrackJoinEvent(race.id);
    });
}

void UIKRUnlock::InitBtnEvents() {
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, [this] { OnClickBtnOk(); });
    btnInfor->onClick.RemoveAll(this);
    btnInfor->onClick.Add(this, [this] { OnClickBtnInfor(); });
}

void UIKRUnlock::Setup(const KitchenRival::EventData& race) {
    m_EventData = race;
    const int kind = static_cast<int>(race.count_by);
    I18nExtension::SetTextI18n(txtTitle, "UIPopup/unlock_to_play_popup_title");
    // Without a configured gate a default LevelConfigure is used, so the texts below still get a
    // level and a restaurant id.
    const LevelConfigure gate = MapView::Settings().kitchen_rival_unlock.value_or(LevelConfigure());
    I18nParams params = {{"LEVEL", gate.NumLevel},
                         {"EVENT", I18nExtension::GetTextI18n(Format("Event/event_kr_quest_type{}", kind))}};
    DataRestaurant* rest = GameUtils::GetDataRest(gate.RestID);
    // With the restaurant open the level number is enough. Otherwise, and also when no data is
    // found for it, the text names the restaurant too, which is why REST_NAME is added just in the
    // other branch.
    if (rest && rest->UnlockState() == 1) {
        I18nExtension::SetTextI18n(txtContent, "UIPopup/unlocklv_to_play_event", params);
    } else {
        params["REST_NAME"] = APIItemMapSupport::GetNameRestI18(gate.RestID);
        I18nExtension::SetTextI18n(txtContent, "UIPopup/unlock_to_play_event", params);
    }
    const Ref<Image> badge = imgTarget;
    // This name is built straight from the race kind, without translation: kind 2 loads
    // "icon_badge2".
    EventManager::LoadSprite(Format("icon_badge{}", kind), [badge](Sprite sprite) {
        if (badge && sprite) badge->sprite = sprite;
    });
}

void UIKRUnlock::OnClickBtnOk() {
    OnClickBtnClose();
}

void UIKRUnlock::OnClickBtnInfor() {
    ShowRaceHelp(uiHelpInfor, m_EventData.count_by);
}

void UIKRIntro::Start() {
    btnStart->onClick.Add(this, [this] { OnClickBtnStart(); });
}

void UIKRIntro::OnClickBtnStart() {
    if (!GameUtils::HasInternet()) UIUtils::NoInternetNotice();
}
