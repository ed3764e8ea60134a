#pragma once

#include "engine/engine.h"

// Where a decoration stands on a restaurant's map page. Pages place their decorations in their templates, so nothing
// fills these yet.
struct WorldMapDecorationData {
    int Id = 0;
    float X = 0;
    float Y = 0;
    FIELDS(Id, X, Y);
};

// A restaurant's map page: its background and decorations.
struct WorldMapData {
    int MapId = 0;
    std::string MapBG;
    std::vector<WorldMapDecorationData> worldMapDecorationDatas;
    FIELDS(MapId, MapBG, worldMapDecorationDatas);
};
