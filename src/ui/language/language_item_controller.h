/*
 * Keeps a row's own copy of its language data beside its widgets, so that the row handed to the
 * window carries the chosen language with it.
 */
#pragma once

#include "data/config/table_language.h"
#include "engine/engine.h"

class LanguageController;

// One row of the language window.
class LanguageItemController : public Component {
    COMPONENT(LanguageItemController, Component);

    void Init(const LanguageData& row, Ref<LanguageController> window);
    void Select();
    void UnSelect() { imgMark->SetActive(false); }

    LanguageData data;
    Ref<LanguageController> controller;
    Ref<Text> txtLanguage;
    Ref<Image> imgCountry;
    Ref<Button> btnChoose;
    Ref<Image> imgMark;
};
