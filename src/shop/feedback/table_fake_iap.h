#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

// The survey after a purchase, and the pace of the purchase feed.
struct TableFakeIAP : ObjectTable<TableFakeIAP> {
    static constexpr const char* TABLE_NAME = "table_fake_iap.json";

    int enableFakeMsg = 1;
    int enableFeedBackPopup = 1;
    int fakeMode = 0;
    int fakeMessageMin = 2;
    int fakeMessageMax = 6;
    int fakeMessageReplayMin = 2;
    int fakeMessageReplayMax = 4;
    std::vector<std::string> feedBackComboBox;  // The last reason opens the free-text field.
    std::vector<std::string> fakeUserNames;
    std::vector<std::string> fakeMessages;
    int fakeInitCount = 1000;
    FIELDS(enableFakeMsg, enableFeedBackPopup, fakeMode, fakeMessageMin, fakeMessageMax, fakeMessageReplayMin,
           fakeMessageReplayMax, feedBackComboBox, fakeUserNames, fakeMessages, fakeInitCount);
};
