#pragma once

#include "engine/engine.h"
#include "ui/map_view/map_pages_view.h"

class ScrollSnapRect;
class WorldMapItem;

// The world map's pager, with one restaurant to a page. The page on screen is the game's current restaurant.
// The features see it as `MapPagesView`.
class WorldMapController : public MapPagesView {
    COMPONENT(WorldMapController, MapPagesView);

    static Ref<WorldMapController> Instance() {
        return static_cast<WorldMapController*>(MapPagesView::Instance().Get());
    }

    using OnMapChange = Callback<int>;

    void Init();
    void InitMap();
    void SrollToPageWorldMap(int restId, bool forceReload = false) override;
    void ScrollNextWorldMap();
    void ScrollPreviousWorldMap();
    // From now on a page that settles no longer changes the current restaurant: a level of it is being loaded.
    void LetGo();
    void LoadPrefabMapToItem(int slot, int restId, bool forceReload);
    // True when the effect started; only then does `onFinish` follow.
    bool PlayAnimUnlockRest(int restId, const Action& onFinish);
    static void OnCheckShowUITopbar();
    static void RaiseMapChangeEvent(int restId);

    Ref<ScrollSnapRect> _scrollSnapRect;
    // The recycled slots, which take the pages in turn.
    std::vector<Ref<WorldMapItem>> listItemsComponent;
    int TOTAL_MAP_PAGE = 0;

private:
    void OnPageSettled(int page);
    void OpenOn(int restId);
    void TurnTo(int restId, void (ScrollSnapRect::*turnPage)());
};
