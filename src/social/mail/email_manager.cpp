#include "social/mail/email_manager.h"

#include "app/guide/tutorial_map_manager.h"
#include "app/guide/ui_focus_helper.h"
#include "app/map/world_map_ui_controller.h"
#include "data/currency/data_currency.h"
#include "data/rewards/claim_ids.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/chat/message_data.h"
#include "social/mail/mail_requests.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(EmailManager);

namespace {

std::vector<int> IdsIn(const char* key) {
    try {
        const std::string text = Prefs::GetString(key);
        return text.empty() ? std::vector<int>{} : ParseJson<std::vector<int>>(text);
    } catch (const std::exception& error) {
        Log::Warning(Format("The preference {} does not read: {}", key, error.what()));
        return {};
    }
}

void StoreIds(const char* key, const std::vector<int>& ids) {
    Json list = Json::MakeArray();
    for (const int id : ids) list.Append(id);
    Prefs::SetString(key, list.Write());
}

void AddId(const char* key, int id) {
    std::vector<int> ids = IdsIn(key);
    if (!Contains(ids, id)) ids.push_back(id);
    StoreIds(key, ids);
}

void RemoveId(const char* key, int id) {
    std::vector<int> ids = IdsIn(key);
    std::erase(ids, id);
    StoreIds(key, ids);
}

}  // namespace

void EmailManager::Awake() {
    Base::Awake();
    EventManager::onNewMsgRecieveEvent.Add(this, &EmailManager::OnNewMsgEvent);
}

void EmailManager::Start() {
    ResumePendingClaim();
    GetEmailList();
    CheckHasMail();
}

void EmailManager::OnDestroy() {
    Base::OnDestroy();
}

void EmailManager::OnNewMsgEvent(const std::shared_ptr<MessageData>& message) {
    if (message && (message->request_type == MESSAGE_TYPE::HEART || message->request_type == MESSAGE_TYPE::BOOST)) {
        CheckHasMail();
    }
}

void EmailManager::CheckHasMail() {
    if (!GameUtils::HasInternet()) return;
    APIHandler::SendPost(APIGetListEmail(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto list = std::dynamic_pointer_cast<APIGetListEmailResult>(result);
        if (!list || !list->IsSucessRequest()) return;
        bool hasMail = false;
        bool hasGemMail = false;
        HasEmail(list->datas, hasMail, hasGemMail);
        if (const auto hud = WorldMapUIController::Instance()) hud->UpdateMenuNotePoint(hasMail, hasGemMail);
    });
}

void EmailManager::HasEmail(const std::vector<std::shared_ptr<EmailData>>& mails, bool& hasNewEmail,
                            bool& hasGemEmail) {
    hasNewEmail = false;
    hasGemEmail = false;
    for (const auto& mail : mails) {
        if (!mail) continue;
        if (mail->is_read != 1) hasNewEmail = true;
        if (mail->email_type != EMAIL_TYPE::GIFT) continue;
        const std::vector<GameRewardItem>* rewards = mail->ParseRewards();
        if (rewards && AnyOf(*rewards, [](const GameRewardItem& item) { return item.type == REWARD_TYPE::GEM; })) {
            hasGemEmail = true;
            return;
        }
    }
}

void EmailManager::GetEmailList() {
    if (!GameUtils::HasInternet()) return;
    ReportAppliedForceSets();
    const Ref<EmailManager> self = this;
    APIHandler::SendPost(APIGetListEmail(), [self](const std::shared_ptr<APIResultBase>& result) {
        const auto list = std::dynamic_pointer_cast<APIGetListEmailResult>(result);
        if (!self || !list || !list->IsSucessRequest() || list->data.empty() || list->datas.empty()) return;
        self->emailDatas = list->datas;
        for (const auto& mail : self->emailDatas) {
            if (mail->email_type == EMAIL_TYPE::FORCESET_NO_CONFIRM && !WasForceSetApplied(mail->id)) {
                return self->ApplyForceSet(mail);
            }
        }
    });
}

