/*
 * Fills the chat rows in which team mates ask for lives, boosters or coins, and the row that
 * offers the gift of a new restaurant. The three request rows share one tap handler, counter and
 * coin flight; each adds its own checks, then answers through the game socket. The gift row posts
 * a claim instead, and saves the claim's id before it is sent. The server's answer pays the gift
 * and drops the id; if no readable answer comes, the id stays until SettleClaimNotes compares it
 * with the team's lines.
 */
#include "social/chat/message_help_item.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/core/fresh_start.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/table_social.h"
#include "social/teams/team_requests.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/message_box_data.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(MessageHelpItem, btnHelp, txtHelpsRecieved, txtSender, helpProgress, imgAvatar, imgCoin, txtRewards);
COMPONENT_FIELDS(MessageHeartItem);
COMPONENT_FIELDS(MessageBoostItem, imgIcon);
COMPONENT_FIELDS(MessageCoinItem, imgIcon, imgCoin2, txtHelpAmount);
COMPONENT_FIELDS(MessageNewResItem, btnAccept, imgIconRes, imgCoin, txtReward, imgAvatar, txtName, txtMsg);

namespace {

// The table is dereferenced unchecked, so the config must be loaded before a row is filled or
// tapped.
const TableSocial& Rules() {
    return *GameConfigManager::Instance()->tableSocial;
}

void PlayClick() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

// The atlas arrives through a callback, so the image is tested again there: its row may be gone by
// then. If the atlas holds neither name, the image keeps the sprite it had.
void SetCommonSprite(const Ref<Image>& image, const std::string& name, const std::string& fallback = {}) {
    if (!image) return;
    ResourceManager::LoadCommonAtlas([image, name, fallback](Atlas atlas) {
        if (!image || !atlas) return;
        Sprite sprite = atlas.GetSprite(name);
        if (!sprite && !fallback.empty()) sprite = atlas.GetSprite(fallback);
        if (sprite) image->sprite = sprite;
    });
}

// Gives the number under rest_id, as 7 for {"rest_id": 7}, and nothing when the field is absent or
// not a number. Text that is not JSON raises JsonError, so callers keep this call inside a try
// block.
std::optional<int> RestaurantOf(const std::string& dataExt) {
    const Json ext = Json::Parse(dataExt);
    if (!ext.IsObject() || !ext.Has("rest_id") || !ext["rest_id"].IsNumber()) return std::nullopt;
    return ext["rest_id"].AsInt();
}

// The ids are compared as text, the form in which the claim handler below also adds the player to
// the list.
bool HasAnswered(const MessageData& line) {
    const auto answered = line.ParseAcceptedUsers();
    return Contains(answered, Strings::ToString(DataLoginUtils::SyncUserId()));
}

// The gifts whose claim was sent and not yet paid or refused, kept with the save so that a quit in between neither
// loses the gift nor pays it twice.
std::vector<int> NotedClaims() {
    try {
        return ParseJson<std::vector<int>>(Prefs::GetString(MessageNewResItem::CLAIM_NOTE_KEY, "[]"));
    } catch (const JsonError&) {
        // An unreadable note counts as an empty one, and the next write replaces it.
        return {};
    }
}

void WriteNotedClaims(const std::vector<int>& ids) {
    // An empty list removes the key; NotedClaims then falls back to "[]" and reads the same
    // result.
    if (ids.empty()) return Prefs::DeleteKey(MessageNewResItem::CLAIM_NOTE_KEY);
    Prefs::SetString(MessageNewResItem::CLAIM_NOTE_KEY, WriteJson(ids));
}

void NoteClaim(int requestId) {
    std::vector<int> ids = NotedClaims();
    // A claim can be sent again after a failed try. The id must still stand here once, because
    // SettleClaimNotes pays per noted id and would pay a doubled one twice.
    if (!Contains(ids, requestId)) ids.push_back(requestId);
    WriteNotedClaims(ids);
}

void ForgetClaim(int requestId) {
    std::vector<int> ids = NotedClaims();
    std::erase(ids, requestId);
    WriteNotedClaims(ids);
}

// Claims whose answer this run still waits for; their lines may already count the player.
std::set<int>& ClaimsInFlight() {
    // One set serves all gift rows and lives in memory, unlike the saved note. After a quit it
    // starts empty, which opens the claims of the earlier run to SettleClaimNotes.
    static std::set<int> ids;
    static const FreshStart::Keep atLaunch{ids};
    return ids;
}

// The coins go to the player's own newest restaurant at the time of payment, not to the restaurant
// named in the chat line.
void PayGift() {
    DataManager::AddRestaurantCoins(DataManager::GetNewestResId(), Rules().restaurantUnlockRewards,
                                    {{"change_type", "CLAIM_NEW_RESTAURANT_SOCIAL"}, {"change_location", "MAP"}}, true);
}

}  // namespace

