#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

class LevelCarousel;

// The three backgrounds of a level card.
struct ItemLevelBackgroundType {
    static constexpr int Current = 0;
    static constexpr int Passed = 1;
    static constexpr int Locked = 2;
};

// The star rows of the cards, by the number of stars, kept for the whole run.
class ItemLevelStarSpriteCached {
public:
    // Empty until the atlas has answered, or when it has no row of that many.
    static Sprite getItemLevelStarSprite(int stars);

    static inline std::map<int, Sprite> cachedSprites;
    static inline const engine::FreshStart::Keep atLaunch{cachedSprites};
};

// What the cards of the carousels share.
class LevelCard : public Component {
    COMPONENT(LevelCard, Component);

    virtual void OnClickButtonLevel() = 0;

    int idRestaurant = 1;
    int numLevel = 1;
    int tier = 0;
    Ref<Button> btnLevel;
    Ref<Node> objRoot;
    Ref<Text> txtLevel;
    Ref<Image> imgBackground, imgBgStar, iconStar;
};

// A level, with the tier that is to be played next.
class ItemLevel : public LevelCard {
    COMPONENT(ItemLevel, LevelCard);

    void InitData(int index, const LevelCarousel& list);
    // Only the card in the middle is large enough to name its tier.
    void SetTextLevel(float scale);
    void OnSetEventButtonLevel();
    void OnClickButtonLevel() override;

    int totalLevel = 30;
    int numStage = 1;
    // The first level that is not won.
    int currentlevel = 1;
    // What was drawn last, so that a card that scrolls past keeps its sprites.
    int cachedBackgroundType = -1;
    int cachedTier = -1;
    // The card's text is built here each frame, without a new string.
    std::string stringBuilder;
    Ref<Node> imgIconNew, imgIconLock;

private:
    void InitStarLevel(const LevelCarousel& list);
    void OnSetBgStarNormal(int index, const LevelCarousel& list);
};

// One tier of a level that is fully won.
class ItemLevelReplay : public LevelCard {
    COMPONENT(ItemLevelReplay, LevelCard);

    void InitDataReplay(int index, const LevelCarousel& list);
    void OnChangeBgItem(float scale, const LevelCarousel& list);
    void OnClickButtonLevel() override;

    int numTier = 3;

private:
    void LoadStarLevel();
};
