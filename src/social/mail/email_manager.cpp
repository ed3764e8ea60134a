/*
 * Fetches the mail list, lights the note points on the map, applies forced sets and pays gift
 * claims. A claim is noted in Prefs, with its mail and the ids of its sends, as its send id is
 * made; the answer that finds the note pays through PayGift, which lets the note go, and
 * ResumePendingClaim sends again what is still noted. Forced sets have notes of their own, through
 * BeginForceSet, IsForceSetYes and ApplyForceSet, plus a list of applied ids that bars a second
 * application and a list of ids still to be reported.
 */
#include "social/mail/email_manager.h"

#include <set>
#include <utility>

#include "data/currency/data_currency.h"
#include "data/rewards/claim_ids.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "engine/core/fresh_start.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/chat/message_data.h"
#include "social/mail/mail_requests.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(EmailManager);

namespace {

std::vector<int> IdsIn(const char* key) {
    try {
        const std::string text = Prefs::GetString(key);
        // An unset preference and one that does not read both give an empty list, so the callers
        // need no error path.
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
    // Keeps each id once, so marking the same mail again does not lengthen the list.
    if (!Contains(ids, id)) ids.push_back(id);
    StoreIds(key, ids);
}

void RemoveId(const char* key, int id) {
    // Reads the list afresh instead of using one from the time of the send. With 4 and 9 stored,
    // answers arriving as 9 and then 4 leave [4] and then [], each taking out only its own id.
    std::vector<int> ids = IdsIn(key);
    std::erase(ids, id);
    StoreIds(key, ids);
}

// Notes by the id of their mail.
Json NotesIn(const char* key) {
    try {
        const Json notes = Json::Parse(Prefs::GetString(key, "{}"));
        // Text that parses but is no object, such as a list, falls through to the empty object as
        // well, so callers can look up members without a test.
        if (notes.IsObject()) return notes;
    } catch (const JsonError& error) {
        DataUtils::LogException("EmailManager::NotesIn", error);
    }
    return Json::MakeObject();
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
    // The answer is used for the note points alone and does not replace emailDatas. The callback
    // looks the HUD up when it runs, because the map may have gone since the request.
    APIHandler::SendPost(APIGetListEmail(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto list = std::dynamic_pointer_cast<APIGetListEmailResult>(result);
        if (!list || !list->IsSucessRequest()) return;
        bool hasMail = false;
        bool hasGemMail = false;
        HasEmail(list->datas, hasMail, hasGemMail);
        if (const auto hud = MapHudView::Instance()) hud->UpdateMenuNotePoint(hasMail, hasGemMail);
    });
}

void EmailManager::HasEmail(const std::vector<std::shared_ptr<EmailData>>& mails, bool& hasNewEmail,
                            bool& hasGemEmail) {
    hasNewEmail = false;
    hasGemEmail = false;
    for (const auto& mail : mails) {
        if (!mail) continue;
        // Anything but exactly 1 counts as unread.
        if (mail->is_read != 1) hasNewEmail = true;
        // Gems in a forced set do not light the gem point, since only mails of the GIFT kind have
        // their rewards looked at.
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
    // The answer can arrive after this component is destroyed, so the callback holds a Ref and
    // tests it before touching emailDatas.
    const Ref<EmailManager> self = this;
    APIHandler::SendPost(APIGetListEmail(), [self](const std::shared_ptr<APIResultBase>& result) {
        const auto list = std::dynamic_pointer_cast<APIGetListEmailResult>(result);
        if (!self || !list || !list->IsSucessRequest() || list->data.empty() || list->datas.empty()) return;
        self->emailDatas = list->datas;
        for (const auto& mail : self->emailDatas) {
            if (mail->email_type == EMAIL_TYPE::FORCESET_NO_CONFIRM && !WasForceSetApplied(mail->id)) {
                // Stops at the first one, because applying it reloads the game data and the map.
                // With mails 5 and 8 both waiting, this fetch applies 5, and a later fetch finds 5
                // in the applied list and goes on to 8.
                return self->ApplyForceSet(mail);
            }
        }
    });
}

bool EmailManager::WasForceSetApplied(int emailId) {
    return Contains(IdsIn(APPLIED_FORCE_SET_KEY), emailId);
}

void EmailManager::ReportAppliedForceSets() {
    // Walks a copy of the stored list, so answers may take ids out of the preference meanwhile. An
    // id leaves it only when the server confirms the report; after a failure it stays and is
    // posted again by the next call.
    for (const int id : IdsIn(UNREPORTED_FORCE_SET_KEY)) {
        APIHandler::SendPost(APIClaimForceSetSuccess(id), [id](const std::shared_ptr<APIResultBase>& result) {
            if (result && result->IsSucessRequest()) RemoveId(UNREPORTED_FORCE_SET_KEY, id);
        });
    }
}

void EmailManager::MarkForceSetApplied(int emailId) {
    AddId(APPLIED_FORCE_SET_KEY, emailId);
    // The two lists serve different ends: the applied one stops a second application, while this
    // one shrinks as the server confirms the reports.
    AddId(UNREPORTED_FORCE_SET_KEY, emailId);
    Json notes = NotesIn(NOTED_FORCE_SET_KEY);
    // With the note gone, ResumePendingClaim no longer asks for this mail. The preference is
    // written only if there was a note to remove.
    if (notes.Remove(std::to_string(emailId))) Prefs::SetString(NOTED_FORCE_SET_KEY, notes.Write());
}

std::string EmailManager::BeginForceSet(const EmailData& mail) {
    Json notes = NotesIn(NOTED_FORCE_SET_KEY);
    const Json* earlier = notes.Find(std::to_string(mail.id));
    Json note = Json::MakeObject();
    // The whole mail is noted, so that a later start can apply the set from the note without
    // fetching the list first.
    note["mail"] = ToJson(mail);
    const std::string id = ClaimIds::New();
    // Has to come before the assignment below, since earlier points at the very entry that the
    // assignment replaces.
    ClaimIds::Keep(note, earlier ? *earlier : Json::MakeObject(), id);
    notes[std::to_string(mail.id)] = std::move(note);
    Prefs::SetString(NOTED_FORCE_SET_KEY, notes.Write());
    return id;
}

// Tells whether the answer allows the set to be applied. A yes leaves the note in place, and
// MarkForceSetApplied removes it once the data is saved, so a quit in between can still be
// resumed. A mail without a note is already settled and gives false.
bool EmailManager::IsForceSetYes(int emailId, const APIResultBase& answer) {
    Json notes = NotesIn(NOTED_FORCE_SET_KEY);
    const Json* note = notes.Find(std::to_string(emailId));
    if (!note) return false;
    if (!WasForceSetApplied(emailId)) {
        if (answer.IsSucessRequest()) return true;
        // A refusal still counts as a yes if the grant it names is one of this note's own sends:
        // the set was granted earlier and that answer never arrived.
        if (ClaimIds::Judge(*note, ClaimIds::Granted(answer.dataResponse)) == ClaimIds::Grant::Ours) return true;
    }
    // Reached when the set is already applied or is refused, and in both cases there is nothing
    // left to resume.
    notes.Remove(std::to_string(emailId));
    Prefs::SetString(NOTED_FORCE_SET_KEY, notes.Write());
    return false;
}

void EmailManager::ApplyForceSet(const std::shared_ptr<EmailData>& mail) {
    if (!mail || WasForceSetApplied(mail->id)) return;
    if (const auto topBar = UITopbarManager::Instance()) topBar->HideTopbarMap();
    const std::vector<GameRewardItem>* rewards = mail->ParseRewards();
    const std::vector<ResData>* restaurants = mail->ParseResDatas();
    const AnalyticDatas analytics{{"change_type", "EMAIL_FORCE_SET"}, {"location", "MAP"}};
    // Either part may be missing or unreadable, and an empty list then stands in for it, so the
    // other part is still applied.
    GameUtils::SaveForceData(rewards ? *rewards : std::vector<GameRewardItem>{},
                             restaurants ? *restaurants : std::vector<ResData>{}, analytics);
    // Marked in the frame that applies it, so that neither a failed report nor a kill applies it twice.
    MarkForceSetApplied(mail->id);
    DataLoginUtils::SetSyncForceLastDeviceId(1);
    // The saved data has changed under the running game, so from here on the data is reloaded,
    // open windows are cleared and the map is loaded again. The objects looked up on the way may
    // be absent, hence the tests.
    GameUtils::ReloadGameData();
    if (const auto level = Gameplay::GameplayManager::Instance()) level->OnSync(false, false);
    if (TutorialMapView* const tutorial = TutorialMapView::Find()) tutorial->ResetStepTutorial();
    PopupManager::Instance()->ClearAllPopWindows();
    PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP, {}, true, false);
    // MarkForceSetApplied has put this mail on the unreported list, so this call posts it together
    // with any left from before.
    ReportAppliedForceSets();
    if (const auto focus = UIFocusHelper::Instance()) focus->HideForcus();
    Gameplay::TutorialManager::Hide();
    Gameplay::GameplayManager::CurrentRestaurant = 1;
}

void EmailManager::SendEmailRead(int emailId, int isForAll, Action onSuccess, Action onFail) {
    APIHandler::SendPost(
        APIEmailRead(emailId, isForAll),
        [onSuccess](const std::shared_ptr<APIResultBase>& result) {
            // An answer without success calls neither callback; onFail hears only of a request
            // that failed.
            if (result && result->IsSucessRequest() && onSuccess) onSuccess();
        },
        [onFail](int64_t, const std::string&) {
            if (onFail) onFail();
        });
}

void EmailManager::DoActionForEmailExtData(const EmailData& mail, const EmailExtData* ext) {
    // A mail that is already read changes nothing, which keeps its values from being set again
    // each time it is opened. The call therefore has to come before is_read becomes 1.
    if (!ext || mail.is_read == 1) return;
    DataCurrency& currency = *DataManager::GetDataModel().currency;
    // Zero is a real value here and sets the total to 0; only a negative one, such as the default
    // -1, leaves it alone.
    if (ext->total_money_spent >= 0) currency.SetTotalMoneySpent(ext->total_money_spent);
    if (ext->buy_in_app_count >= 0) currency.SetBuyInAppCount(ext->buy_in_app_count);
    if (ext->disable_interstitial != -1) currency.SetDisableInterstitialAds(ext->disable_interstitial);
    // Three cases: 1 records a purchase, 0 resets it, and the default -1 does neither.
    if (ext->buy_dailybonus_pack1 > 0) {
        DailyBonusManager::OnBuy();
    } else if (ext->buy_dailybonus_pack1 == 0) {
        DailyBonusManager::ResetBuy();
    }
}

namespace {

const Json* NoteIn(const Json& notes, int mailId) {
    const Json* note = notes.Find(std::to_string(mailId));
    // The pointer leads into the caller's notes, so it must not outlive them. An entry that is no
    // object counts as no note.
    return note && note->IsObject() ? note : nullptr;
}

// Every noted claim by the id of its mail, each with the mail's data and the ids of its sends. An older save's single
// note is carried in the first time the notes are read, and its keys let go in the same frame.
Json ReadNotes() {
    Json notes = Json::MakeObject();
    try {
        const Json stored = Json::Parse(Prefs::GetString(EmailManager::PENDING_CLAIMS_KEY, "{}"));
        if (stored.IsObject()) notes = stored;
    } catch (const JsonError& error) {
        DataUtils::LogException("EmailManager::ReadNotes", error);
    }
    const std::string older = Prefs::GetString(EmailManager::PENDING_CLAIM_KEY);
    if (older.empty()) return notes;
    try {
        const Json mail = Json::Parse(older);
        EmailData read;
        FromJson(mail, read);
        // A note already held under the new key is the later one and wins over the older save's.
        if (!NoteIn(notes, read.id)) {
            Json note = Json::MakeObject();
            // A note written before sends carried ids has none; ids that do not read leave the note without them.
            const std::string ids = Prefs::GetString(EmailManager::PENDING_CLAIM_IDS_KEY);
            try {
                const Json sends = ids.empty() ? Json::MakeObject() : Json::Parse(ids);
                // In the older ids the "mail" member is a number, the id of the mail they belong
                // to. Ids of another mail are left out, and the number is replaced below by the
                // mail's own data.
                if (sends.IsObject() && sends["mail"].IsNumber() && sends["mail"].AsInt() == read.id) note = sends;
            } catch (const JsonError& error) {
                DataUtils::LogException("EmailManager::ReadNotes", error);
            }
            note["mail"] = mail;
            notes[std::to_string(read.id)] = std::move(note);
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("A noted mail claim does not read: {}", error.what()));
    }
    // The new key is written before the old ones are emptied, so that the claim is not missing
    // from both at any point. An older note that did not read is let go here too.
    Prefs::SetString(EmailManager::PENDING_CLAIMS_KEY, notes.Write());
    Prefs::SetString(EmailManager::PENDING_CLAIM_KEY, "");
    Prefs::SetString(EmailManager::PENDING_CLAIM_IDS_KEY, "");
    return notes;
}

// The note of the mail's claim, with the ids of its sends; none once it is settled.
std::optional<Json> ClaimSends(int mailId) {
    const Json notes = ReadNotes();
    const Json* note = NoteIn(notes, mailId);
    // Returned as a copy, because the note points into the local notes.
    return note ? std::optional<Json>(*note) : std::nullopt;
}

// Notes the mail's claim with its data, keeping the ids of its earlier sends, and gives the id of a new send.
std::string NewSend(int mailId, const Json& mail) {
    Json notes = ReadNotes();
    const Json* earlier = NoteIn(notes, mailId);
    Json note = Json::MakeObject();
    note["mail"] = mail;
    const std::string id = ClaimIds::New();
    // Reads the earlier ids while they still stand in notes; the next line overwrites that entry.
    ClaimIds::Keep(note, earlier ? *earlier : Json::MakeObject(), id);
    notes[std::to_string(mailId)] = std::move(note);
    Prefs::SetString(EmailManager::PENDING_CLAIMS_KEY, notes.Write());
    return id;
}

// The mails paid here since the start, each with the account it was paid to: another account that logs in on this
// device was paid none of them.
std::set<std::pair<int, int>>& PaidHere() {
    static std::set<std::pair<int, int>> paid;
    static const FreshStart::Keep atLaunch{paid};
    return paid;
}

std::optional<EmailData> NotedClaim(const Json& note) {
    try {
        EmailData mail;
        FromJson(note["mail"], mail);
        // Gives nothing for a note that does not read and leaves the choice to the caller:
        // ResumePendingClaim skips such a forced set but drops such a gift claim.
        return mail;
    } catch (const std::exception& error) {
        Log::Warning(Format("A noted mail claim does not read: {}", error.what()));
        return std::nullopt;
    }
}

}  // namespace

// The note is stored before the id is returned, so a quit after the request has gone out still
// leaves a claim to resume. The id belongs with that request.
std::string EmailManager::BeginClaim(const EmailData& mail) {
    return NewSend(mail.id, ToJson(mail));
}

bool EmailManager::IsOwnGrant(int mailId, const APIResultBase& refusal) {
    const std::optional<Json> sends = ClaimSends(mailId);
    if (!sends) return false;
    // More than one id in the note means that the claim was sent before, so this refusal may
    // follow a yes whose answer was lost.
    return ClaimIds::OwnGrant(*sends, ClaimIds::Granted(refusal.dataResponse), ClaimIds::Of(*sends).size() > 1,
                              [mailId] { DropClaim(mailId); });
}

void EmailManager::DropClaim(int mailId) {
    Json notes = ReadNotes();
    // Dropping a claim that is no longer noted writes nothing.
    if (notes.Remove(std::to_string(mailId))) Prefs::SetString(PENDING_CLAIMS_KEY, notes.Write());
}

// Gives nothing if the claim was already settled, which differs from a GameRewards without items:
// that one was paid, but the mail held nothing to give.
std::optional<GameRewards> EmailManager::PayGift(EmailData& mail) {
    // Only the answer that finds the note pays; any other answer for the same mail comes after it was let go.
    if (!ClaimSends(mail.id)) return std::nullopt;
    std::vector<GameRewardItem> items;
    const std::vector<GameRewardItem>* parsed = mail.ParseRewards();
    if (parsed) {
        for (const GameRewardItem& item : *parsed) {
            // Items with no quantity stay out of the paid list, though the loop further down still
            // looks at them for keys and stars.
            if (item.quantity > 0) items.push_back(item);
        }
    }
    if (mail.IsEmailExInterstitial()) items.push_back({.type = REWARD_TYPE::NO_ADS, .quantity = 1});
    const GameRewards rewards{items};
    const Json analytics = {{"change_type", "EMAIL_GIFT_REWARD"}, {"location", mail.tracking_location}};
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EMAIL_GIFT);
    // The keys and stars that a coin item carries go to its restaurant; one that names none gives them to the newest.
    if (parsed) {
        for (GameRewardItem item : *parsed) {
            // One of the two is enough: a coin item with key 2 and star 0 goes on, one with both
            // at 0 is skipped.
            if (item.type != REWARD_TYPE::COIN || (item.key < 1 && item.star < 1)) continue;
            // The item is a copy, so naming a restaurant here does not change the list cached in
            // the mail.
            if (item.resId <= 0) item.resId = DataManager::GetNewestResId();
            GameUtils::AddForceResData(item);
        }
    }
    DropClaim(mail.id);
    PaidHere().emplace(DataLoginUtils::SyncUserId(), mail.id);
    return rewards;
}

bool EmailManager::WasPaidHere(int mailId) {
    return PaidHere().contains({DataLoginUtils::SyncUserId(), mailId});
}

void EmailManager::ResumePendingClaim() {
    if (!GameUtils::HasInternet()) return;
    const Json forceSets = NotesIn(NOTED_FORCE_SET_KEY);
    // The loop walks its own copy of the notes, as BeginForceSet rewrites the stored ones on every
    // pass.
    for (const auto& [name, note] : forceSets.Members()) {
        std::optional<EmailData> noted = NotedClaim(note);
        if (!noted) continue;
        const auto mail = std::make_shared<EmailData>(std::move(*noted));
        // BeginForceSet runs while the request is being built, so the new send id is in the note
        // before the post leaves.
        APIHandler::SendPost(APIClaimForceSet(mail->id, BeginForceSet(*mail)),
                             [mail](const std::shared_ptr<APIResultBase>& result) {
                                 if (result && IsForceSetYes(mail->id, *result)) ApplyForceSet(mail);
                             });
    }
    const Json notes = ReadNotes();
    for (const auto& [name, note] : notes.Members()) {
        std::optional<EmailData> noted = NotedClaim(note);
        if (!noted) {
            // The mail itself does not read, so its id is taken from the name of the note. A name
            // that is no number is left where it is.
            const std::optional<int64_t> id = Strings::TryParseLong(name);
            if (id) DropClaim(static_cast<int>(*id));
            continue;
        }
        const auto mail = std::make_shared<EmailData>(std::move(*noted));
        APIHandler::SendPost(
            APIUserClaimGift(mail->id, mail->is_for_all, NewSend(mail->id, note["mail"])),
            [mail](const std::shared_ptr<APIResultBase>& result) {
                // Read again when the answer comes, because another answer for the same mail may
                // have paid or dropped the claim since the send.
                const std::optional<Json> sends = ClaimSends(mail->id);
                if (!result || !sends) return;
                if (result->IsSucessRequest()) return (void)PayGift(*mail);
                // "Claimed" is the yes of a send whose answer was lost, unless the server names
                // another device's send as the grant; a server that names none keeps that rule.
                const ClaimIds::Grant grant = ClaimIds::Judge(*sends, ClaimIds::Granted(result->dataResponse));
                if (grant == ClaimIds::Grant::Ours || (grant == ClaimIds::Grant::Unnamed && result->msg == "Claimed")) {
                    PayGift(*mail);
                } else {
                    // Any other answer settles the claim without paying. A request that fails has
                    // no handler here, so its note stays and is sent again at a later start.
                    DropClaim(mail->id);
                }
            });
    }
}
