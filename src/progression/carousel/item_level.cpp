/*
 * Fills and handles the cards of the level carousels, for levels and for the tiers of one level. A
 * carousel calls InitData or InitDataReplay when it binds a card to a list position, and the card
 * derives its level or tier from that position, picks its sprites and shows or hides its content.
 * While the list is shown, the carousel goes on to adjust the text or the backgrounds by the
 * card's scale. A click leads to the map view, or to the replay window for a level with no tier
 * left to win.
 */
#include "progression/carousel/item_level.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/carousel/level_carousel.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(LevelCard, btnLevel, objRoot, txtLevel, imgBackground, imgBgStar, iconStar);
COMPONENT_FIELDS(ItemLevel, imgIconNew, imgIconLock);
COMPONENT_FIELDS(ItemLevelReplay);

namespace {

// An atlas that is delivered during the call is returned; otherwise the returned atlas is empty,
// so callers must test it.
Atlas StarRows(Callback<Atlas> later = {}) {
    Atlas atlas;
    bool answered = false;
    AssetBundleLoader::Instance()->LoadAtlasBundle("uiIconMap", "BundleUI", [&, later](Atlas icons) {
        if (!answered) {
            atlas = icons;
        } else if (later) {
            later(icons);
        }
    });
    answered = true;
    return atlas;
}

}  // namespace

Sprite ItemLevelStarSpriteCached::getItemLevelStarSprite(int stars) {
    if (!cachedSprites.contains(stars)) {
        const auto keep = [stars](Atlas icons) {
            // The row is named by the tiers already won, one less than the tier to play: 3 asks
            // for star_level_2. Only a real sprite is stored, so a key in the map means that there
            // is something to draw.
            if (const Sprite row = icons ? icons.GetSprite(Format("star_level_{}", stars - 1)) : Sprite())
                cachedSprites[stars] = row;
        };
        keep(StarRows(keep));
    }
    const auto found = cachedSprites.find(stars);
    return found == cachedSprites.end() ? Sprite() : found->second;
}

void ItemLevel::OnSetEventButtonLevel() {
    // Removing this card's handlers first keeps a repeated call from making one click count twice.
    btnLevel->onClick.RemoveAll(this);
    btnLevel->onClick.Add(this, &ItemLevel::OnClickButtonLevel);
}

// Positions count from 0 and two empty cards lead, so position 2 is level 1. The tier is one more
// than the stages won: with 3 stages it runs from 1 to 4, where 4 means fully won. The two calls
// at the end read these fields, so they must come after them.
void ItemLevel::InitData(int index, const LevelCarousel& list) {
    totalLevel = APIItemMapSupport::GetMaxLevelRestaurant(GameplayManager::CurrentRestaurant);
    numLevel = index - 1;
    idRestaurant = GameplayManager::CurrentRestaurant;
    currentlevel = DataManager::GetRestaurantLevels(idRestaurant) + 1;
    numStage = APIItemMapSupport::GetMaxStageRestaurant(idRestaurant);
    tier = DataManager::GetLevelStage(idRestaurant, numLevel) + 1;
    InitStarLevel(list);
    OnSetBgStarNormal(index, list);
}

void ItemLevel::InitStarLevel(const LevelCarousel& list) {
    iconStar->SetActive(tier != 1);
    if (tier != 1 && tier != cachedTier) {
        iconStar->sprite = ItemLevelStarSpriteCached::getItemLevelStarSprite(tier);
        cachedTier = tier;
    }
    // The card is first drawn as passed, with the lock hidden, and OnSetBgStarNormal then changes
    // it if need be. Resetting the cached type matters for a locked card bound to another locked
    // level: were it still Locked, that method would return early and the lock would stay hidden.
    if (cachedBackgroundType != ItemLevelBackgroundType::Passed) {
        imgBackground->sprite = list.bgItemUnlock;
        cachedBackgroundType = ItemLevelBackgroundType::Passed;
    }
    imgBgStar->sprite = numLevel < currentlevel    ? list.bgStarUnlock
                        : numLevel == currentlevel ? list.bgStarChoose
                                                   : list.bgStarNormal;
    imgIconNew->SetActive(APILevelSupport::CheckShowIconNew(idRestaurant, numLevel));
    imgIconLock->SetActive(false);
}

