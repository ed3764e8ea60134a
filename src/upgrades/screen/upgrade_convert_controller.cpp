/*
 * Fills the gem offer from the restaurant's coins and the row's price, and hands the decision to
 * the opener's action. Awake keeps one window registered, and Init binds the button for the offer
 * at hand.
 */
#include "upgrades/screen/upgrade_convert_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/save/data_restaurant.h"

COMPONENT_FIELDS(UpgradeConvertController, btnUpgrade, txtCurrent, txtCoin, txtGem, iconCoin, imgCoin);

void UpgradeConvertController::Awake() {
    Base::Awake();
    if (instance && instance.Get() != this) {
        // A second window removes itself and leaves the first registered.
        Destroy(node());
        return;
    }
    instance = this;
    callBack = [button = btnUpgrade] {
        if (button) button->Fire();
    };
}

void UpgradeConvertController::Init(DataRestaurant& restaurant, const UpgradeData& row, int gems, Action confirm) {
    const int coins = restaurant.Coins();
    // A price of 500 with 320 held shows 180.
    txtCurrent->SetText(Strings::ToString(row.costCoin - coins));
    txtCoin->SetText(Strings::ToString(coins));
    txtGem->SetText(Strings::ToString(gems));
    ResourceManager::LoadCommonAtlas([&](Atlas atlas) {
        const Sprite coin = atlas.GetSprite(Format("coin{}", restaurant.Id));
        imgCoin->sprite = coin;
        iconCoin->sprite = coin;
    });
    // Only this button runs the action; every other way out closes without it.
    btnUpgrade->onClick.RemoveAll(this);
    // The old listener is removed first, so a second Init cannot run two actions on one press.
    btnUpgrade->onClick.Add(this, Bind([this, confirm] {
                                if (confirm) confirm();
                                OnClickBtnClose();
                            }));
}
