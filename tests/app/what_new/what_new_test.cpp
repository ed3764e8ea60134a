/*
 * Checks when the preview, what's new and coming soon windows are due, and what showing them
 * changes. The first two are tested by setting up levels or an app version, asking whether the
 * window is due, showing it, and asking again. The link test watches the log to see whether an
 * address was opened.
 */
#include "app/what_new/preview_manager.h"
#include "app/what_new/support_what_new.h"
#include "app/what_new/table_what_new.h"
#include "app/what_new/ui_what_new.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "data/save/data_utils.h"
#include "engine/net/network.h"
#include "harness/game_test.h"
#include "platform/device.h"
#include "server/network/internet_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

class WhatNewTest : public GameTest {};

TEST_F(WhatNewTest, ThePreviewIsDueBetweenItsLevelAndTheDelisFourthOnceOnly) {
    // Read from the config so that the cases follow the table's level instead of a fixed number.
    const int unlock = GameConfigManager::Instance()->tableGlobal->levelUnlockPreview;
    struct Case {
        int cafe, deli;
        bool due;
    };
    // One level short is too early, and the exact level is enough. A deli at level 3 still allows
    // the preview; at 4 it ends it, although the first restaurant's level qualifies.
    for (const Case c :
         {Case{unlock - 1, 0, false}, Case{unlock, 0, true}, Case{unlock + 5, 3, true}, Case{unlock, 4, false}}) {
        DataManager::GetDataRes(1)->SetLevels(c.cafe);
        DataManager::GetDataRes(4)->SetLevels(c.deli);
        EXPECT_EQ(PreviewManager::IsShowUIPreview(), c.due) << c.cafe << " " << c.deli;
    }
    // The first restaurant is still at the unlock level from the last case, so with the deli back
    // at 0 the preview is due again. Only the stored key can then make the final check false.
    DataManager::GetDataRes(4)->SetLevels(0);
    PopupManager::Open(UIConstants::UIPreview);
    Settle();
    // The pages are confirmed in order, and the happiness text is up before the third button is
    // tapped.
    Tap("btnOk1");
    Tap("btnOk2");
    Settle();
    EXPECT_TRUE(Shows("txtHappinessContent"));
    Tap("btnOk3");
    Settle();
    EXPECT_TRUE(PreviewManager::IsHasKeyPreview());
    EXPECT_FALSE(PreviewManager::IsShowUIPreview());
}

TEST_F(WhatNewTest, WhatsNewIsDueAfterAnUpdateUntilItHasShown) {
    EXPECT_FALSE(SupportWhatNew::IsShowWhatNew()) << "a fresh install has nothing new";
    // A version above the installed one stands in for an update.
    platform::Device::Get().Info().appVersion = "99.0.0";
    EXPECT_TRUE(SupportWhatNew::IsShowWhatNew());
    PopupManager::Open(UIConstants::UIWhatNew);
    Settle();
    EXPECT_EQ(TextOf("txtButton"), "Great!");
    // Showing the window is enough to mark it as seen; no button has been tapped yet.
    EXPECT_FALSE(SupportWhatNew::IsShowWhatNew());
}

// The coming-soon link opens in the browser at once, and one that is not a web address is never opened.
TEST_F(WhatNewTest, TheComingSoonLinkOpensOnlyAWebAddress) {
    Settings::Set("server_url", "http://127.0.0.1:9");
    // Networking is switched on for this test and off again at its end, as the setting outlives
    // the window.
    engine::Network::SetEnabled(true);
    InternetManager::Instance();
    ModelWhatNew& soon = *GameConfigManager::Instance()->tableWhatNew->modelComingSoon;
    soon.is_link = 1;
    for (const char* link : {"file:///bin/sh", "https://example.org/soon"}) {
        SCOPED_TRACE(link);
        soon.link_android = link;
        PopupManager::Open(UIConstants::UIComingSoon);
        Settle();
        Tap("btnOK");
        Settle();
        // The log line must appear for the https address and be absent for the file one.
        EXPECT_EQ(WasLogged(std::string("Opening ") + link), std::string_view(link).starts_with("https://"));
        // The window closes after either link, refused or opened.
        EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIComingSoon));
        EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIMsgBox)) << "no window of its own";
    }
    engine::Network::SetEnabled(false);
}

}  // namespace
