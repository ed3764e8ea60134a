/*
 * Runs the sticker picker of the chat: a strip of categories above a scrolling grid of stickers.
 * Showing the picker builds one tab per configured category and selects the first. Selecting a tab
 * stores it in the controller, counts its rows and reloads the grid, which asks BuildRow for rows
 * as it needs them. Tapping a sticker stores it as the selection and closes the picker. Tabs and
 * stickers reach the controller through its single instance.
 */
#include "social/chat/social_sticker_controller.h"

#include "content/bundles/bundle_object.h"
#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(SocialStickerCateItem, imgIcon, skeletonGraphic, imgBG, btnChoose);
COMPONENT_FIELDS(SocialStickerItem, imgIcon, skeletonGraphic, btn);
COMPONENT_FIELDS(StickerItemRow, stickerItems);
COMPONENT_FIELDS(SocialStickerController, socialStickerCateItem, scrollStickers, scrollStickerCates, itemCountPerRow);

namespace {

constexpr const char* kAtlas = "socialStickerAtlas";

// A picture from the atlas, or a looping animation from the bundle; an animation that is missing stays as it was.
void Show(const Ref<Image>& image, const Ref<Skeleton>& skeleton, STICKER_TYPE type, const std::string& name,
          const std::string& animation, float scale, Vec2 at, const Atlas& atlas, const Bundle& bundle) {
    // Both are placed, so the position is right whichever of the two the type shows.
    image->node().SetAnchoredPosition(at);
    skeleton->node().SetAnchoredPosition(at);
    if (type == STICKER_TYPE::IMAGE) {
        image->SetActive(true);
        skeleton->SetActive(false);
        // Without the atlas the image is still shown, with the sprite it already had.
        if (atlas) image->sprite = atlas.GetSprite(name);
        return;
    }
    image->SetActive(false);
    skeleton->SetActive(true);
    const SkeletonDataAsset asset = LoadAsset<SkeletonDataAsset>(bundle, name);
    if (!asset) return;
    skeleton->node().SetLocalScale(scale);
    skeleton->SetData(asset.name);
    skeleton->animation = animation;
    skeleton->loop = true;
    // Comes last, once the data, the animation's name and the loop flag are set.
    skeleton->Initialize(true);
}

}  // namespace

void SocialStickerCateItem::Awake() {
    if (btnChoose) btnChoose->onClick.Add(this, [this] { OnSelect(); });
}

void SocialStickerCateItem::Init(const SocialStickerCate& category, const Atlas& atlas, const Bundle& bundle) {
    data = category;
    Show(imgIcon, skeletonGraphic, category.type, category.icon, category.anim_name, category.scale,
         {category.pos_x, category.pos_y}, atlas, bundle);
}

void SocialStickerCateItem::OnSelect() {
    // The controller goes first: it switches off the tabs with other ids and loads this tab's
    // stickers. This tab's own background is then switched on here.
    if (const Ref<SocialStickerController> picker = SocialStickerController::Instance()) picker->OnCateSelect(this);
    imgBG->SetActive(true);
}

void SocialStickerCateItem::OnDeselect() {
    imgBG->SetActive(false);
}

void SocialStickerItem::Awake() {
    if (btn) btn->onClick.Add(this, [this] { OnSelect(); });
}

void SocialStickerItem::Init(const SocialSticker& sticker, const Atlas& atlas, const Bundle& bundle) {
    data = sticker;
    Show(imgIcon, skeletonGraphic, sticker.type, sticker.resource, sticker.anim_name, sticker.scale,
         {sticker.pos_x, sticker.pos_y}, atlas, bundle);
}

void SocialStickerItem::OnSelect() {
    // Hands over the whole sticker record, so the controller needs no lookup by id.
    if (const Ref<SocialStickerController> picker = SocialStickerController::Instance()) picker->OnStickerSelect(data);
}

void SocialStickerController::Reset() {
    selectedSocialSticker.reset();
    // No category is selected at -1.
    selectedStickerCate = -1;
}

// Rounds up, so a last row that is partly filled still counts: 10 stickers at 4 per row give 2 + 1
// = 3 rows, 8 give 2, and 0 give none. A row size below 1 counts as 1, which avoids a division by
// zero.
int SocialStickerController::RowsFor(int stickers, int perRow) {
    perRow = std::max(perRow, 1);
    return stickers / perRow + (stickers % perRow != 0 ? 1 : 0);
}