// The first two and the last two cards stay empty, so that the first and last levels can reach the middle.
void ItemLevel::OnSetBgStarNormal(int index, const LevelCarousel& list) {
    // With 30 levels, positions 2 to 31 show content and the two on either side are blank. Only
    // the root is hidden, so the list keeps their space.
    objRoot->SetActive(index >= LevelCarousel::kEmptyCards && index <= totalLevel + 1);
    const int kind = numLevel == currentlevel  ? ItemLevelBackgroundType::Current
                     : numLevel < currentlevel ? ItemLevelBackgroundType::Passed
                                               : ItemLevelBackgroundType::Locked;
    if (kind == cachedBackgroundType) return;
    cachedBackgroundType = kind;
    imgIconLock->SetActive(kind == ItemLevelBackgroundType::Locked);
    imgBackground->sprite = kind == ItemLevelBackgroundType::Current  ? list.bgItemChoose
                            : kind == ItemLevelBackgroundType::Passed ? list.bgItemUnlock
                                                                      : list.bgItemNormal;
    imgBgStar->sprite = kind == ItemLevelBackgroundType::Current  ? list.bgStarChoose
                        : kind == ItemLevelBackgroundType::Passed ? list.bgStarUnlock
                                                                  : list.bgStarNormal;
}

void ItemLevel::SetTextLevel(float scale) {
    stringBuilder.clear();
    stringBuilder += std::to_string(numLevel);
    // The tier is capped because a fully won level holds one past the last: level 12 with all 3
    // stages won reads "12 - 3", and just "12" when small.
    if (scale > 0.92f) {
        stringBuilder += " - ";
        stringBuilder += std::to_string(std::min(tier, numStage));
    }
    // The carousel calls this while it poses its cards, so the text is touched only when it has
    // changed.
    if (txtLevel->GetText() != stringBuilder) txtLevel->SetText(stringBuilder);
}

void ItemLevel::OnClickButtonLevel() {
    // Set before the replay window can open, since its cards take their level from here.
    GameplayManager::CurrentLevel = numLevel;
    if (numLevel > currentlevel) return;
    APILevelSupport::PlayOrOfferHearts(Bind([this] {
        // A tier past the last stage means that all are won, so there is no next one to start and
        // the player picks a tier to replay.
        if (tier <= numStage) return MapHudView::Instance()->OnClickBtnLevel(idRestaurant, numLevel, tier);
        PopupManager::Open(UIConstants::UIPopupReplayLevel);
    }));
}

// Position 2 is tier 1, so with 3 tiers positions 2 to 4 show content. The plain backgrounds are a
// starting point that OnChangeBgItem replaces as the card is posed.
void ItemLevelReplay::InitDataReplay(int index, const LevelCarousel& list) {
    numLevel = GameplayManager::CurrentLevel;
    tier = index - 1;
    idRestaurant = GameplayManager::CurrentRestaurant;
    numTier = APIItemMapSupport::GetMaxStageRestaurant(idRestaurant);
    imgBgStar->sprite = list.bgStarNormal;
    imgBackground->sprite = list.bgItemNormal;
    LoadStarLevel();
    objRoot->SetActive(index >= LevelCarousel::kEmptyCards && index <= numTier + 1);
    txtLevel->SetText(Format("{} - {}", numLevel, tier));
    btnLevel->onClick.RemoveAll(this);
    btnLevel->onClick.Add(this, &ItemLevelReplay::OnClickButtonLevel);
}

// A card whose atlas is not at hand at once goes without its stars.
void ItemLevelReplay::LoadStarLevel() {
    const Atlas icons = StarRows();
    // The row is numbered by the tier itself, not one less as on a level card, so the card for
    // tier 2 asks for star_level_2.
    iconStar->sprite = icons ? icons.GetSprite(Format("star_level_{}", tier)) : Sprite();
    iconStar->SetActive(static_cast<bool>(iconStar->sprite));
}

void ItemLevelReplay::OnChangeBgItem(float scale, const LevelCarousel& list) {
    // Shrink gives 0.85 at a distance of 45, so a card counts as the middle one from there inward.
    const bool isInMiddle = scale >= 0.85f;
    imgBgStar->sprite = isInMiddle ? list.bgStarChoose : list.bgStarNormal;
    imgBackground->sprite = isInMiddle ? list.bgItemChoose : list.bgItemNormal;
}

void ItemLevelReplay::OnClickButtonLevel() {
    MapHudView::Instance()->OnClickBtnLevel(idRestaurant, numLevel, tier);
}
