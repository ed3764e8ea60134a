#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"
#include "shop/store/table_iap.h"

ENUM(BUNDLE_TYPE, NORMAL = 0, OFFER_WALL = 1);

// A bundle of goods. It sells the first of its packs.
struct BundleItemCfg {
    int id = 0;
    std::string name;
    BUNDLE_TYPE type = BUNDLE_TYPE::NORMAL;
    std::string imgIcon;
    int packageType = 0;  // The badge: 1 most popular, 2 best value.
    int discount = 0;
    std::vector<IAPItemCfg> dataCfg;
    std::vector<IAPItemCfg> promoteDataCfg;
    FIELDS(id, name, type, imgIcon, packageType, discount, dataCfg, promoteDataCfg);
};

// The rows of the shop's bundle tab.
struct TableBundle : ObjectTable<TableBundle> {
    static constexpr const char* TABLE_NAME = "table_bundle.json";

    std::vector<BundleItemCfg> datas;
    FIELDS(datas);
};