void SocialStickerController::Awake() {
    // A second picker removes its own node and returns before it registers or runs the base setup;
    // the first one stays the instance.
    if (instance_ && instance_.Get() != this) {
        Destroy(node());
        return;
    }
    instance_ = this;
    Base::Awake();
    // This item is the template that Init copies, so it stays hidden and each copy is switched on
    // there.
    if (socialStickerCateItem) socialStickerCateItem->SetActive(false);
}

void SocialStickerController::OnDestroy() {
    stickerAtlas = {};
    // A duplicate destroyed in Awake also comes through here and must not clear the first picker's
    // registration.
    if (instance_.Get() == this) instance_ = nullptr;
    Base::OnDestroy();
}

void SocialStickerController::OnShow() {
    Base::OnShow();
    Init();
}

void SocialStickerController::Init() {
    const Bundle bundle = ResourceManager::LoadStickerAssetBundle();
    // If the bundle cannot be loaded the atlas stays as it was, and the tabs are still built.
    if (bundle) stickerAtlas = LoadAsset<Atlas>(bundle, kAtlas);
    for (const SocialStickerCate& category : GameConfigManager::Instance()->tableSocialSticker->config) {
        const Ref<Node> copy = Instantiate(socialStickerCateItem, scrollStickerCates->content);
        UIUtils::Reset(copy);
        copy->SetActive(true);
        const Ref<SocialStickerCateItem> item = copy->GetComponent<SocialStickerCateItem>();
        item->Init(category, stickerAtlas, bundle);
        listCateItems.push_back(item);
    }
    // Opens the first category as if it had been tapped, which also fills the grid. With no
    // categories configured there is nothing to open.
    if (!listCateItems.empty()) listCateItems.front()->OnSelect();
    scrollStickerCates->SetHorizontalPosition(0);
}

void SocialStickerController::OnCateSelect(const Ref<SocialStickerCateItem>& item) {
    // Stored before the reload, because BuildRow takes its stickers and their count from these
    // fields.
    selectedCateItem = item;
    selectedStickerCate = item->data.id;
    itemTotalCount = static_cast<int>(item->data.items.size());
    rowCountNeedInit = RowsFor(itemTotalCount, itemCountPerRow);
    for (const Ref<SocialStickerCateItem>& other : listCateItems) {
        // Tabs are told apart by category id, so the ids in the config have to differ.
        if (other && other->data.id != item->data.id) other->OnDeselect();
    }
    const Ref<SocialStickerController> self = this;
    scrollStickers->Reload(
        rowCountNeedInit,
        [self](int row) {
            if (self) self->BuildRow(row);
        },
        true);
    // The first load skips this jump. Later ones need it, since the list may still be scrolled
    // down from the previous category.
    if (isInitScroll) scrollStickers->MoveToItem(0);
    isInitScroll = true;
}

void SocialStickerController::BuildRow(int row) {
    // Leaves without creating a row when the index is negative or no category is selected yet.
    if (row < 0 || !selectedCateItem) return;
    const Ref<StickerItemRow> view = scrollStickers->NewItem<StickerItemRow>("sticker_item_row");
    const Bundle bundle = ResourceManager::LoadStickerAssetBundle();
    const auto& stickers = selectedCateItem->data.items;
    for (int k = 0; k < static_cast<int>(view->stickerItems.size()); ++k) {
        // With 4 per row, cell 1 of row 2 is sticker 2 * 4 + 1 = 9. Of 10 stickers that is the
        // last, so cells 2 and 3, with 10 and 11, are hidden.
        const int index = row * itemCountPerRow + k;
        // A row view may hold more cells than itemCountPerRow; the extra ones are hidden too, or
        // they would repeat the first stickers of the next row. The second test keeps the index
        // inside the list.
        const bool shown = k < itemCountPerRow && index < itemTotalCount;
        view->stickerItems[k]->SetActive(shown);
        if (shown) view->stickerItems[k]->Init(stickers[index], stickerAtlas, bundle);
    }
}

void SocialStickerController::OnStickerSelect(const SocialSticker& sticker) {
    // Stored before closing, so the choice is already in place for whatever runs as the picker
    // closes.
    selectedSocialSticker = sticker;
    OnClickBtnClose();
}
