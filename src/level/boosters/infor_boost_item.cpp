/*
 * Puts a booster's name and description into its two text fields.
 */
#include "level/boosters/infor_boost_item.h"

COMPONENT_FIELDS(InforBoostItem, imgIcon, txtTitle, txtDes);

void InforBoostItem::Init(const std::string& name, const std::string& des) {
    txtTitle->SetText(name);
    txtDes->SetText(des);
}
