#pragma once

#include "engine/engine.h"

// One glyph's place in the picture and on the line.
struct SpriteFontVector {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    FIELDS(x, y, width, height, xOffset, yOffset, xAdvance);
};

// The change of advance between two characters.
struct KerningFontVector {
    int first = 0, second = 0, amount = 0;
    FIELDS(first, second, amount);
};

// Describes a bitmap font that is cut from one picture.
struct SpriteFontComponent {
    std::string name;
    Sprite sprite;
    std::string font;
    int fontBase = 0;
    int fontSize = 1;
    int lineSpacing = 1;
    // In the order of the glyphs in the picture, where T stands before S.
    std::string characters =
        R"( !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRTSUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~)";
    std::vector<SpriteFontVector> vector;
    std::vector<KerningFontVector> kernings;
    FIELDS(name, sprite, font, fontBase, fontSize, lineSpacing, characters, vector, kernings);
};
