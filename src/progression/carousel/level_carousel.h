#pragma once

#include "engine/engine.h"

// A row of cards that snaps to the middle one. Two empty cards at each end let the first and last reach the middle.
class LevelCarousel : public Component {
    COMPONENT(LevelCarousel, Component);

    static constexpr int kEmptyCards = 2;

    // Counts from 1.
    void ScrollToIndex(int number);
    void OnClickButtonPrevious();
    void OnClickButtonNext();
    // Whether the card at that index shows anything.
    bool IsFilled(int index) const { return index >= kEmptyCards && index < TOTAL_ITEM_LEVEL - kEmptyCards; }

    int TOTAL_ITEM_LEVEL = 0;
    Ref<RecycledList> mLoopListView;
    Ref<Button> btnPrevious, btnNext;
    Sprite bgStarNormal, bgStarChoose, bgStarUnlock, bgItemNormal, bgItemChoose, bgItemUnlock;

protected:
    void Start() override;
    void LateUpdate() override;
    void Reload();

    virtual int FilledCards() const = 0;
    virtual void OnGetItemByIndex(int index) = 0;
    // `distance` is from the middle of the list.
    virtual void Pose(Node& card, float distance) = 0;
};

// The current restaurant's levels.
class ScrollPopupSelectLevel : public LevelCarousel {
    COMPONENT(ScrollPopupSelectLevel, LevelCarousel);

protected:
    int FilledCards() const override;
    void OnGetItemByIndex(int index) override;
    void Pose(Node& card, float distance) override;
};

// The same levels, riding on an arc.
class ScrollPopupChooseLevel : public ScrollPopupSelectLevel {
    COMPONENT(ScrollPopupChooseLevel, ScrollPopupSelectLevel);

    void OnChangeRestaurant();

protected:
    void Start() override;
    void Pose(Node& card, float distance) override;
};

// The tiers of the current level.
class ScrollPopupReplayLevel : public LevelCarousel {
    COMPONENT(ScrollPopupReplayLevel, LevelCarousel);

protected:
    int FilledCards() const override;
    void OnGetItemByIndex(int index) override;
    void Pose(Node& card, float distance) override;
};
