/*
 * Hands a restaurant button's id and the text of its first child to the developer seam; without
 * that child or its label the name is empty.
 */
#include "progression/navigation/restaurant_choose_dow.h"

#include "foundation/diagnostics/developer_seam.h"

COMPONENT_FIELDS(RestaurantChooseDow, idRes, txtNameRes);

void RestaurantChooseDow::ClickChooseRes() {
    const Ref<Node> first = node().ChildCount() > 0 ? node().Child(0) : nullptr;
    const Ref<Text> label = first ? first->GetComponent<Text>() : nullptr;
    DeveloperSeam::ChooseRestaurant(idRes, label ? label->GetText() : std::string());
}