bool EmailManager::WasForceSetApplied(int emailId) {
    return Contains(IdsIn(APPLIED_FORCE_SET_KEY), emailId);
}

void EmailManager::ReportAppliedForceSets() {
    for (const int id : IdsIn(UNREPORTED_FORCE_SET_KEY)) {
        APIHandler::SendPost(APIClaimForceSetSuccess(id), [id](const std::shared_ptr<APIResultBase>& result) {
            if (result && result->IsSucessRequest()) RemoveId(UNREPORTED_FORCE_SET_KEY, id);
        });
    }
}

void EmailManager::ApplyForceSet(const std::shared_ptr<EmailData>& mail) {
    if (const auto topBar = UITopbarManager::Instance()) topBar->HideTopbarMap();
    const std::vector<GameRewardItem>* rewards = mail->ParseRewards();
    const std::vector<ResData>* restaurants = mail->ParseResDatas();
    const AnalyticDatas analytics{{"change_type", "EMAIL_FORCE_SET"}, {"location", "MAP"}};
    GameUtils::SaveForceData(rewards ? *rewards : std::vector<GameRewardItem>{},
                             restaurants ? *restaurants : std::vector<ResData>{}, analytics);
    // Marked in the frame that applies it, so that neither a failed report nor a kill applies it twice.
    AddId(APPLIED_FORCE_SET_KEY, mail->id);
    AddId(UNREPORTED_FORCE_SET_KEY, mail->id);
    DataLoginUtils::SetSyncForceLastDeviceId(1);
    GameUtils::ReloadGameData();
    if (const auto level = Gameplay::GameplayManager::Instance()) level->OnSync(false, false);
    if (const auto tutorial = TutorialMapManager::Instance()) tutorial->ResetStepTutorial();
    PopupManager::Instance()->ClearAllPopWindows();
    PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP, {}, true, false);
    ReportAppliedForceSets();
    if (const auto focus = UIFocusHelper::Instance()) focus->HideForcus();
    Gameplay::TutorialManager::Hide();
    Gameplay::GameplayManager::CurrentRestaurant = 1;
}

void EmailManager::SendEmailRead(int emailId, int isForAll, Action onSuccess, Action onFail) {
    APIHandler::SendPost(
        APIEmailRead(emailId, isForAll),
        [onSuccess](const std::shared_ptr<APIResultBase>& result) {
            if (result && result->IsSucessRequest() && onSuccess) onSuccess();
        },
        [onFail](int64_t, const std::string&) {
            if (onFail) onFail();
        });
}

void EmailManager::DoActionForEmailExtData(const EmailData& mail, const EmailExtData* ext) {
    if (!ext || mail.is_read == 1) return;
    DataCurrency& currency = *DataManager::GetDataModel().currency;
    if (ext->total_money_spent >= 0) currency.SetTotalMoneySpent(ext->total_money_spent);
    if (ext->buy_in_app_count >= 0) currency.SetBuyInAppCount(ext->buy_in_app_count);
    if (ext->disable_interstitial != -1) currency.SetDisableInterstitialAds(ext->disable_interstitial);
    if (ext->buy_dailybonus_pack1 > 0) {
        DailyBonusManager::OnBuy();
    } else if (ext->buy_dailybonus_pack1 == 0) {
        DailyBonusManager::ResetBuy();
    }
}

namespace {

// The ids of the noted claim's sends, for the mail it was noted for.
Json ClaimSends(int mailId) {
    try {
        const Json sends = Json::Parse(Prefs::GetString(EmailManager::PENDING_CLAIM_IDS_KEY, "{}"));
        if (sends.IsObject() && sends["mail"].IsNumber() && sends["mail"].AsInt() == mailId) return sends;
    } catch (const JsonError& error) {
        DataUtils::LogException("EmailManager::ClaimSends", error);
    }
    return Json::MakeObject();
}

// Adds a send to the noted claim of the mail and gives its id.
std::string NewSend(int mailId, bool keepEarlier) {
    Json sends = Json::MakeObject();
    sends["mail"] = mailId;
    const std::string id = ClaimIds::New();
    ClaimIds::Keep(sends, keepEarlier ? ClaimSends(mailId) : Json::MakeObject(), id);
    Prefs::SetString(EmailManager::PENDING_CLAIM_IDS_KEY, sends.Write());
    return id;
}

std::optional<EmailData> NotedClaim() {
    const std::string text = Prefs::GetString(EmailManager::PENDING_CLAIM_KEY);
    if (text.empty()) return std::nullopt;
    try {
        EmailData mail;
        FromJson(Json::Parse(text), mail);
        return mail;
    } catch (const std::exception& error) {
        Log::Warning(Format("A noted mail claim does not read: {}", error.what()));
        return std::nullopt;
    }
}

}  // namespace

