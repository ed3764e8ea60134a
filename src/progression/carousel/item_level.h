#pragma once

#include "engine/engine.h"

class LevelCarousel;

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

protected:
    void Awake() override;
    void ShowStars(int count);
};

// A level, with the tier that is to be played next.
class ItemLevel : public LevelCard {
    COMPONENT(ItemLevel, LevelCard);

    void InitData(int index, const LevelCarousel& list);
    // Only the card in the middle is large enough to name its tier.
    void SetTextLevel(float scale);
    void OnClickButtonLevel() override;

    int numStage = 1;
    // The first level that is not won.
    int currentlevel = 1;
    Ref<Node> imgIconNew, imgIconLock;

private:
    std::optional<bool> namesTier;
};

// One tier of a level that is fully won.
class ItemLevelReplay : public LevelCard {
    COMPONENT(ItemLevelReplay, LevelCard);

    void InitDataReplay(int index, const LevelCarousel& list);
    void OnChangeBgItem(float scale, const LevelCarousel& list);
    void OnClickButtonLevel() override;
};
