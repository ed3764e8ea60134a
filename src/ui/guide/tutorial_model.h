#pragma once

#include "engine/engine.h"
#include "ui/guide/ui_focus_hand_direction.h"

ENUM(LocationTutorial, Map = 1, SelectLevel = 2, None = 3);

// One screen of a guided tutorial. The "ipad" values replace their neighbours on a tablet-shaped screen.
struct StepTutorialModel {
    // The mascot's bubble.
    int is_bubble = 1;
    std::string key_multi;
    std::vector<std::string> content_params;
    std::string content;
    float pos_bubbleX = 0;
    float pos_bubbleY = 0;
    int enable_ipad_pos_bubble = 0;
    float pos_bubbleX_ipad = 0;
    float pos_bubbleY_ipad = 0;
    float bubble_scaleX = 1;
    float bubble_scaleY = 1;
    int is_fx_bubble = 1;
    int is_show_tap = 0;
    int show_key = 0;
    int mc_direction = 0;
    int mc_emotion = 0;
    std::string anim;
    int allow_btn_ok = 0;
    std::string btn_ok_text;
    std::string event_btn_oke;
    std::string event_btn_not;

    // The holes in the overlay: around a named marker, or else at a fixed place. Sizes are halves.
    std::string obj_focus;
    float focus_pos_x1 = 0;
    float focus_pos_y1 = 0;
    float w_focus = 0;
    float h_focus = 0;
    int enable_ipad_focus_size = 0;
    float w_focus_ipad = 0;
    float h_focus_ipad = 0;
    int is_circle = 0;
    int is_hand = 0;
    UIFocusHandDirection hand_direction = UIFocusHandDirection::BOTTOM_RIGHT;
    int enable_focus2 = 0;
    std::string obj_focus2;
    float focus_pos_x2 = 0;
    float focus_pos_y2 = 0;
    float w_focus2 = 0;
    float h_focus2 = 0;

    // The overlay. An alpha of -1 keeps its own.
    int enable_overlay = 1;
    float blur_alpha = -1;
    float delay_focus = 0;
    float delay_enable_overlay = 0;

    // What a tap does. "bg" is the bubble, and "background" the overlay.
    std::string event_call;
    std::string event_bg;
    std::string eventBackGround;
    int allow_tap_bg = 1;
    int allow_tap_background = 1;
    int auto_next_step = 0;
    float auto_next_step_delay = 0;

    FIELDS(is_bubble, key_multi, content_params, content, pos_bubbleX, pos_bubbleY, enable_ipad_pos_bubble,
           pos_bubbleX_ipad, pos_bubbleY_ipad, bubble_scaleX, bubble_scaleY, is_fx_bubble, is_show_tap, show_key,
           mc_direction, mc_emotion, anim, allow_btn_ok, btn_ok_text, event_btn_oke, event_btn_not, obj_focus,
           focus_pos_x1, focus_pos_y1, w_focus, h_focus, enable_ipad_focus_size, w_focus_ipad, h_focus_ipad, is_circle,
           is_hand, hand_direction, enable_focus2, obj_focus2, focus_pos_x2, focus_pos_y2, w_focus2, h_focus2,
           enable_overlay, blur_alpha, delay_focus, delay_enable_overlay, event_call, event_bg, eventBackGround,
           allow_tap_bg, allow_tap_background, auto_next_step, auto_next_step_delay);
};

// A guided tutorial, and how far it has run.
struct TutorialModel {
    std::string key_tut;  // Also the key of its finished flag.
    int res_id = -1;
    int level_show = -1;  // The highest level won when it shows.
    int tier = -1;        // -1 for any.
    LocationTutorial location = LocationTutorial::None;
    int current_step = 0;
    std::vector<std::shared_ptr<StepTutorialModel>> list_step;
    int enable_tracking = 1;
    int save_key = 1;                       // Not 1: it can run again.
    std::vector<std::string> ignored_keys;  // It is skipped once any of these is finished.
    FIELDS(key_tut, res_id, level_show, tier, location, current_step, list_step, enable_tracking, save_key,
           ignored_keys);

    // The copy has a cursor of its own, and shares the steps.
    std::shared_ptr<TutorialModel> CloneObject() const { return std::make_shared<TutorialModel>(*this); }
};
