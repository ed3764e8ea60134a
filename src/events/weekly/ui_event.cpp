/*
 * Runs the weekly event's screen, where the player picks a restaurant and goes on to its boards or
 * to a level. A choice passes through OnClickButtonRes, which sets the index and id that the
 * leader and play buttons read. OnShow fills the rows, asks for best players that are not cached
 * and selects the first restaurant; when member data arrives, the observer set in Start fills the
 * rows again. A countdown started in OnEnable writes the time left each second.
 */
#include "events/weekly/ui_event.h"

#include "content/bundles/asset_bundle_game_play.h"
#include "data/rules/count_down_time_util.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/ui/terms.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "events/weekly/item_restaurant.h"
#include "events/weekly/ui_event_leader_board.h"
#include "foundation/events/notification_center.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "social/profile/profile_manager.h"
#include "social/teams/social_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UIEvent, listRestaurant, btnRes, btnLeader, btnPlay, btnHelp, btnTutorial, txtTimeRemaining, objTut,
                 objEventInfor, textColor_Normal, textColor_Choose, textColor_Value_Normal, textColor_Value_Choose);

namespace {

void Click() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

void Notice(const std::string& message, Action onHide = {}) {
    UIUtils::ShowMsgBox({.title = "title_collect_key", .message = message, .yesText = "OK"}, {}, {}, std::move(onHide));
}

}  // namespace

void UIEvent::Wire(const Ref<Button>& button, Action handler) {
    if (!button) return;
    // OnEnable wires the buttons each time the screen is enabled. Without this removal a second
    // enable would make one press act twice.
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, std::move(handler));
}

void UIEvent::Start() {
    Base::Start();
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { InitItemUI(); });
}

void UIEvent::OnEnable() {
    Base::OnEnable();
    // Stopped first, so that enabling again does not leave two countdowns running.
    countdown_.Stop();
    countdown_ =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { ShowTimeLeft(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    // The handlers play their own sound where they have one; the play button has none.
    Wire(btnLeader, [this] { OnClickBtnLeader(); });
    Wire(btnPlay, [this] { OnClickBtnPlay(); });
    for (size_t i = 0; i < btnRes.size(); ++i) Wire(btnRes[i], [this, i] { OnClickButtonRes(static_cast<int>(i)); });
    Wire(btnHelp, [this] { OnClickBtnHelp(); });
    Wire(btnTutorial, [this] { OnClickBtnTutorial(); });
    if (!APIEventManager::HasTut()) {
        objTut->SetActive(true);
        // Marked when the lesson appears, not when it is tapped away, so closing the screen early
        // also counts.
        APIEventManager::SetKeyTutorial();
    }
    instance = this;
}

void UIEvent::OnShow() {
    Base::OnShow();
    for (const Ref<ItemRestaurant>& row : listRestaurant) row->uiEvent = this;
    for (const Ref<ItemRestaurant>& row : listRestaurant) row->InitUI();
    // Comes after the rows are filled, since it reads their currentUserId.
    AskForBestPlayers();
    OnClickButtonRes(0);
}

void UIEvent::OnDestroy() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
    countdown_.Stop();
    // Another screen may have registered itself in its OnEnable since then; its reference must not
    // be cleared here.
    if (instance.Get() == this) instance = nullptr;
    Base::OnDestroy();
}

void UIEvent::AskForBestPlayers() {
    std::vector<int> missing;
    for (const Ref<ItemRestaurant>& row : listRestaurant) {
        const int user = row->currentUserId;
        // Ids of 0 or below stand for no player to ask about. With users 7, 7 and 0, and 7 not
        // cached, the request is for 7 once.
        if (user <= 0 || SocialManager::dictMemberDatas().contains(user)) continue;
        if (std::find(missing.begin(), missing.end(), user) == missing.end()) missing.push_back(user);
    }
    if (!missing.empty()) SocialManager::GetMemberDataList(missing);
}

void UIEvent::ShowTimeLeft() {
    const int seconds = APIEventManager::GetTimeRemainingEvent();
    // At 0 seconds or less the fixed "time_zero_day" text shows; from 1 second on the time is
    // formatted.
    txtTimeRemaining->SetText(seconds < 1 ? Terms::Translate("time_zero_day")
                                          : Qavi::Tools::CountDownTimeUtil::GetTimeEvent(seconds));
}

void UIEvent::OnClickButtonRes(int indexRes) {
    indexResChoose = indexRes;
    for (int i = 0; i < static_cast<int>(listRestaurant.size()); ++i) {
        const Ref<ItemRestaurant>& row = listRestaurant[i];
        if (i != indexRes) {
            row->OnSetButtonNormal();
            continue;
        }
        row->OnSetButtonChoose();
        // The id follows only when a row has this index; otherwise it stays that of the earlier
        // choice.
        idResChoose = row->resID;
    }
    Click();
}

void UIEvent::FocusLastRestPlayed() {
    // The index is static, so it outlives the screen that OnClickBtnPlay closed.
    OnClickButtonRes(lastPlayRestIndex);
}

void UIEvent::InitItemUI() {
    for (const Ref<ItemRestaurant>& row : listRestaurant) row->InitUI();
}

void UIEvent::FetchDataRuntime() {
    const Ref<UIEvent> self = this;
    APIEventManager::GetEventData(false, [self] {
        // The answer may come after the screen has closed, so the screen and each row are checked
        // before use.
        if (!self) return;
        for (const Ref<ItemRestaurant>& row : self->listRestaurant) {
            if (row) row->UpdateScoreRuntime();
        }
    });
}

void UIEvent::OnClickBtnLeader() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The choice may move before the answer comes, so the board opens on the restaurant that was
    // chosen at the press. The scores received are not passed on; the request only decides whether
    // the board opens, and the board then loads its own data.
    const int position = indexResChoose;
    APIEventManager::GetHighScoreGlobal(
        idResChoose, 0,
        [position](const APIEventManager::Rows&) {
            if (const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard)) {
                board->OnClickButtonRes(position);
            }
        },
        [] { GameUtils::HasInternet() ? UIUtils::UnexpectErrorNotice() : UIUtils::NoInternetNotice(); });
    Click();
}