// --- The help rows ---

void MessageHelpItem::Awake() {
    if (btnHelp) {
        btnHelp->onClick.Add(this, [this] {
            PlayClick();
            // Hidden once pressed: a second press in the same moment gives no second answer.
            if (!data || !btnHelp->IsActiveSelf()) return;
            // Asked before OnClickBtnHelp, which hides the button as it sends: offline, the row
            // would lose its button with no answer given.
            if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
            OnClickBtnHelp();
        });
    }
}

void MessageHelpItem::Start() {
    // Remembers where the coin rests, so that FlyReward can start there and bring it back.
    if (imgCoin) rewardOriginPos = imgCoin->node().AnchoredPosition();
}

// With 5 answers needed, a line that has 4 can still be helped and a line that has 5 cannot. A row
// without data cannot be helped either.
bool MessageHelpItem::CanHelp(int neededAnswers) const {
    if (!data || data->accepted_number >= neededAnswers || IsOwnLine() || HasAnswered(*data)) return false;
    // IsExpiredMsg is a non-const virtual, hence the cast; the base version only reads the line.
    return !const_cast<MessageHelpItem*>(this)->IsExpiredMsg();
}

// The text and the bar are passed separately because they may count different things: the coin row
// writes coins but fills the bar by answers.
void MessageHelpItem::ShowCounter(int done, int total, float fill, float threshold) {
    txtHelpsRecieved->SetText(Format("{}/{}", done, total));
    helpProgress->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    // A threshold of 0 leaves the outline as it is, which the booster row uses. Otherwise the fill
    // must be strictly above the threshold to get the first colour: for lives with 5 answers
    // needed, 2 give 0.4, below 0.42, and 3 give 0.6, above it.
    if (threshold > 0) txtHelpsRecieved->outlineColor = UIUtils::HexToColor(fill > threshold ? "0051A6" : "96461C");
    SetPlainText(txtSender, data->fullname);
    LoadAvatar(imgAvatar);
    // The coin stays hidden until FlyReward shows it.
    if (imgCoin) imgCoin->SetActive(false);
}

void MessageHelpItem::ExpiredTip(const std::string& term) {
    // The tip hangs on the counter, which stays visible while the button goes.
    TipText::Create(txtHelpsRecieved->node(), TipDirection::Up, term);
    btnHelp->SetActive(false);
}

void MessageHelpItem::FlyReward(const std::string& sprite, const std::string& amount) {
    if (!imgCoin) return;
    SetCommonSprite(imgCoin, sprite);
    if (txtRewards) txtRewards->SetText(amount);
    imgCoin->SetActive(true);
    // The tween's end captures the node and the origin, not the row, and tests the node, since the
    // row may be destroyed during the flight.
    const Ref<Node> coin = &imgCoin->node();
    const Vec2 origin = rewardOriginPos;
    // Starting from the stored origin keeps a flight that begins during another one from starting
    // higher up.
    coin->SetAnchoredPosition(origin);
    Tween::MoveAnchoredY(coin, origin.y + 50, 1).OnComplete([coin, origin] {
        if (!coin) return;
        coin->SetActive(false);
        coin->SetAnchoredPosition(origin);
    });
    // The coins were counted when the answer arrived; this only tells the top bar to show them.
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, 1);
}

