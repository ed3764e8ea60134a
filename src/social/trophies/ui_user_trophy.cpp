/*
 * Shows the player's card, a strip of restaurant tabs and a grid of cups for the chosen
 * restaurant. Enabling the window copies the trophy table into modelTrophy and fetches the held
 * counts into dataTrophy, then two recycled lists call back into BuildTab and BuildRow for their
 * items. Tabs and cups reach the window through its static Instance(). A tab press goes to
 * OnSelect, which moves the highlight, and then to InitScrollTrophy, which swaps dataTrophy and
 * refills the grid.
 */
#include "social/trophies/ui_user_trophy.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/data_login_utils.h"
#include "social/invites/invite_manager.h"
#include "social/profile/api_user_trophy_manager.h"
#include "social/profile/table_trophy.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_data.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/share/native_share_utils.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(TrophyItem, imgBg, imgCup, iconInfor, txtNumCup, btnCup);
COMPONENT_FIELDS(ListItemTrophy, _listTrophy);
COMPONENT_FIELDS(TrophyRestItem, iconRest, imgBg, txtRestName, btnTab);
COMPONENT_FIELDS(UIUserTrophy, imgAvatar, imgTeamAvatar, txtPlayerName, txtUserId, txtTeamName, btnChange, btnShare,
                 btnRestPrevious, btnRestNext, btnInvite, scrollRest, scrollTrophy, popupInfor, txtInfor);

namespace {

constexpr const char* kAtlas = "iconEvent/";

// Tries the fallback only when the first sprite is not found. Without a fallback the result is an
// empty Sprite.
Sprite EventSprite(const std::string& name, const std::string& fallback = {}) {
    if (const Sprite sprite = Sprite::Find(kAtlas + name)) return sprite;
    return fallback.empty() ? Sprite() : Sprite::Find(kAtlas + fallback);
}

}  // namespace

// --- A cup ---

void TrophyItem::Awake() {
    if (btnCup) btnCup->onClick.Add(this, &TrophyItem::OnPointerDown);
}

void TrophyItem::InitUI(int index) {
    const auto window = UIUserTrophy::Instance();
    // With no window, or an index past the models, the cell keeps what it showed before.
    if (!window || index >= int(window->modelTrophy.size())) return;
    indexCup = index;
    idCup = window->modelTrophy[index].id;
    SetUIData();
}

void TrophyItem::SetUIData() {
    const auto window = UIUserTrophy::Instance();
    if (!window) return;
    const ModelTrophy& model = window->modelTrophy[indexCup];
    // Counts are keyed by "t" and the cup's id, so id 4 reads "t4". An entry that is not a number
    // counts as none held, which shows the shadow and the info icon instead of the cup and its
    // count.
    const Json& count = window->dataTrophy["t" + std::to_string(idCup)];
    const int held = count.IsNumber() ? count.AsInt() : 0;
    imgBg->sprite = EventSprite(model.name_bg);
    iconInfor->SetActive(held == 0);
    // The count sits on its plate, which goes with it.
    txtNumCup->node().Parent()->SetActive(held != 0);
    txtNumCup->SetText(std::to_string(held));
    imgCup->sprite = EventSprite(held != 0 ? model.name_cup : model.name_shadow);
}

void TrophyItem::OnPointerDown() {
    if (const auto window = UIUserTrophy::Instance()) {
        // The cup's own position places the popup, and its id picks the text: id 4 asks for
        // "Event/trophy_info_4".
        window->ShowPopupInfor("Event/trophy_info_" + std::to_string(idCup), node().Position());
    }
}

// --- A restaurant tab ---

void TrophyRestItem::Awake() {
    btnTab->onClick.Add(this, &TrophyRestItem::OnClickButtonRest);
}

void TrophyRestItem::InitData(int restId, bool selected) {
    // Set before SetUI, which builds both the name's key and the icon's name from it.
    resID = restId;
    SetUI(selected);
}

void TrophyRestItem::SetUI(bool selected) {
    imgBg->SetActive(selected);
    I18nExtension::SetTextI18n(txtRestName, "REST_NAME_" + std::to_string(resID));
    iconRest->sprite = EventSprite("res" + std::to_string(resID), "icon-default");
}