void UIEvent::OnClickBtnPlay() {
    if (ProfileManager::NeedShowChangeProfile()) return APILevelSupport::ShowPopupProfile({});
    // With no event or an index past the list this is 0, and the test below ends in the unlock
    // notice without looking up any restaurant data.
    const int restId = APIEventManager::eventModel ? APIEventManager::eventModel->RestIdAt(indexResChoose) : 0;
    if (restId <= 0 || DataManager::GetDataRes(restId)->UnlockState() != 1) return Notice("event_require_unlock");
    // Restaurant 1 passes without a download. Any other needs either its gameplay bundle or a
    // local resource.
    if (!AssetBundleGamePlay::CheckHasBundleGamePlay(restId) && restId != 1 &&
        !APIItemMapSupport::HasLocalResource(restId)) {
        // The download starts once the notice is hidden, on the navigation screen scrolled to this
        // restaurant.
        return Notice("event_require_download", [restId] {
            const int index = APIItemMapSupport::GetIndexResById(restId);
            const auto navigation = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
            if (!navigation) return;
            navigation->ScrollToIndex(index, false);
            navigation->Download(index, true);
        });
    }
    EventControler::currentRestPlay = restId;
    lastPlayRestIndex = indexResChoose;
    APIEventManager::CheckLastTimeEvent();
    // The base version is called on purpose of its effect: it closes the screen without running
    // customHideCallBack, which belongs to the player's own closing and not to going on to a
    // level.
    Base::OnClickBtnClose();
    PopupManager::Open(UIConstants::UILevelGoalEvent);
}

void UIEvent::OnClickBtnTutorial() {
    objTut->SetActive(false);
    OnClickBtnHelp();
}

void UIEvent::OnClickBtnHelp() {
    objEventInfor->SetActive(true);
    Click();
}

void UIEvent::OnClickBtnClose() {
    Base::OnClickBtnClose();
    // Runs after the base has closed the screen, so the callback may open something else in its
    // place.
    if (customHideCallBack) customHideCallBack();
}

void UIEvent::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    if (customHideCallBack) customHideCallBack();
}