void MessageHelpItem::PlayAnimation() {
    FlyReward(Format("coin{}", DataManager::GetNewestResIdByOrder()), Strings::ToString(Rules().helpCoinRewards));
}

// --- Lives ---

void MessageHeartItem::UpdateUi() {
    // At least 1, so that a configured 0 cannot make the division below divide by zero.
    const int times = std::max(1, Rules().helpHeartTimes);
    const float fill = static_cast<float>(data->accepted_number) / static_cast<float>(times);
    ShowCounter(data->accepted_number, times, fill, FILL_THRESHOLD);
    btnHelp->SetActive(CanHelp(times));
}

void MessageHeartItem::OnClickBtnHelp() {
    // UpdateUi checked the expiry when the row was filled; the request may have run out on screen
    // since then.
    if (IsExpiredMsg()) return ExpiredTip("Social/TipText_request_expired");
    btnHelp->SetActive(false);
    GameSocketManager::Instance()->AcceptRequestHeart(data->request_id);
}

void MessageHeartItem::PlayAnimation() {
    MessageHelpItem::PlayAnimation();
}

// --- Boosters ---

void MessageBoostItem::Start() {
    MessageHelpItem::Start();
    helpProgress->SetFillAmount(0);
}

void MessageBoostItem::UpdateUi() {
    // A booster request is complete after one answer, so the counter goes from 0/1 to 1/1 and the
    // bar from empty to full.
    ShowCounter(data->accepted_number, 1, static_cast<float>(data->accepted_number), 0);
    btnHelp->SetActive(CanHelp(1));
    SetCommonSprite(imgIcon, GameUtils::GetBoostImg(static_cast<BOOST_TYPE>(data->object_type)));
}

void MessageBoostItem::OnClickBtnHelp() {
    if (IsExpiredMsg()) return ExpiredTip("Social/request_is_expried");
    const auto booster = static_cast<BOOST_TYPE>(data->object_type);
    // The player gives from their own stock and needs at least one of this booster. Without it the
    // button stays, so the player can buy one in the store and tap again.
    if (DataManager::GetDataCurrency()->GetBooster(booster) >= 1) {
        btnHelp->SetActive(false);
        GameSocketManager::Instance()->AcceptRequestBoost(data->request_id);
        return;
    }
    MessageBoxData box;
    box.message = "Social/msgbox_dont_have_boost";
    box.yesText = "MSG_BOX_YES";
    box.chooseYes = [] { UIUtils::OpenStoreTab(Gameplay::GameplayManager::CurrentRestaurant, STORE_TYPE::BOOSTER); };
    UIUtils::ShowMsgBox(box);
}

void MessageBoostItem::PlayAnimation() {
    FlyReward(Format("coin{}", DataManager::GetNewestResIdByOrder()), Strings::ToString(Rules().helpBoostCoinRewards));
}

// --- Coins ---

void MessageCoinItem::Start() {
    MessageHelpItem::Start();
    helpProgress->SetFillAmount(0);
}

// With 20 coins per answer, 5 answers needed and 2 given, the text starts with 2 * 20 = 40 and the
// bar stands at 2 / 5 = 0.4. The total after the slash is a config value of its own and is not
// computed from the other two.
void MessageCoinItem::UpdateUi() {
    const int amount = Rules().helpCoinAmount;
    const int times = std::max(1, Rules().helpCoinTimes);
    imgIcon->SetActive(true);
    txtHelpAmount->SetText(Format("x{}", amount));
    const float fill = static_cast<float>(data->accepted_number) / static_cast<float>(times);
    ShowCounter(data->accepted_number * amount, Rules().helpCoinAmountTotal, fill, FILL_THRESHOLD);
    btnHelp->SetActive(CanHelp(times));
    // In a coin request object_type is a restaurant's id, while in a booster request it is a
    // BOOST_TYPE.
    const std::string coin = Format("coin{}", data->object_type);
    SetCommonSprite(imgIcon, coin, "coin_default");
    SetCommonSprite(imgCoin2, coin, "coin_default");
}