void TrophyRestItem::OnClickButtonRest() {
    Log::Error("resID " + std::to_string(resID));
    // The pressed tab lights itself, since OnSelect only turns the other tabs off.
    SetUI(true);
    if (const auto window = UIUserTrophy::Instance()) {
        window->OnSelect(*this);
        window->InitScrollTrophy(resID);
    }
    AudioManager::Instance()->PlaySoundBtn();
}

// --- The window ---

void UIUserTrophy::OnEnable() {
    Base::OnEnable();
    // Set before the lists load, because the cups find their models and counts through it. An
    // instance that is already set is kept.
    if (!instance) instance = this;
    // BuildTab compares against this to decide which tab is lit, so it must be known before the
    // tabs are loaded.
    currentResId = APIItemMapSupport::GetFirstRestTaurant();
    modelTrophy = GameConfigManager::Instance()->tableTrophy->datas;
    EventManager::onUserChangeProfile.Add(this, &UIUserTrophy::LoadPlayerData);
    EventManager::onAfterLoginEvent.Add(this, &UIUserTrophy::OnAfterLoginEvent);
    LoadPlayerData();

    NumRest = APIItemMapSupport::GetNumRestaurant();
    const Ref<UIUserTrophy> self = this;
    scrollRest->Reload(NumRest, [self](int index) {
        if (self) self->BuildTab(index);
    });

    // The grid opens on the first restaurant's cups.
    dataTrophy = APIUserTrophyManager::GetTrophyByRest(1);
    NumTrophy = int(modelTrophy.size());
    // Rounds up so that a partly filled last row still gets built: 7 cups at 3 a row give (7 + 2)
    // / 3 = 3 rows, the last holding one cup.
    scrollTrophy->Reload((NumTrophy + num_trophy_per_row - 1) / num_trophy_per_row, [self](int row) {
        if (self) self->BuildRow(row);
    });
    scrollTrophy->onBeginDrag.Add(this, &UIUserTrophy::HidePopupInfor);
    popupInfor->SetActive(false);

    // OnEnable runs at every enabling; the flag keeps each button from getting its handler a
    // second time.
    if (!wired_) {
        wired_ = true;
        btnChange->onClick.Add(this, &UIUserTrophy::OnClickButtonChange);
        btnRestNext->onClick.Add(this, &UIUserTrophy::OnClickBtnRestNext);
        btnRestPrevious->onClick.Add(this, &UIUserTrophy::OnClickBtnRestPrevious);
        btnShare->onClick.Add(this, &UIUserTrophy::OnClickButtonShare);
        btnInvite->onClick.Add(this, &UIUserTrophy::OnClickBtnInvite);
    }
    // Invite and share depend on the same switch in opposite ways, so one of the two shows.
    btnInvite->SetActive(InviteManager::IsEnable());
    btnShare->SetActive(!InviteManager::IsEnable());
}

void UIUserTrophy::OnAfterLoginEvent(const std::shared_ptr<APIResultBase>&, bool) {
    LoadPlayerData();
}

void UIUserTrophy::LoadPlayerData() {
    DataSocial& social = *DataManager::GetDataModel().social;
    // The sprite comes through a callback, so the callback holds the image and tests it before
    // use, rather than relying on the window.
    const Ref<Image> avatar = imgAvatar;
    SocialManager::GetMemberAvatar(DataLoginUtils::SyncUserId(), social.avatarId(), social.avatarUrl(),
                                   [avatar](Sprite sprite) {
                                       if (avatar) avatar->sprite = sprite;
                                   });
    txtPlayerName->SetText(DataLoginUtils::SyncFullName());
    txtUserId->SetText(I18nExtension::GetTextI18n("referal_code") + DataLoginUtils::ReferralCode());
    const bool inTeam = SocialManager::Instance()->IsJoinTeam();
    imgTeamAvatar->SetActive(inTeam);
    txtTeamName->SetActive(inTeam);
    // Membership alone decides whether badge and name are visible; they are filled only when the
    // team's data is there as well.
    if (const auto team = SocialManager::GetMyTeamData(); inTeam && team) {
        imgTeamAvatar->sprite = SocialResouces::GetTeamAvatarSprite(team->avatar_id);
        txtTeamName->SetText(team->name);
    }
}

