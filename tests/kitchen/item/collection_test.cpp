/*
 * Checks, in a running kitchen, that a plate shows exactly the pieces of its state and that its
 * sprite follows the upgrade level in the save. The helpers read the part's node tree directly, so
 * the checks see what is switched on and not what the part reports.
 */
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/data_files.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/kitchen_test.h"

namespace {

using namespace Gameplay;

// The pieces that show, in drawing order, and the sprite of the plate itself.
std::string Pieces(const HierachyItemPart& part) {
    std::vector<std::string> shown;
    for (const Ref<Node>& piece : part.go_s->Children()) {
        // The touch area is a child like the pieces and would otherwise appear in the list.
        if (piece->IsActiveSelf() && !ZanforUtilities::IsTouchAreaGo(*piece)) shown.push_back(piece->Name());
    }
    return Strings::Join(shown, " ");
}

std::string PlateSprite(const HierachyItemPart& part) {
    return part.go_s->Find("plate")->GetComponent<Image>()->sprite.Name();
}

TEST_F(KitchenTest, APlateShowsThePiecesOfItsStateAndFollowsItsUpgrade) {
    Enter();
    HierachyItemPart& plate = Part("Plate");
    EXPECT_TRUE(ZanforUtilities::IsTouchAreaGo(*plate.go_s->Child(plate.go_s->ChildCount() - 1)));
    EXPECT_EQ(Pieces(plate), "plate");

    // SetState returns whether anything changed, so repeating a state gives false; an unknown name
    // raises an error instead.
    EXPECT_TRUE(plate.SetState("PinkBerryDoughnut", false, false));
    EXPECT_EQ(Pieces(plate), "plate doughnut pink_glaze berries");
    EXPECT_FALSE(plate.SetState("PinkBerryDoughnut", false, false)) << "the same state changes nothing";
    EXPECT_TRUE(Strings::Contains(ErrorOf([&] { plate.SetState("Croissant", false, false); }), "IC - Not found state"));
    EXPECT_TRUE(Strings::Contains(ErrorOf([&] { plate.SpineInfo(); }), " is not spine but you config like a spine! "))
        << "an image part has no skeleton for the developer's description";

    EXPECT_EQ(PlateSprite(plate), "Plate#1");
    EXPECT_EQ(States("Plate"), "Croissant empty - -");

    constexpr int kPlate = 2;
    // The new level goes into the save first, and OnAfterUpgradeAll then makes the existing part
    // take it up, from Plate#1 to Plate#3.
    DataManager::GetDataRes(1)->dataUpgrade->SetData({.id = kPlate, .lvl = 3, .eff = 1, .effgp = 1, .claimdv = 1});
    Kitchen().OnAfterUpgradeAll();
    EXPECT_EQ(PlateSprite(plate), "Plate#3");
}

}  // namespace
