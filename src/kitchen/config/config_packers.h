#pragma once

#include "kitchen/config/configs.h"
#include "kitchen/config/gameplay_config.h"

// What designers edit the configuration files with, in their packing scenes.
namespace Gameplay {

class ConfigsPacker : public Component {
    COMPONENT(ConfigsPacker, Component);

    // Takes the old seat layout's offsets over from the shipped file, since nobody edits those any more.
    void ExportJson();

    Color colorPicker = Color::Black();
    Configs configs;
};

class GameplayConfigPacker : public Component {
    COMPONENT(GameplayConfigPacker, Component);

    // Makes an order type of each line of the sheet on the clipboard.
    void AutoFillIDlist();

    GameplayConfig config;
};

}  // namespace Gameplay
