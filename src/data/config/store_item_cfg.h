#pragma once

#include "engine/engine.h"

// What every row of the shop's item tables has.
struct StoreItemCfg {
    std::string name;
    int id = 0;
    int type = 0;
    std::string img;
    float posX = 0;
    float posY = 0;
    float iconPosX = 0;
    float iconPosY = 0;
    float iconWidth = 0;
    float iconHeight = 0;
    int sales = 0;
    std::string saleImg;
    int hide = 0;
    FIELDS(name, id, type, img, posX, posY, iconPosX, iconPosY, iconWidth, iconHeight, sales, saleImg, hide);
};

// The size of a shop tab's content.
struct StoresCfg {
    float contentWidth = 0;
    float contentHeight = 0;
    FIELDS(contentWidth, contentHeight);
};
