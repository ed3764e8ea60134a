#pragma once

#include "engine/engine.h"

// Each value's name is the name of its clip. `None` means that the caller names the clip itself.
// Data files store the numbers, so new values go at the end.
ENUM(TypeAudio, Music_Map, Music_Bg_GamePlay, Sound_Click_Button, Sound_Cooking, Sound_Cook_Done, Sound_Tap_Food,
     Happy_Male1, Happy_Male2, Happy_Male3, Happy_Male4, Happy_Male5, Happy_Female1, Happy_Female2, Happy_Female3,
     Happy_Female4, Happy_Female5, Angry_Male1, Angry_Male2, Angry_Male3, Angry_Male4, Angry_Male5, Angry_Female1,
     Angry_Female2, Angry_Female3, Angry_Female4, Angry_Female5, Game_Win, Game_Lose, Open_Box, Tik_Tok, Bubble_Order,
     Sound_Drink, Sound_Congrat, None, Sound_Tap_Boost, Combo3, Combo4, Combo5, Sound_Burned, Coin_Table, Coin_Topbar,
     Sound_Trash, Sound_Error, Achievement_Alert, Upgrade_BGM, Open_Popup, Close_Popup, Sound_Loading,
     CusLoosingPatience, CompletedWholeOrder, NewCusOrder, Sound_Ballon, Sound_Congrat2, Music_Minigame, SpinWheel,
     TimeClock, Sound_Upgrade_Success, Sound_Upgrade_Item_Click, Sound_Upgrade_Unbox, Sound_Open_GiftBox,
     Sound_Fly_Item, Goal_In, Goal_Out, Goal_Appear, Sound_Click_Play, Tutorial_Appear, Sound_Back_To_Map, Tap_To_Serve,
     TimeClock2, Collect_Coin, Coin_Win_FX, Win_Star_Key_FX);

// A customer's own clips are named "<customer>_<one of these>".
ENUM(CustomerSound, happy, greeting, angry, anxious);
