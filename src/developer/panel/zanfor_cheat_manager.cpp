/*
 * Gives the developer panel its behaviour: buttons are bound once in Start, and each press then
 * changes the saved data, ends the level or puts text on the clipboard. Input comes from text
 * fields that are read at the moment of the press, and a field that does not parse makes its
 * operation stop early. The restaurant and level that the operations act on are the statics of
 * GameplayManager, so the panel keeps no copy of them. The static functions can be called without
 * a panel, and look up the instance themselves where they need one. Level-data errors are handed
 * on to LevelDataError.
 */
#include "developer/panel/zanfor_cheat_manager.h"

#include "app/boot/game_manager.h"
#include "app/loading/scene_loading_handle.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/records/data_world_tour_progress.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "developer/cheats/cheat_manager.h"
#include "developer/debug/debug_go.h"
#include "developer/overlays/log_man.h"
#include "developer/panel/cheat_restaurant_manager.h"
#include "engine/io/settings.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/utilities/console.h"
#include "foundation/utilities/device.h"
#include "foundation/utilities/nodes.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/level_data/level_data_error.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "platform/device.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_constants.h"
#include "server/sync/data_sync_utils.h"
#include "shop/store/store_gift_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/native_popup_data.h"

namespace Gameplay {

// Each reference is optional, so a scene may carry only part of the panel. The methods below
// therefore test a reference before they use it, and a new method has to do the same.
COMPONENT_FIELDS(ZanforCheatManager, Optional(cheatCanvas), Optional(cheatCanvas2), Optional(cheatRes),
                 Optional(cheatButton), Optional(cheatButton2), Optional(applyButton), Optional(debugText),
                 Optional(inputField), Optional(boostFather), Optional(fieldCoin), Optional(fieldGem),
                 Optional(fieldKey), Optional(fieldRestId), Optional(fieldWorldTourCup), Optional(errMsgCanvas),
                 Optional(errMsgCanvasText));

namespace {

// The record that accompanies currency changes made here. Type and location carry the same tag,
// and the static is built once, at the first call.
const Json& CheatAnalytics() {
    static const Json record = {{"change_type", ZanforCheatManager::kChangeType},
                                {"change_location", ZanforCheatManager::kChangeType}};
    return record;
}

// Yields nothing both for a field that is not wired and for text that does not parse, so callers
// can tell "no number" from a typed 0.
std::optional<int> ReadInt(const Ref<InputField>& field) {
    return field ? Strings::TryParseInt(Strings::Trim(field->GetText())) : std::nullopt;
}

std::string DevelopmentServer() {
    return Settings::Get("developer_server_url");
}

// Appends a node before its children, depth first, so the text reads from the root downwards. The
// text is only added to, which lets the caller supply a heading or an empty string.
void DescribeTree(const Ref<Node>& node, std::string& text) {
    text += Vostrel::Utilities::LogGameobject(node) + "\n\n";
    for (const Ref<Node>& child : node->Children()) DescribeTree(child, text);
}

}  // namespace

// Day and month are worked out at the first call and kept while the process runs, so later calls
// return the same text even after midnight.
std::string ZanforCheatManager::today() {
    static const std::string day = [] {
        const DateTime now = DateTime::Now();
        return Format("{0}/{1}", now.Day(), now.Month());
    }();
    return day;
}

void ZanforCheatManager::ShowErrMsgCanvas(const std::string& log) {
    LevelDataError::Raise(log);
}

void ZanforCheatManager::ClearErrMsgCanvas() {
    LevelDataError::Clear();
}

// Without a customers manager, as on the map, the clipboard keeps what it had.
void ZanforCheatManager::CopyOrdersLog() {
    if (CustomersManager::IsInstanced()) Vostrel::Utilities::SetClipboard(CustomersManager::Instance()->OrdersLog);
}

bool ZanforCheatManager::IsShowing() {
    const Ref<ZanforCheatManager> panel = Instance();
    return panel && panel->node().IsActiveInTree();
}

// An existing panel is merely switched on or off. With no panel, a request to show goes to
// GameManager if that exists, and a request to hide does nothing.
void ZanforCheatManager::SetIsShowing(bool show) {
    if (const Ref<ZanforCheatManager> panel = Instance()) return panel->node().SetActive(show);
    if (show && GameManager::IsInstanced()) GameManager::Instance()->UpdateCheatCanvas(true);
}

// Empty when there is no panel, when DebugGo is instanced or when the field is not wired; an empty
// string instead means that the field is there and blank. SetInputFieldText is silently ignored
// under the same conditions.
std::optional<std::string> ZanforCheatManager::InputFieldText() {
    const Ref<ZanforCheatManager> panel = Instance();
    if (!panel || DebugGo::IsInstanced() || !panel->inputField) return std::nullopt;
    return panel->inputField->GetText();
}

void ZanforCheatManager::SetInputFieldText(const std::string& text) {
    const Ref<ZanforCheatManager> panel = Instance();
    if (panel && !DebugGo::IsInstanced() && panel->inputField) panel->inputField->SetText(text);
}

// The array's order must match the order of the rows under boostFather, since Setups_Boost pairs
// them by position. Index 0 gives LOLLIPOP and 5 gives TEFLON; -1 or 6 gives BOOST_TYPE_COUNT,
// which callers take as "no boost".
BOOST_TYPE ZanforCheatManager::BoostFromIndex(int index) {
    constexpr std::array kBoosts = {BOOST_TYPE::LOLLIPOP,  BOOST_TYPE::GROCERIES,   BOOST_TYPE::HAPPY_HOUR,
                                    BOOST_TYPE::FLASH_FRY, BOOST_TYPE::MONEY_MAKER, BOOST_TYPE::TEFLON};
    return index >= 0 && index < static_cast<int>(kBoosts.size()) ? kBoosts[index] : BOOST_TYPE::BOOST_TYPE_COUNT;
}

void ZanforCheatManager::Start() {
    Base::Start();
    WireButtons();
}

void ZanforCheatManager::WireButtons() {
    if (cheatButton) {
        cheatButton->onClick.Add(this, [this] {
            if (!cheatCanvas) return;
            // The amounts are refreshed only on the way to opening, while the canvas is still
            // inactive; after InverseActive this test would mean the opposite.
            if (!cheatCanvas->IsActiveSelf()) Setups_Boost();
            InverseActive();
            // Read after the toggle, so the apply button follows the canvas's new state.
            if (applyButton) applyButton->SetActive(cheatCanvas->IsActiveSelf());
        });
    }
    if (applyButton) applyButton->onClick.Add(this, &ZanforCheatManager::ApplyCoinGem);
    if (cheatButton2) {
        cheatButton2->onClick.Add(this, [this] {
            if (cheatCanvas2) cheatCanvas2->SetActive(!cheatCanvas2->IsActiveSelf());
        });
    }
    // The rest of the panel's buttons carry the name of their operation.
    const std::vector<std::pair<const char*, void (ZanforCheatManager::*)()>> operations = {
        {"btnApplyKey", &ZanforCheatManager::ApplyKey},
        {"btnAddKey", &ZanforCheatManager::AddKey},
        {"btnInstanceLock", &ZanforCheatManager::InstanceLock},
        {"btnClearDataCommon", &ZanforCheatManager::ClearDataCommon},
        {"btnAddWorldTourCup", &ZanforCheatManager::AddWorldTourCup},
        {"btnCopyLogs", &ZanforCheatManager::CopyLogs},
        {"btnCopyAllDatas", &ZanforCheatManager::CopyAllDatas},
        {"btnLogGO", &ZanforCheatManager::LogGO},
        {"btnLogGoWithInfo", &ZanforCheatManager::LogGoWithInfo},
        {"btnCopyDebug", &ZanforCheatManager::CopyDebugStringBuilder},
        {"btnRestorePref", &ZanforCheatManager::RestorePref},
        {"btnSpineInfo", &ZanforCheatManager::SpineInfo},
        {"btnChangeServer", &ZanforCheatManager::ChangeServerUrl},
        {"btnCopyErr", &ZanforCheatManager::CopyErrMsgCanvas},
        {"btnExitErr", &ZanforCheatManager::ExitErrMsgCanvas},
    };
    // A name with no node is skipped, so a panel may leave buttons out. A node that bears one of
    // these names must carry a Button, because the component is used directly.
    for (const auto& [name, operation] : operations) {
        const Ref<Node> found = node().FindDeep(name);
        if (!found) continue;
        // The member pointer is captured by value, since the table is a local that is gone by the
        // time a button is pressed.
        found->GetComponent<Button>()->onClick.Add(this, [this, operation] { (this->*operation)(); });
    }
    // For operations that do not fit the table's pointer type: those that take an argument and the
    // static CopyOrdersLog.
    const auto wire = [this](const char* name, Action action) {
        if (const Ref<Node> found = node().FindDeep(name)) found->GetComponent<Button>()->onClick.Add(this, action);
    };
    wire("btnCompleteAll", [this] { GameplayCompleted(); });
    wire("btnWin", [this] { GameplayCompleted(true); });
    wire("btnLose", [this] { GameplayCompleted(false); });
    wire("btnCopyOrders", [] { CopyOrdersLog(); });
}

// Runs at each enabling, so amounts typed earlier do not linger; with both fields at 0, pressing
// apply adds nothing.
void ZanforCheatManager::OnEnable() {
    Base::OnEnable();
    if (fieldCoin) fieldCoin->SetText("0");
    if (fieldGem) fieldGem->SetText("0");
    if (debugText) debugText->SetText("");
}

void ZanforCheatManager::FixedUpdate() {
    if (!debugText) return;
    // The inner text fills {0} with restaurant and level together: restaurant 2, level 5, class 1
    // begins "R2, L5, C1 - ", followed by the day and, on the next line, the running clock.
    debugText->SetText(Format("R{0}, C{1} - {2}\n{3}",
                              Format("{}, L{}", GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel),
                              GameplayManager::CurrentClass, today(), DateTime::Now().ToString("HH:mm:ss") + "\n"));
}

// Amounts are added to the balance, not set: 50 coins typed over 200 give 250. Gems go first, so
// an unreadable gem field stops everything, while an unreadable coin field still leaves the gems
// added. Coins go to the current restaurant.
void ZanforCheatManager::ApplyCoinGem() {
    const std::optional<int> gems = ReadInt(fieldGem);
    if (!gems) return;
    DataManager::GetDataCurrency()->AddGem(*gems, CheatAnalytics(), true);
    const std::optional<int> coins = ReadInt(fieldCoin);
    if (!coins) return;
    const int restaurant = GameplayManager::CurrentRestaurant;
    DataManager::SetRestaurantCoins(restaurant, DataManager::GetRestaurantCoins(restaurant) + *coins, CheatAnalytics(),
                                    true);
}

void ZanforCheatManager::Setups_Boost() {
    if (!boostFather) return;
    int index = 0;
    for (const Ref<Node>& row : boostFather->Children()) {
        // The index advances before any row is skipped, so a row without an input field still uses
        // up its place and the later rows keep their boosts.
        const BOOST_TYPE boost = BoostFromIndex(index++);
        if (boost == BOOST_TYPE::BOOST_TYPE_COUNT || row->ChildCount() == 0) continue;
        if (const Ref<InputField> field = row->Child(0)->GetComponent<InputField>()) {
            field->SetText(std::to_string(APIManager::Instance()->GetBoost(boost)));
        }
    }
}

void ZanforCheatManager::InverseActive() {
    if (cheatCanvas) cheatCanvas->SetActive(!cheatCanvas->IsActiveSelf());
}

// A typed id found in ListIdMap gets 100 keys and has its unlock gift key set. Any other number
// gives the 100 keys to the current restaurant instead, and text that is not a number does
// nothing.
void ZanforCheatManager::ApplyKey() {
    const std::optional<int> restaurant = ReadInt(fieldRestId);
    if (!restaurant) return;
    if (Contains(APIItemMapSupport::ListIdMap, *restaurant)) {
        DataManager::AddRestaurantKeys(*restaurant, 100);
        APIItemMapSupport::SetKeyClaimGiftUnlockRest(*restaurant);
    } else {
        DataManager::AddRestaurantKeys(GameplayManager::CurrentRestaurant, 100);
    }
}

void ZanforCheatManager::AddKey() {
    DataManager::AddRestaurantKeys(GameplayManager::CurrentRestaurant, 1000);
}

void ZanforCheatManager::InstanceLock() {
    DataManager::AddRestaurantKeys(GameplayManager::CurrentRestaurant, 500);
}

// Empties the int, float and string values of the common record alone; currency, keys and tour
// progress are reached through other calls and are not touched here.
void ZanforCheatManager::ClearDataCommon() {
    auto& common = *DataManager::GetDataModel().common;
    common.ClearIntValues();
    common.ClearFloatValues();
    common.ClearStringValues();
}

void ZanforCheatManager::AddWorldTourCup() {
    const std::optional<int> stars = ReadInt(fieldWorldTourCup);
    if (!stars) return;
    DataWorldTourProgress& tour = *DataManager::GetDataModel().dataWorldTourProgress;
    // Adds to the total rather than replacing it: 5 typed over 20 stores 25.
    tour.SetTotalStars(tour.TotalStars() + *stars);
}

// Reports a win for each restaurant id from 1 to 8 without playing, so the store gift's win
// counter goes up by eight per press. OnGameWin takes lastKey as a variable, and its result is
// dropped.
void ZanforCheatManager::GameplayCompleted() {
    for (int restaurant = 1; restaurant <= 8; ++restaurant) {
        bool lastKey = false;
        GameUtils::OnGameWin(restaurant, 1, 1, 0, 0, lastKey);
        StoreGiftManager::Instance()->IncreaseLevelWin();
    }
}

void ZanforCheatManager::GameplayCompleted(bool win) {
    if (cheatCanvas && applyButton && cheatCanvas->IsActiveSelf()) applyButton->SetActive(true);
    InverseActive();
    // Only a running level can be ended; elsewhere the press does no more than toggle the canvas.
    if (GameplayManager::IsInstanced()) GameplayManager::Instance()->OnBreak(true, win, false);
}

std::string ZanforCheatManager::DiagnosticReport() {
    std::string report = Format("Res: {}, Level: {}, Class: {}", GameplayManager::CurrentRestaurant,
                                GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
    report += Format("\nCopy log at: {}\n", DateTime::Now().ToString());
    report += Format("Allocated: {:.1f}, reserved: {:.1f}\n", Vostrel::Utilities::TotalAllocatedMemory(),
                     Vostrel::Utilities::TotalReservedMemory());
    report += Format("Total time: {}\n\n", static_cast<long long>(Clock::RealTime()));
    const Ref<Vostrel::LogMan> collector = Vostrel::LogMan::Instance();
    // The collector, its text pointer and the text's content can each be lacking; the tests run in
    // that order so that nothing null is dereferenced.
    const bool hasText = collector && collector->Text() && !collector->Text()->empty();
    report += hasText ? *collector->Text() : "[No Logs]";
    return report;
}

void ZanforCheatManager::CopyLogs() {
    Vostrel::Utilities::SetClipboard(DiagnosticReport());
}

void ZanforCheatManager::CopyAllDatas() {
    Vostrel::Utilities::SetClipboard(DataSyncUtils::ToJson());
}

// Outside a level the described tree is empty, yet the text is still copied or mailed.
void ZanforCheatManager::LogGO() {
    std::string text;
    if (GameplayManager::IsInstanced()) DescribeTree(GameplayManager::Instance()->node(), text);
    if (CheatManager::kInEditor) {
        Vostrel::Utilities::SetClipboard(text);
        return Vostrel::Utilities::WarningDone("Copy to Clipboard (Editor)");
    }
    // Subject and body are escaped because a raw "&" or line break in the tree's text would end
    // the body early or spoil the address.
    platform::Device::Get().OpenUrl("mailto:" + Settings::Get("developer_report_mail") + "?subject=" +
                                    Strings::UrlEscape("Velmora Bug Report") + "&body=" + Strings::UrlEscape(text));
}

void ZanforCheatManager::LogGoWithInfo() {
    const Ref<Node> focus = Scenes::FindNode("FocusLayer");
    if (!focus) return Vostrel::Utilities::SetClipboard("Not found FocusLayer");
    std::string text;
    DescribeTree(focus, text);
    Vostrel::Utilities::SetClipboard(text);
}

// Copying does not empty debugBuilder, so a second press copies the same text plus whatever was
// added since.
void ZanforCheatManager::CopyDebugStringBuilder() {
    Vostrel::Utilities::SetClipboard(debugBuilder.empty() ? "None Logs of String Builder" : debugBuilder);
    Vostrel::Utilities::WarningDone("Copy");
}

void ZanforCheatManager::RestorePref() {
    ZanforUtilities::RestorePref();
}

void ZanforCheatManager::SpineInfo() {
    if (const Ref<RestaurantController> kitchen = RestaurantController::Instance()) kitchen->SpineInfo();
}

// From the base address the next is base + "/apix"; from that, or from any unrelated address, it
// is the base. Repeated presses thus alternate between the two, whatever address was set at first.
std::string ZanforCheatManager::NextServerUrl(const std::string& current) {
    const std::string base = DevelopmentServer();
    return current == base ? base + "/apix" : base;
}

void ZanforCheatManager::ChangeServerUrl() {
    const std::string next = NextServerUrl(APIConstants::API_URL_CONFIG());
    APIConstants::SetAPI_URL_CONFIG(next);
    UIUtils::NativePopup(
        {.title = "", .message = "Changed to " + next, .positiveBtn = "Hide", .negativeBtn = "OK", .cancelable = true});
}

// Never copies an empty string: a missing text node and a blank one both give "No logs".
void ZanforCheatManager::CopyErrMsgCanvas() {
    const std::string text = errMsgCanvasText ? errMsgCanvasText->GetText() : "";
    Vostrel::Utilities::SetClipboard(text.empty() ? "No logs" : text);
}

// Leaves the error by going back to the map. Each step stands alone, so a missing canvas, loading
// handler or loading node does not hold up the others.
void ZanforCheatManager::ExitErrMsgCanvas() {
    if (errMsgCanvas) errMsgCanvas->SetActive(false);
    if (SceneLoadingHandle::IsInstanced()) SceneLoadingHandle::Instance()->OnLoadScene(SceneName::SCENE_MAP);
    if (const Ref<Node> loading = Scenes::FindNode("UILoadingScene")) Destroy(loading);
}

}  // namespace Gameplay
