#include "progression/carousel/item_level.h"

#include "app/map/world_map_ui_controller.h"
#include "content/bundles/asset_bundle_loader.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/carousel/level_carousel.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(LevelCard, btnLevel, objRoot, txtLevel, imgBackground, imgBgStar, iconStar);
COMPONENT_FIELDS(ItemLevel, imgIconNew, imgIconLock);
COMPONENT_FIELDS(ItemLevelReplay);

void LevelCard::Awake() {
    WireButton(btnLevel, this, &LevelCard::OnClickButtonLevel);
}

void LevelCard::ShowStars(int count) {
    AssetBundleLoader::Instance()->LoadAtlasBundle("uiIconMap", "BundleUI", [icon = iconStar, count](Atlas icons) {
        if (!icon) return;
        icon->sprite = icons ? icons.GetSprite(Format("star_level_{}", count)) : Sprite();
        icon->SetActive(static_cast<bool>(icon->sprite));
    });
}

void ItemLevel::InitData(int index, const LevelCarousel& list) {
    idRestaurant = GameplayManager::CurrentRestaurant;
    numLevel = index - 1;
    currentlevel = DataManager::GetRestaurantLevels(idRestaurant) + 1;
    numStage = APIItemMapSupport::GetMaxStageRestaurant(idRestaurant);
    namesTier.reset();
    objRoot->SetActive(list.IsFilled(index));
    if (!list.IsFilled(index)) return;

    tier = DataManager::GetLevelStage(idRestaurant, numLevel) + 1;
    const bool isWon = numLevel < currentlevel;
    const bool isLocked = numLevel > currentlevel;
    ShowStars(tier - 1);
    imgBackground->sprite = isWon ? list.bgItemUnlock : isLocked ? list.bgItemNormal : list.bgItemChoose;
    imgBgStar->sprite = isWon ? list.bgStarUnlock : isLocked ? list.bgStarNormal : list.bgStarChoose;
    imgIconNew->SetActive(APILevelSupport::CheckShowIconNew(idRestaurant, numLevel));
    imgIconLock->SetActive(isLocked);
}

void ItemLevel::SetTextLevel(float scale) {
    const bool isLarge = scale > 0.92f;
    if (std::exchange(namesTier, isLarge) == isLarge) return;
    txtLevel->SetText(isLarge ? Format("{} - {}", numLevel, std::min(tier, numStage)) : std::to_string(numLevel));
}

void ItemLevel::OnClickButtonLevel() {
    GameplayManager::CurrentLevel = numLevel;
    if (numLevel > currentlevel) return;
    APILevelSupport::PlayOrOfferHearts(Bind([this] {
        if (tier <= numStage) return WorldMapUIController::Instance()->OnClickBtnLevel(idRestaurant, numLevel, tier);
        PopupManager::Open(UIConstants::UIPopupReplayLevel);
    }));
}

void ItemLevelReplay::InitDataReplay(int index, const LevelCarousel& list) {
    idRestaurant = GameplayManager::CurrentRestaurant;
    numLevel = GameplayManager::CurrentLevel;
    tier = index - 1;
    objRoot->SetActive(list.IsFilled(index));
    txtLevel->SetText(Format("{} - {}", numLevel, tier));
    ShowStars(tier);
    OnChangeBgItem(0, list);
}

void ItemLevelReplay::OnChangeBgItem(float scale, const LevelCarousel& list) {
    const bool isInMiddle = scale >= 0.85f;
    imgBgStar->sprite = isInMiddle ? list.bgStarChoose : list.bgStarNormal;
    imgBackground->sprite = isInMiddle ? list.bgItemChoose : list.bgItemNormal;
}

void ItemLevelReplay::OnClickButtonLevel() {
    WorldMapUIController::Instance()->OnClickBtnLevel(idRestaurant, numLevel, tier);
}
