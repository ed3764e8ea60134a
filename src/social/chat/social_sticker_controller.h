#pragma once

#include "engine/core/fresh_start.h"
#include "social/chat/table_social_sticker.h"
#include "ui/popups/ui_pop_windows.h"

class SocialStickerController;

// A tab of the sticker picker.
class SocialStickerCateItem : public Component {
    COMPONENT(SocialStickerCateItem, Component);

    void Init(const SocialStickerCate& category, const Atlas& atlas, const Bundle& bundle);
    void OnSelect();
    void OnDeselect();

    Ref<Image> imgIcon;
    Ref<Skeleton> skeletonGraphic;
    Ref<Node> imgBG;
    Ref<Button> btnChoose;
    SocialStickerCate data;

protected:
    void Awake() override;
};

// One sticker of the grid.
class SocialStickerItem : public Component {
    COMPONENT(SocialStickerItem, Component);

    void Init(const SocialSticker& sticker, const Atlas& atlas, const Bundle& bundle);
    void OnSelect();

    Ref<Image> imgIcon;
    Ref<Skeleton> skeletonGraphic;
    Ref<Button> btn;
    SocialSticker data;

protected:
    void Awake() override;
};

// A row of seven stickers.
class StickerItemRow : public Component {
    COMPONENT(StickerItemRow, Component);

    std::vector<Ref<SocialStickerItem>> stickerItems;
};

// The sticker picker. The sticker tapped is left in `selectedSocialSticker` for the chat, which sends it when the
// picker hides and then calls Reset.
class SocialStickerController : public UIPopWindows {
    COMPONENT(SocialStickerController, UIPopWindows);

    static Ref<SocialStickerController> Instance() { return instance_; }
    static void Reset();

    void OnShow() override;
    using UIPopWindows::Init;
    void Init();
    void OnCateSelect(const Ref<SocialStickerCateItem>& item);
    void OnStickerSelect(const SocialSticker& sticker);
    // Rows of the grid for a number of stickers.
    static int RowsFor(int stickers, int perRow);

    static inline std::optional<SocialSticker> selectedSocialSticker;
    static inline int selectedStickerCate = -1;

    Ref<Node> socialStickerCateItem;
    Ref<RecycledList> scrollStickers;
    Ref<ScrollView> scrollStickerCates;

    std::vector<Ref<SocialStickerCateItem>> listCateItems;
    Ref<SocialStickerCateItem> selectedCateItem;
    Atlas stickerAtlas;
    bool isInitScroll = false;
    int itemTotalCount = 1;
    int itemCountPerRow = 7;
    int rowCountNeedInit = 1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildRow(int row);

    static inline Ref<SocialStickerController> instance_;
    static inline const engine::FreshStart::Keep atLaunch{selectedSocialSticker, selectedStickerCate, instance_};
};
