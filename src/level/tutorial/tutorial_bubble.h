#pragma once

#include "engine/engine.h"
#include "foundation/values/value_records.h"
#include "level/tutorial/mc_emotion.h"
#include "ui/guide/ui_focus_helper.h"

namespace Gameplay {

// What a highlighted spot is placed on.
ENUM(TutorialFocusPositionType, Item, FoodBubble, ComboBar, GameplayIcon, LollipopBoost, HappyHourBoost, AdsButton,
     GroceriesBoost, ItemPart, CountdownPart, MenuButton, TopBarIcon, PauseButton, WarningPopupButton,
     FoodBubbleWithCusPosIndex, Tip, BurntCondition, NoTrashCondition, NoCusLeaveCondition, GoalTopBar, BurntFood);

// One highlighted spot.
struct TutorialFocusModel {
    TutorialFocusPositionType positionType{};
    std::string itemName;
    int partIndex = 0;              // Of the item, or the seat of an order bubble.
    Vostrel::Vector2Custom offset;  // In the world.
    Vostrel::Vector2Custom size;    // From the centre to the edge.
    UIFocusType type{};
    bool isShowImage = false;
    UIFocusHandAnim handIndex{};
    UIFocusHandDirection handDirection{};
    bool disableCallback = false;  // A tap goes on with the tutorial, but does not reach what is under the spot.
    FIELDS(positionType, itemName, partIndex, offset, size, type, isShowImage, handIndex, handDirection,
           disableCallback);
};

// A speech bubble with its highlighted spots.
struct TutorialBubble {
    std::string id;
    std::string localTextCode;
    bool notShowBubble = false;
    bool notShowBlackBacground = false;
    bool showMCOnRightSide = false;
    MC_EMOTION mcEmotion{};
    bool showBtnOk = false;
    std::string btnOkText;
    bool enableTapToBubble = false;  // A tap on the bubble counts as one on the spot.
    std::vector<TutorialFocusModel> focuses;
    Vostrel::Vector3Custom bubbleLocalPosition;
    FIELDS(id, localTextCode, notShowBubble, notShowBlackBacground, showMCOnRightSide, mcEmotion, showBtnOk, btnOkText,
           enableTapToBubble, focuses, bubbleLocalPosition);

    std::string Term() const {
        return Strings::Contains(localTextCode, "/") ? localTextCode : "Tutorial/" + localTextCode;
    }
};

}  // namespace Gameplay