void UIUserTrophy::BuildTab(int index) {
    if (index < 0 || index >= NumRest) return;
    const int restId = APIItemMapSupport::GetIdRestaurantByIndex(index);
    // Comparing with currentResId gives a tab its highlight back when it is scrolled out and built
    // again.
    scrollRest->NewItem<TrophyRestItem>("TrophyRestItem")->InitData(restId, restId == currentResId);
}

void UIUserTrophy::BuildRow(int row) {
    const auto item = scrollTrophy->NewItem<ListItemTrophy>("RowTrophy");
    for (int column = 0; column < num_trophy_per_row && column < int(item->_listTrophy.size()); ++column) {
        // Row 2, column 1 is cup 2 * 3 + 1 = 7. With 7 cups the last index is 6, so that cell is
        // hidden. Cells in range are switched on again, as a reused row may have had them hidden.
        const int index = row * num_trophy_per_row + column;
        const Ref<TrophyItem>& cell = item->_listTrophy[column];
        cell->SetActive(index < NumTrophy);
        if (index < NumTrophy) cell->InitUI(index);
    }
}

void UIUserTrophy::OnSelect(const TrophyRestItem& tab) {
    // Stored first because the loop reaches only the tabs on show. Tabs that scroll in later take
    // their look from this value in BuildTab.
    currentResId = tab.resID;
    for (const Ref<ListItem>& shown : scrollRest->ShownItems()) {
        const auto other = shown->GetComponent<TrophyRestItem>();
        if (other && other->resID != tab.resID) other->SetUI(false);
    }
}

void UIUserTrophy::InitScrollTrophy(int restId) {
    // The popup stands at a cup's position and describes that cup, so it goes before the grid
    // changes.
    HidePopupInfor();
    // Must be replaced before the refill, since each cell reads its count from here as it is
    // built. The row count stays the same for every restaurant because it comes from the models.
    dataTrophy = APIUserTrophyManager::GetTrophyByRest(restId);
    scrollTrophy->Refill((NumTrophy + num_trophy_per_row - 1) / num_trophy_per_row, false);
}

void UIUserTrophy::ShowPopupInfor(const std::string& key, Vec2 worldPosition) {
    popupInfor->SetActive(true);
    popupInfor->SetPosition(worldPosition);
    txtInfor->bestFit = false;
    I18nExtension::SetTextI18n(txtInfor, key);
}

void UIUserTrophy::HidePopupInfor() {
    popupInfor->SetActive(false);
}

void UIUserTrophy::OnClickButtonChange() {
    // Without internet the notice is shown and the profile window does not open.
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIUserProfile);
}

void UIUserTrophy::OnClickButtonShare() {
    AudioManager::Instance()->PlaySoundBtn();
    NativeShareUtils::Instance()->ShareBtnPress();
}

void UIUserTrophy::OnClickBtnInvite() {
    AudioManager::Instance()->PlaySoundBtn();
    // Without a short link there is nothing to invite with, so a tip on the button takes the place
    // of the invite window.
    if (InviteManager::GetMyShortLink().empty()) {
        return TipText::Create(&btnInvite->node(), TipDirection::Up, "unexpected_error_msg", {.timeFly = 1});
    }
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIInviteFriend);
}

void UIUserTrophy::OnClickBtnRestPrevious() {
    // Clamped at the first tab: from index 0 the target stays 0.
    scrollRest->SetSnapTarget(std::max(0, scrollRest->NearestSnapIndex() - 1));
}

void UIUserTrophy::OnClickBtnRestNext() {
    // Clamped at the last tab: with 5 restaurants, index 4 gives min(4, 5) = 4.
    scrollRest->SetSnapTarget(std::min(NumRest - 1, scrollRest->NearestSnapIndex() + 1));
}