void MessageCoinItem::OnClickBtnHelp() {
    // A locked restaurant or too few coins leaves the button in place, since the player can change
    // both and try again. An expired request hides it for good.
    if (!GameUtils::IsRestaurantUnLocked(data->object_type)) {
        return TipText::Create(btnHelp->node(), TipDirection::Up, "Social/unlock_this_rest_to_help");
    }
    if (IsExpiredMsg()) return ExpiredTip("Social/request_is_expried");
    // The balance is that of the requested restaurant, and holding exactly the amount is enough.
    if (DataManager::GetRestaurantCoins(data->object_type) < Rules().helpCoinAmount) {
        return TipText::Create(btnHelp->node(), TipDirection::Up, "Social/not_enough_coin");
    }
    btnHelp->SetActive(false);
    GameSocketManager::Instance()->AcceptRequestCoin(data->request_id);
}

void MessageCoinItem::PlayAnimation() {
    // Calling front() on an empty list is undefined, so with no reward configured nothing flies.
    // Of several rewards the first is shown.
    if (Rules().rewardHelpCoin.empty()) return;
    const GameRewardItem& reward = Rules().rewardHelpCoin.front();
    FlyReward(GameUtils::GetGameRewardItemSpriteName(reward), UIUtils::GetFormatRewardText(reward));
}

// --- The new restaurant's gift ---

void MessageNewResItem::Awake() {
    if (btnAccept) btnAccept->onClick.Add(this, [this] { OnClickBtnAccept(); });
}

void MessageNewResItem::Start() {
    rewardOriginPos = imgCoin->node().AnchoredPosition();
}

void MessageNewResItem::UpdateUi() {
    // Rows are reused, and a claim on the line shown before may have left the button disabled.
    btnAccept->SetInteractable(true);
    SetPlainText(txtName, SenderName());
    txtReward->SetText(Strings::ToString(Rules().restaurantUnlockRewards));
    // Button and coin show together, and only to a member who is not the sender and has not
    // claimed yet.
    const bool claimable = !IsOwnLine() && !HasAnswered(*data);
    btnAccept->SetActive(claimable);
    imgCoin->SetActive(claimable);
    LoadAvatar(imgAvatar);
    SetCommonSprite(imgCoin, Format("coin{}", DataManager::GetNewestResId()));
    if (data->dataExt.empty()) return;
    try {
        const auto restaurant = RestaurantOf(data->dataExt);
        if (!restaurant) return;
        txtMsg->richText = false;
        I18nExtension::SetTextI18n(txtMsg, "Social/new_restaurant_unlock_msg",
                                   {{"NAME", APIItemMapSupport::GetNameRestI18(*restaurant)}});
        // The atlas may load after this row is gone, so the callback holds the image and the id
        // rather than the row.
        const Ref<Image> icon = imgIconRes;
        const int id = *restaurant;
        AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [icon, id](Atlas atlas) {
            if (!icon || !atlas) return;
            Sprite sprite = atlas.GetSprite(Format("res{}", id));
            if (!sprite) sprite = atlas.GetSprite("icon-default");
            if (sprite) icon->sprite = sprite;
        });
    } catch (const JsonError& error) {
        // Broken data costs just the message and the restaurant's icon; the sender, the amount and
        // the button were set before the parse.
        Log::Error(Format("MessageNewResItem newResData Exception :  {} | data :  {}", error.what(), data->dataExt));
    }
}

