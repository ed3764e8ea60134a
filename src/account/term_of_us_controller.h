#pragma once

#include "engine/engine.h"

// The terms of use: a system dialog that asks the player to accept them, and can open the privacy policy. Acceptance is
// remembered on the device.
class TermOfUsController {
public:
    static constexpr const char* Key_Term = "KeyTerm";
    // The privacy policy's address, from the settings.
    static std::string Url_Term();

    // False once the terms were accepted on this device; otherwise shows the dialog and answers true.
    static bool CheckShowTermOfUs();
    static void OnShowTermOfUsAndroid();
    static void OnShowTermOfUs();
    static void OnClickAccept();
    static void OnClickReadTerm();
};
