/*
 * Fills a recycled list with rows of team badges, tracks the chosen one and writes its id into the
 * team record that came as the popup's argument. InitData sorts the badges, picks the starting one
 * and loads the list; BuildRow then binds cells to badges by index. A tap travels from the cell to
 * Select, which moves the mark. Confirming and closing both end in ReturnToOpener, which hands the
 * same shared record back to the creation page or the edit window.
 */
#include "social/teams/social_avatar_controller.h"

#include "data/config/game_config_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/social_tab_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(SocialAvatarItem, btnChoose, imgIcon, imgMark);
COMPONENT_FIELDS(SocialAvatarRow, items);
COMPONENT_FIELDS(SocialAvatarController, scrollAvatars, btnConfirm, itemCountPerRow);

void SocialAvatarItem::Awake() {
    if (btnChoose)
        btnChoose->onClick.Add(this, [this] {
            if (controller) controller->Select(this);
        });
}

void SocialAvatarItem::Init(const SocialAvatarData& data, Ref<SocialAvatarController> picker) {
    avatarData = data;
    controller = picker;
    if (imgIcon) imgIcon->sprite = SocialResouces::GetTeamAvatarSprite(data.icon);
    if (imgMark) imgMark->SetActive(picker && picker->currentAvatarID == data.id);
}

void SocialAvatarItem::OnSelect() {
    if (imgMark) imgMark->SetActive(true);
}

void SocialAvatarItem::OnDeSelect() {
    if (imgMark) imgMark->SetActive(false);
}

void SocialAvatarController::Awake() {
    Base::Awake();
    if (btnConfirm) btnConfirm->onClick.Add(this, &SocialAvatarController::OnClickConfirm);
}

void SocialAvatarController::InitData(bool fromCreateTab) {
    createTeamTab = fromCreateTab;
    if (const auto* record = FindArgs<std::shared_ptr<TeamData>>()) teamData = *record;
    listSocialAvatar = GameConfigManager::Instance()->tableSocialAvatar->config;
    std::stable_sort(listSocialAvatar.begin(), listSocialAvatar.end(), [](const auto& a, const auto& b) {
        // False sorts before true, so flags come after the other badges, and ids rise within each
        // group: a flag 7 with plain badges 9 and 3 gives 3, 9, 7.
        return a.is_flag != b.is_flag ? a.is_flag < b.is_flag : a.id < b.id;
    });
    itemTotalCount = static_cast<int>(listSocialAvatar.size());
    const int perRow = std::max(itemCountPerRow, 1);
    // Rounds up so a partly filled last row still counts: 10 badges at 4 per row give (10 + 3) / 4
    // = 3 rows.
    const int rows = (itemTotalCount + perRow - 1) / perRow;
    int position = 0;
    if (teamData) {
        for (int i = 0; i < itemTotalCount; ++i) {
            // Without a match the position stays 0, so the first badge in sorted order becomes the
            // choice.
            if (listSocialAvatar[i].id == teamData->avatar_id) position = i;
        }
    }
    // Must be set before the list loads, because BuildRow and the cells' Init compare against this
    // id to place the mark.
    currentAvatarID = itemTotalCount > 0 ? listSocialAvatar[position].id : -1;
    currentAvatarItem = nullptr;
    scrollAvatars->Reload(rows, [this](int row) { BuildRow(row); }, true);
    scrollAvatars->MoveToItem(position / perRow);
    if (const Ref<ListItem> shown = scrollAvatars->ShownItem(position / perRow)) {
        const auto row = shown->GetComponent<SocialAvatarRow>();
        // The index splits into row and column: position 6 at 4 per row is row 1, cell 2. The size
        // check covers a row with fewer cells than itemCountPerRow.
        if (row && position % perRow < static_cast<int>(row->items.size())) Select(row->items[position % perRow]);
    }
}

void SocialAvatarController::BuildRow(int row) {
    const Ref<SocialAvatarRow> view = scrollAvatars->NewItem<SocialAvatarRow>("item_row");
    const int perRow = std::max(itemCountPerRow, 1);
    for (int i = 0; i < static_cast<int>(view->items.size()); ++i) {
        const Ref<SocialAvatarItem>& cell = view->items[i];
        const int index = row * perRow + i;
        // Hides cells beyond the row width or past the last badge: with 10 badges at 4 per row,
        // row 2 shows indexes 8 and 9 and hides two cells.
        const bool shown = i < perRow && index < itemTotalCount;
        cell->SetActive(shown);
        if (!shown) continue;
        cell->Init(listSocialAvatar[index], this);
        if (listSocialAvatar[index].id == currentAvatarID) currentAvatarItem = cell;
    }
}

void SocialAvatarController::Select(Ref<SocialAvatarItem> item) {
    if (!item) return;
    // The old mark goes off before the new one goes on, so choosing the same cell again leaves it
    // marked.
    if (currentAvatarItem && currentAvatarID >= 0) currentAvatarItem->OnDeSelect();
    currentAvatarItem = item;
    currentAvatarID = item->avatarData.id;
    item->OnSelect();
}

void SocialAvatarController::OnClickConfirm() {
    if (teamData && currentAvatarID >= 0) teamData->avatar_id = currentAvatarID;
    OnClickBtnClose();
}

void SocialAvatarController::OnClickBtnClose() {
    Base::OnClickBtnClose();
    ReturnToOpener();
}

void SocialAvatarController::ReturnToOpener() {
    if (!teamData) return;
    if (createTeamTab) {
        // The window's tab buttons hand out records with this at 1; the picker returns its record
        // with 0, confirmed or not.
        teamData->random_avatar = 0;
        UIUtils::OpenSocial(SocialTabData{.data = teamData, .tab = SOCIAL_TAB::CREATE_TEAM});
    } else {
        PopupManager::Open(UIConstants::UITeamEdit, teamData);
    }
}