void MessageNewResItem::OnClickBtnAccept() {
    if (!data) return;
    if (!GameUtils::HasInternet()) {
        btnAccept->SetInteractable(true);
        const Ref<Button> button = btnAccept;
        TipText::Create(btnAccept->node(), TipDirection::Up, "no_network_connection_msg", {.onEnd = [button] {
                            if (button) button->SetInteractable(false);
                        }});
        return;
    }
    // Disabled while the answer is awaited, so that a second tap on the row does not post the same
    // claim again.
    btnAccept->SetInteractable(false);
    // A player without team data sends team id 0.
    const auto team = SocialManager::GetMyTeamData();
    const Ref<MessageNewResItem> self = this;
    // The line is held apart from the row, which may be destroyed or show another line when the
    // answer comes. Payment and bookkeeping need just this line.
    const std::shared_ptr<MessageData> line = data;
    const int requestId = data->request_id;
    // Noted before the post: a quit right after sending would otherwise leave no trace of the
    // claim.
    NoteClaim(requestId);
    ClaimsInFlight().insert(requestId);
    // The claim is the account's that sent it: an answer that comes after a logout or an account change pays the next
    // account nothing.
    const int account = DataLoginUtils::SyncUserId();
    APIHandler::SendPost(
        APITeamClaimSystemGift(team ? team->id : 0, requestId),
        [self, line, requestId, account](const std::shared_ptr<APIResultBase>& result) {
            // Comes before the account check, so an answer for an earlier account also ends the
            // wait.
            ClaimsInFlight().erase(requestId);
            if (DataLoginUtils::SyncUserId() != account) return;
            // An answer that cannot be read says nothing of the claim: its note waits for the lines.
            if (result) ForgetClaim(requestId);
            // Only the server's yes pays, once: the line then counts the player among those who claimed.
            if (result && result->IsSucessRequest()) {
                // Adding the player makes HasAnswered true for this line, so a later UpdateUi
                // hides the button. For player 34, ["12"] becomes ["12","34"].
                auto answered = line->ParseAcceptedUsers();
                answered.push_back(Strings::ToString(DataLoginUtils::SyncUserId()));
                line->accepted_users = WriteJson(answered);
                PayGift();
                // The gift is already paid here. The row joins in only if it still exists and
                // still shows the claimed line.
                if (self && self->data == line) self->OnClaimed();
                return;
            }
            // Reached when the server refused or its answer could not be read; the button opens
            // for another try.
            if (!self) return;
            self->btnAccept->SetInteractable(true);
            TipText::Create(self->btnAccept->node(), TipDirection::Up,
                            result && !result->msg.empty() ? result->msg : "unexpected_error_msg");
        },
        // The claim may have reached the server: the note waits for the team's lines to tell.
        [self, requestId, account](int64_t, const std::string&) {
            // With the id out of the set, SettleClaimNotes may decide this claim from the next
            // lines it gets.
            ClaimsInFlight().erase(requestId);
            if (!self || DataLoginUtils::SyncUserId() != account) return;
            self->btnAccept->SetInteractable(true);
            TipText::Create(self->btnAccept->node(), TipDirection::Up, "unexpected_error_msg");
        });
}

void MessageNewResItem::SettleClaimNotes(const std::vector<std::shared_ptr<MessageData>>& lines) {
    // NotedClaims returns a fresh list, so ForgetClaim can rewrite the saved one while this loop
    // runs.
    for (const int requestId : NotedClaims()) {
        // A claim still in flight is left to its own answer. Its line may already count the
        // player, and paying here as well would pay twice.
        if (ClaimsInFlight().contains(requestId)) continue;
        const auto line = std::ranges::find_if(lines, [requestId](const std::shared_ptr<MessageData>& each) {
            return each && each->request_id == requestId && each->request_type == MESSAGE_TYPE::NEW_RESTAURANT;
        });
        // These lines say nothing of the gift, so its note stays for a later call.
        if (line == lines.end()) continue;
        // The note goes before the payment, so a further call with the same lines finds nothing
        // left to pay.
        ForgetClaim(requestId);
        if (HasAnswered(**line)) PayGift();
    }
}

void MessageNewResItem::OnClaimed() {
    // Enabled again although it is hidden next, so that the button is not still disabled when it
    // is next shown.
    btnAccept->SetInteractable(true);
    btnAccept->SetActive(false);
    const Ref<Node> coin = &imgCoin->node();
    const Vec2 origin = rewardOriginPos;
    // The coin rises 50 units from where it stands, then is hidden and put back at its stored
    // origin, ready for the row's next line.
    Tween::MoveLocalY(coin, coin->LocalPosition().y + 50, 1).OnComplete([coin, origin] {
        if (!coin) return;
        coin->SetActive(false);
        coin->SetAnchoredPosition(origin);
    });
}