std::string EmailManager::BeginClaim(const EmailData& mail) {
    const std::optional<EmailData> earlier = NotedClaim();
    const bool sameClaim = earlier && earlier->id == mail.id;
    Prefs::SetString(PENDING_CLAIM_KEY, ToJson(mail).Write());
    return NewSend(mail.id, sameClaim);
}

bool EmailManager::IsOwnGrant(const APIResultBase& refusal) {
    const std::optional<EmailData> noted = NotedClaim();
    if (!noted) return false;
    const Json sends = ClaimSends(noted->id);
    return ClaimIds::OwnGrant(sends, ClaimIds::Granted(refusal.dataResponse), ClaimIds::Of(sends).size() > 1,
                              [] { DropClaim(); });
}

void EmailManager::DropClaim() {
    Prefs::SetString(PENDING_CLAIM_KEY, "");
    Prefs::SetString(PENDING_CLAIM_IDS_KEY, "");
}

GameRewards EmailManager::PayGift(EmailData& mail) {
    std::vector<GameRewardItem> items;
    const std::vector<GameRewardItem>* parsed = mail.ParseRewards();
    if (parsed) {
        for (const GameRewardItem& item : *parsed) {
            if (item.quantity > 0) items.push_back(item);
        }
    }
    if (mail.IsEmailExInterstitial()) items.push_back({.type = REWARD_TYPE::NO_ADS, .quantity = 1});
    const GameRewards rewards{items};
    const Json analytics = {{"change_type", "EMAIL_GIFT_REWARD"}, {"location", mail.tracking_location}};
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EMAIL_GIFT);
    // Keys and stars of every item, not only of coins; an item without a restaurant gives them to the newest.
    if (parsed) {
        for (GameRewardItem item : *parsed) {
            if (item.key < 1 && item.star < 1) continue;
            if (item.resId <= 0) item.resId = DataManager::GetNewestResId();
            GameUtils::AddForceResData(item);
        }
    }
    DropClaim();
    return rewards;
}

void EmailManager::ResumePendingClaim() {
    const std::string text = Prefs::GetString(PENDING_CLAIM_KEY);
    if (text.empty() || !GameUtils::HasInternet()) return;
    std::shared_ptr<EmailData> mail = std::make_shared<EmailData>();
    try {
        FromJson(Json::Parse(text), *mail);
    } catch (const std::exception& error) {
        Log::Warning(Format("A noted mail claim does not read: {}", error.what()));
        return DropClaim();
    }
    APIHandler::SendPost(
        APIUserClaimGift(mail->id, mail->is_for_all, NewSend(mail->id, true)),
        [mail](const std::shared_ptr<APIResultBase>& result) {
            if (!result || Prefs::GetString(PENDING_CLAIM_KEY).empty()) return;
            if (result->IsSucessRequest()) return (void)PayGift(*mail);
            // "Claimed" is the yes of a send whose answer was lost, unless the server names
            // another device's send as the grant; a server that names none keeps that rule.
            const Json sends = ClaimSends(mail->id);
            const ClaimIds::Grant grant = ClaimIds::Judge(sends, ClaimIds::Granted(result->dataResponse));
            if (grant == ClaimIds::Grant::Ours || (grant == ClaimIds::Grant::Unnamed && result->msg == "Claimed")) {
                PayGift(*mail);
            } else {
                DropClaim();
            }
        });
}
