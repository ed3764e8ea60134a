/*
 * Backs a developer panel that fetches a restaurant's design data from a sheet export, stores it
 * where the game reads its runtime files and starts a chosen level on it. The buttons share one
 * selection of restaurant, level and tier. A download runs as a coroutine that hands its reply to
 * StoreExport, which checks, writes and reloads it. ClickSetLevel must succeed before
 * ClickBtnPlay, because it works out which level's data to load and raises the ready flag that a
 * new restaurant choice clears. Beside this, the upgrade cheat rewrites the saved upgrade levels
 * to match a row of the downloaded cheat table.
 */
#include "developer/panel/cheat_restaurant_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/loading/loading_controller.h"
#include "app/map/world_map_controller.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/download/download_coroutine_runner.h"
#include "content/files/file_service.h"
#include "data/cipher/encrypt_utils.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_upgrade.h"
#include "data/config/upgrade_cfg.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/records/model_upgrade_data.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "developer/panel/design_records.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/net/http.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "events/special/ui_level_goal.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/utilities/files.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "platform/device.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/map_table/table_map.h"
#include "progression/navigation/restaurant_choose_dow.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "social/leaderboards/level_leader_board_ctrl.h"
#include "ui/audio/audio_constant.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/rules/upgrade_utils.h"

// Each reference listed here may be left unset in the scene, so code that touches one tests it
// first.
COMPONENT_FIELDS(CheatRestaurantManager, Optional(inputTier), Optional(inputLevel), Optional(txtNameResChoose),
                 Optional(txtDownUpgradeRes), Optional(txtDownEndlesRes), Optional(txtDownloadUpgradeCheat),
                 Optional(txtResetUpgradeCheat), Optional(txtCheatAdsInter), Optional(txtIsFinish), Optional(txthardLv),
                 Optional(txtTimeLv), Optional(txtNumCus), Optional(txtNumCusMenu), Optional(txtWinScore),
                 Optional(txtTimeInitMin), Optional(txtTimeInitMax), Optional(txtTimeCusWait), Optional(txtTimebar),
                 Optional(txtIsKey), Optional(txtRefillOrder), Optional(txtLog1), Optional(txtLog2), Optional(gridView),
                 Optional(transRoot), Optional(inforWQT), Optional(itemRes));

namespace {

namespace fs = std::filesystem;
using Gameplay::GameplayDataManager;
using Gameplay::GameplayManager;
using Export = CheatRestaurantManager::Export;

// An export's file, and the status texts of its download: each text is followed by the restaurant's name where it
// names one ("Downloading config " + name + " ERROR").
struct Kind {
    const char* action;
    const char* file;
    // Goes to NeedDownload, which puts it straight after the restaurant's name; hence the leading
    // space.
    const char* suffix;
    // Shown both when no address can be built and when the request fails.
    const char* error;
    const char* empty;
    const char* done;
    const char* writeError;
    // When true, a text is head, restaurant name and tail. When false, the head is the whole text
    // and the tail is dropped, so such entries spell out their own "ERROR" or "is empty".
    bool named;
};

const Kind& KindOf(Export kind) {
    // Built on the first call and kept for the rest of the run, so a returned reference stays
    // valid even in a coroutine that holds it across a wait.
    static const std::map<Export, Kind> kinds = {
        {Export::Gameplay,
         {"export_gameplay", "DataFile.json", " before download file config", "Downloading config ", "File config ",
          "Downloading config ", "Write file config ", true}},
        {Export::Endless,
         {"export_gameplay_wqt", "DataFileEndless.json", " before download endless config", "Downloading data endless ",
          "File data endless ", "Downloading data endless ", "Write file data endless ", true}},
        {Export::Upgrade,
         {"export_upgrade", "upgrade_config.json", " before download upgrade config", "Downloading data upgrade ",
          "File upgrade ", "Downloading data upgrade ", "Write file data upgrade ", true}},
        {Export::UpgradeCheat,
         {"export_upgrade_cheat", "upgrade_cheat_config.json", " before download upgrade config",
          "Downloading data upgrade cheat ERROR", "File data upgrade cheat is empty", "Downloading data upgrade cheat ",
          "Write file data upgrade cheat ERROR", false}},
        {Export::TableMap,
         {"export_table_map", "table_map.json", "", "Downloading data gameconfig ERROR",
          "File data gameconfig downloaded is empty", "Downloading data gameconfig COMPLETE!",
          "Write file data gameconfig ERROR", false}},
    };
    // Throws for a kind without an entry, so a new Export value needs a row in the table above.
    return kinds.at(kind);
}

// Restaurants whose content comes with the game: their files need no download first.
bool IsBuiltIn(int restaurant) {
    return restaurant == 1 || restaurant == 4;
}

// The folder name is joined on without a separator, so the runtime path has to end with one.
// Restaurant 7 gives "Downloaded/Restaurant/Restaurant_7" below it.
std::string RestaurantFolder(int restaurant) {
    return Vostrel::Utilities::GetRuntimeDataFolderPath(true) +
           Format("Downloaded/Restaurant/Restaurant_{}", restaurant);
}

constexpr std::size_t kSheetIdLength = 44;
// Upper limit for one export request, handed to the request's timeout in IEDownload.
constexpr double kExportSeconds = 60;
constexpr std::size_t kScriptIdLength = 72;

// Accepts only text of exactly the given length made of letters, digits, '_' and '-', so an
// accepted id can go into an address without escaping. An unset setting fails on its length.
bool IsToken(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               // The cast matters: isalnum is undefined for a negative char, which a non-ASCII
               // byte can be.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
           });
}

// The export address of an action, or empty while the build has no sheet or script.
std::string ExportAddress(const std::string& action) {
    const std::string address = CheatRestaurantManager::URL_EXPORT();
    const std::string sheet = CheatRestaurantManager::SHEET_ID();
    if (address.empty() || sheet.empty()) return {};
    // The action may bring further query text with it. Since {1} stands at the end of the
    // template, "export_gameplay&rest_id=" leaves an address that ends in "rest_id=", ready for
    // the number.
    return Strings::Replace(Strings::Replace(address, "{0}", sheet), "{1}", action);
}

// Appends the number to an address that ends in "rest_id=". An empty address stays empty, because
// a bare "7" would get past the emptiness test in IEDownload.
std::string WithRestaurant(const std::string& address, int restaurant) {
    return address.empty() ? address : address + std::to_string(restaurant);
}

// The name under which the file service tracks the file's version, such as
// "Restaurant_7/DataFile.json". It is relative, unlike the full path from TargetPath.
std::string FileId(Export kind, int restaurant) {
    return kind == Export::TableMap ? "table_map.json" : Format("Restaurant_{}/{}", restaurant, KindOf(kind).file);
}

}  // namespace

// Stores the selection before looking for the panel, so a choice made while there is no panel
// still counts. The labels and the per-panel state change only when a panel exists.
void CheatRestaurantManager::SetRestaurantChoose(int idRes, const std::string& nameRes) {
    nameResChoose = nameRes;
    idResChoose = idRes;
    const Ref<CheatRestaurantManager> panel = Panel();
    if (!panel) return;
    if (panel->txtNameResChoose) panel->txtNameResChoose->SetText("Download Config " + nameRes);
    if (panel->txtDownUpgradeRes) panel->txtDownUpgradeRes->SetText("Download Data Uppgrade " + nameRes);
    if (panel->txtDownEndlesRes) panel->txtDownEndlesRes->SetText("Download Data Endless " + nameRes);
    panel->Log1("Restuarant choose : " + nameRes);
    if (panel->inforWQT) panel->inforWQT->SetActive(false);
    // The level details were looked up for the previous restaurant, so Ready has to be pressed
    // again before Play.
    panel->isReady = false;
    // Ids from the event restaurant's upwards are left out; only ordinary restaurants get unlocked
    // by being chosen.
    if (idRes < panel->foodEventRestId) DataManager::GetDataRes(idRes)->SetUnlockState(1);
    // The manual upgrade offset belongs to the restaurant that was chosen before.
    panel->numberAd = 0;
}

// A setting of the wrong shape counts as not set, which makes ExportAddress return an empty
// address and the download end with an error text.
std::string CheatRestaurantManager::SHEET_ID() {
    const std::string id = Settings::Get("designer_sheet_id");
    return IsToken(id, kSheetIdLength) ? id : std::string();
}

std::string CheatRestaurantManager::MACRO_SCRIPT_ID() {
    const std::string id = Settings::Get("designer_script_id");
    return IsToken(id, kScriptIdLength) ? id : std::string();
}

std::string CheatRestaurantManager::GetMacroScriptId() {
    // Both economies export from one script.
    return GameUtils::IsNewUserEconomy() ? MACRO_SCRIPT_ID_NEW_USER() : MACRO_SCRIPT_ID();
}

std::string CheatRestaurantManager::linkDB() {
    return Settings::Get("designer_sheet_link");
}

// Builds the address template with {0} for the sheet and {1} for the action, both filled in by
// ExportAddress. It is empty when the host has no http or https scheme or when there is no script
// id.
std::string CheatRestaurantManager::URL_EXPORT() {
    // Trailing slashes are stripped first, since the path added below begins with its own.
    std::string host = Settings::Get("designer_script_host");
    while (host.ends_with('/')) host.pop_back();
    const std::string script = GetMacroScriptId();
    if (!(host.starts_with("https://") || host.starts_with("http://")) || script.empty()) return {};
    return host + "/macros/s/" + script + "/exec" + "?sheet_id={0}&action={1}";
}

std::string CheatRestaurantManager::URL_DOWNLOAD_GP() {
    return ExportAddress("export_gameplay&rest_id=");
}

std::string CheatRestaurantManager::URL_DOWNLOAD_ENDLESS() {
    return ExportAddress("export_gameplay_wqt&rest_id=");
}

std::string CheatRestaurantManager::URL_DOWNLOAD_UPGRADE() {
    return ExportAddress("export_upgrade&rest_id=");
}

std::string CheatRestaurantManager::URL_DOWNLOAD_UPGRADECHEAT() {
    return ExportAddress("export_upgrade_cheat&rest_id=");
}

std::string CheatRestaurantManager::URL_DOWNLOAD_TABLEMAP() {
    return ExportAddress("export_table_map");
}

// The table map covers the whole game and takes no restaurant number; the other kinds end in the
// restaurant's id. An empty result means that the export is not configured.
std::string CheatRestaurantManager::ExportUrl(Export kind, int restaurantId) {
    switch (kind) {
        case Export::TableMap:
            return URL_DOWNLOAD_TABLEMAP();
        case Export::Gameplay:
            return WithRestaurant(URL_DOWNLOAD_GP(), restaurantId);
        case Export::Endless:
            return WithRestaurant(URL_DOWNLOAD_ENDLESS(), restaurantId);
        case Export::Upgrade:
            return WithRestaurant(URL_DOWNLOAD_UPGRADE(), restaurantId);
        case Export::UpgradeCheat:
            return WithRestaurant(URL_DOWNLOAD_UPGRADECHEAT(), restaurantId);
    }
    return {};
}

// The file that the export replaces. ClickSetLevel and OnClickForceUpgradeItems also test whether
// it exists, to tell if the restaurant has been downloaded.
std::string CheatRestaurantManager::TargetPath(Export kind, int restaurantId) {
    if (kind == Export::TableMap)
        return Vostrel::Utilities::GetRuntimeDataFolderPath(true) + "GameConfigure/table_map.json";
    return Files::Join(RestaurantFolder(restaurantId), KindOf(kind).file);
}

// Deciphers and parses the text as a trial and keeps nothing of it. An exception on the way is
// logged and counts as invalid, so callers get a plain yes or no.
bool CheatRestaurantManager::IsValidExport(Export kind, const std::string& text) {
    try {
        const Json json = Json::Parse(EncryptUtils::DecryptStringDefault(text));
        switch (kind) {
            case Export::UpgradeCheat:
                // The converted rows are discarded; the loop is there so that one row whose
                // conversion throws rejects the whole export before it reaches the disk.
                for (const Json& row : json.Items()) FromJson<ItemLevelUpgradeCheat>(row);
                return json.IsArray();
            case Export::Endless:
                // StoreExport fills the info labels from "rows", so an endless export without that
                // array is refused.
                return json["rows"].IsArray();
            case Export::TableMap:
            case Export::Gameplay:
            case Export::Upgrade:
                // Only the outer shape is checked for these kinds; a bare number or string is
                // refused, but wrong fields inside are not noticed here.
                return json.IsObject() || json.IsArray();
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("The export does not read as its kind: {}", error.what()));
    }
    return false;
}

void CheatRestaurantManager::Start() {
    Base::Start();
    // Read before the list is built, because the last row created below uses this id.
    if (const auto event = EventSP::SpecialEventManager::eventData()) foodEventRestId = event->rest_id;
    if (nameResChoose.empty()) nameResChoose = I18nExtension::GetTextI18n("REST_NAME_1");
    listRes = GameConfigManager::Instance()->tableMap->listItemMap;
    if (gridView && itemRes) {
        for (const ItemMapConfigure& row : listRes) CreateItemRes(row.id_map);
        // The event's restaurant gets its own row after those of the map table.
        CreateItemRes(foodEventRestId);
    }
    const Vec2 screen = Screen::Size();
    // Shrinks the panel a little on very wide screens: 2400 by 1080 gives about 2.22 and is
    // scaled, 1920 by 1080 gives about 1.78 and is not.
    if (transRoot && screen.x / screen.y > 2) transRoot->SetLocalScale({0.93f, 0.93f});
    // Connects a button found by node name to a member function. A name that is absent from the
    // scene is skipped, so a layout may leave buttons out; a node that is found must carry a
    // Button.
    const auto wire = [this](const char* name, void (CheatRestaurantManager::*operation)()) {
        if (const Ref<Node> found = node().FindDeep(name)) {
            found->GetComponent<Button>()->onClick.Add(this, [this, operation] { (this->*operation)(); });
        }
    };
    wire("btnDownloadConfig", &CheatRestaurantManager::ClickDownloadConfig);
    wire("btnDownloadUpgrade", &CheatRestaurantManager::ClickDownloadUpgrade);
    wire("btnDownloadEndless", &CheatRestaurantManager::ClickDownloadEndless);
    wire("btnDownloadUpgradeCheat", &CheatRestaurantManager::ClickDownloadUpgradeCheat);
    wire("btnDownloadGameConfig", &CheatRestaurantManager::ClickDownloadGameConfig);
    wire("btnReady", &CheatRestaurantManager::ClickSetLevel);
    wire("btnPlay", &CheatRestaurantManager::ClickBtnPlay);
    wire("btnForceUpgrade", &CheatRestaurantManager::OnClickForceUpgradeItems);
    wire("btnAddUpgrade", &CheatRestaurantManager::ClickBtnAddUpgrade);
    wire("btnSubUpgrade", &CheatRestaurantManager::ClickBtnSubUpgrade);
    wire("btnResetUpgrade", &CheatRestaurantManager::ResSetAllUpgrade);
    wire("btnResetCoin", &CheatRestaurantManager::ClickBtnRestCoin);
    wire("btnResetGem", &CheatRestaurantManager::ClickBtnRestGem);
    wire("btnResetRes", &CheatRestaurantManager::ClickBtnResetRest);
    wire("btnLinkDb", &CheatRestaurantManager::ClickBtnLinkDB);
    wire("btnCheatAdsInter", &CheatRestaurantManager::ClickCheatAdsIter);
}

void CheatRestaurantManager::OnEnable() {
    Base::OnEnable();
    // The panel works on the map only.
    if (!GameUtils::InSceneMap()) return node().SetActive(false);
    // Repeats the default from Start, so the line logged next has a name whichever of the two runs
    // first.
    if (nameResChoose.empty()) nameResChoose = I18nExtension::GetTextI18n("REST_NAME_1");
    Log1("Restuarant choose : " + nameResChoose);
    Log2("");
    // Play hides the panel, so each time it is shown again the level has to be confirmed with
    // Ready once more.
    isReady = false;
    hasDownloadRes = false;
}

// Clones the template row into the grid and ties it to one restaurant. Start calls it only when
// both the grid and the template are set.
void CheatRestaurantManager::CreateItemRes(int id) {
    const Ref<Node> row = Instantiate(itemRes, gridView);
    row->SetLocalScale({1, 1});
    row->SetActive(true);
    if (const Ref<RestaurantChooseDow> choose = row->GetComponent<RestaurantChooseDow>()) {
        // The id goes in before the click handler is attached, as the handler belongs to this same
        // component.
        choose->idRes = id;
        if (const Ref<Button> button = row->GetComponent<Button>()) {
            button->onClick.Add(choose.Get(), &RestaurantChooseDow::ClickChooseRes);
        }
    }
    if (const Ref<Text> label = row->GetComponentInChildren<Text>()) {
        I18nExtension::SetTextI18n(label, Format("REST_NAME_{}", id));
    }
}

void CheatRestaurantManager::Log1(const std::string& text) {
    if (txtLog1) txtLog1->SetText(text);
}

void CheatRestaurantManager::Log2(const std::string& text) {
    if (txtLog2) txtLog2->SetText(text);
}

// Tells the user to download the restaurant first, opens the map's navigation on it and hides the
// panel. The text normally goes to the second line; with onFirstLine it takes the first and the
// second is cleared.
void CheatRestaurantManager::NeedDownload(const std::string& suffix, bool onFirstLine) {
    const std::string text = "Need Download  " + nameResChoose + suffix;
    if (onFirstLine) {
        Log1(text);
        Log2("");
    } else {
        Log2(text);
    }
    hasDownloadRes = true;
    ShowNavigation(idResChoose);
    node().SetActive(false);
}

// Opens the navigation popup, scrolls to the restaurant and starts its download. If a restaurant
// that needs a download is already ready to play, nothing opens, though NeedDownload still hides
// the panel.
void CheatRestaurantManager::ShowNavigation(int restId) {
    if (!IsBuiltIn(restId) && FileService::Instance()->IsRestaurantReadyToPlay(restId)) return;
    PopupManager::Open(UIConstants::UINavigation);
    const Ref<UINavigation> navigation = UINavigation::Instance();
    if (!navigation) return;
    // The popup works with positions in the map list, not with restaurant ids, so the id is
    // translated first.
    const int index = APIItemMapSupport::GetIndexResById(restId);
    navigation->ScrollToIndex(index, false);
    navigation->DownloadRestaurant(index);
}

void CheatRestaurantManager::ClickDownloadEndless() {
    Log2("");
    // Ids from the event restaurant's upwards have no endless export, so the request is turned
    // down before anything is sent.
    if (idResChoose >= foodEventRestId) return Log1("No have tahble Endless  ");
    Log1("Downloading data endless " + nameResChoose);
    Download(Export::Endless);
}

void CheatRestaurantManager::ClickDownloadUpgradeCheat() {
    Log2("");
    if (idResChoose >= foodEventRestId) return Log1("No have tahble UpgradeCheat  ");
    Log1("Downloading data upgrade cheat config");
    Download(Export::UpgradeCheat);
}

void CheatRestaurantManager::ClickDownloadGameConfig() {
    Log1("Downloading data game config");
    Log2("");
    Download(Export::TableMap);
}

// Starts the export of the current selection. Id 0 means that no restaurant is chosen, which stops
// every kind but the table map, as that one belongs to no restaurant.
void CheatRestaurantManager::Download(Export kind) {
    if (kind != Export::TableMap && idResChoose == 0) return;
    // The comma keeps both log calls under the one condition. The endless, cheat and table map
    // handlers write their own opening text before they call this.
    if (kind == Export::Gameplay) Log1("Downloading config " + nameResChoose), Log2("");
    if (kind == Export::Upgrade) Log1("Downloading data upgrade " + nameResChoose), Log2("");
    // On the downloads' host, so that an export still lands when the panel hides meanwhile.
    DownloadCoroutineRunner::Instance()->StartRoutine(IEDownload(Ref<CheatRestaurantManager>(this), kind));
}

// Asks for the export and passes a successful reply to StoreExport. The panel comes in as a
// parameter held by the coroutine, because the wait can outlast the panel's time on screen.
Routine CheatRestaurantManager::IEDownload(Ref<CheatRestaurantManager> panel, Export kind) {
    const Kind& what = KindOf(kind);
    // Copied, so that an error text still names the restaurant that was asked for if another one
    // is chosen during the wait.
    const std::string name = nameResChoose;
    const auto text_ = [&](const char* head, const char* tail) {
        return what.named ? head + name + tail : std::string(head);
    };
    const std::string address = ExportUrl(kind, idResChoose);
    if (address.empty()) {
        Log::Warning("The design sheet's export is not set in this build");
        if (panel) panel->Log2(text_(what.error, " ERROR"));
        co_return;
    }
    const HttpRequest request = HttpRequest::Get(address).Timeout(kExportSeconds).Send();
    co_await request;
    // The reference is tested again after the wait; without a panel the reply is dropped and
    // nothing is written.
    if (!panel) co_return;
    if (!request.Succeeded()) {
        Log::Warning(Format("The design sheet's export failed: {}", request.ErrorText()));
        panel->Log2(text_(what.error, " ERROR"));
        co_return;
    }
    panel->StoreExport(kind, request.Body());
}

// Checks the reply, writes it over the game's file and makes the running game pick it up. The
// order matters: each test returns before the first write, so a refused reply leaves the old file
// as it was.
void CheatRestaurantManager::StoreExport(Export kind, const std::string& text) {
    const Kind& what = KindOf(kind);
    const int id = idResChoose;
    const bool perRestaurant = kind != Export::TableMap;
    const std::string& name = nameResChoose;
    const auto text_ = [&](const char* head, const char* tail) {
        return what.named ? head + name + tail : std::string(head);
    };
    // A reply of nothing but whitespace counts as empty and gets its own message rather than a
    // parse error.
    if (Strings::Trim(text).empty()) return Log2(text_(what.empty, " downloaded is empty"));
    const std::string target = TargetPath(kind, id);
    // The old file serves as the sign that the restaurant's content is present. Without it the
    // user is sent to the download; built-in restaurants and the table map are exempt and may be
    // written for the first time here.
    if (perRestaurant && !Files::Exists(target) && !IsBuiltIn(id)) return NeedDownload(what.suffix);
    // Checked before it is written: a broken export, or a sign-in page, must not replace what the game reads.
    if (!IsValidExport(kind, text)) return Log2(text_(what.writeError, " ERROR"));
    try {
        Vostrel::Utilities::CheckAndCreateDirectory(fs::path(target).parent_path().string());
        FileService* files = FileService::Instance();
        // A version is recorded only when the service does not count the file as downloaded yet,
        // so an existing entry keeps its number.
        if (!files->IsFileDownloaded(FileId(kind, id))) files->SaveVersionInDevice(FileId(kind, id), 2);
        // Stored as it came: the file service reads every file enciphered.
        Files::Write(target, text);
        switch (kind) {
            case Export::Gameplay:
                // The gameplay data is loaded again, so the new numbers apply without a restart.
                GameplayDataManager::Instance()->ResetAndLoad(id);
                return Log2(text_(what.done, " COMPLETE"));
            case Export::Endless: {
                GameplayDataManager::Instance()->ResetAndLoad(id);
                Log2(text_(what.done, " COMPLETE"));
                if (inforWQT) inforWQT->SetActive(true);
                // The reply is still enciphered, as it was written unchanged, so it is deciphered
                // again for display.
                const Json rows = Json::Parse(EncryptUtils::DecryptStringDefault(text))["rows"];
                // Bounded by both lists: with five labels and three rows, three labels are filled
                // and the other two keep their text.
                for (std::size_t index = 0; index < listInfoWQT.size() && index < rows.Items().size(); ++index) {
                    const Json& row = rows.Items()[index]["gameplay"];
                    listInfoWQT[index]->SetText(Format("{}       {}      {}    {}    {}", row["TimeInitCus"].Write(),
                                                       row["TimeBar"].Write(), row["TimeBurn"].Write(),
                                                       row["Goal"].Write(), row["DelayFirstCus"].Write()));
                }
                return;
            }
            case Export::Upgrade:
                // The cached upgrade tables go first, then the loaded restaurant, so neither goes
                // on using the old configuration.
                TableUpgrade::ClearAllDictData();
                LoadRestaurantManager::Instance()->CheckAndUnloadPreviousRest(true);
                return Log2(text_(what.done, " COMPLETE"));
            case Export::UpgradeCheat:
                listItemLevelCheat =
                    ParseJson<std::vector<ItemLevelUpgradeCheat>>(EncryptUtils::DecryptStringDefault(text));
                // Marks whose rows the cached list holds; LoadUpgradeCheat compares it and reads
                // the file again when another restaurant is asked for.
                idResChooseUpgradeCheat = id;
                // This kind is not a named one, so the shared text helper would leave the name
                // out; it is joined on by hand here.
                Log1(what.done + name + " COMPLETE ");
                LoadUpgradeCheat(id, levelChoose, tierChoose, 0, false);
                Prefs::SetInt(KeyUpgradeCheat + std::to_string(id), 1);
                return;
            case Export::TableMap:
                GameConfigManager::Instance()->GetTableMapPersistent();
                // The map is set up again only if it is open, and only after the new table has
                // been loaded.
                if (const Ref<WorldMapController> map = WorldMapController::Instance()) map->Init();
                return Log2(what.done);
        }
    } catch (const std::exception&) {
        // Covers the reload steps as well as the write, so the new file may already be in place
        // when this text appears.
        Log2(text_(what.writeError, " ERROR"));
    }
}

// Reads level and tier from the input fields, finds the row that the level will play, shows its
// values and marks the panel ready. Play relies on the level and tier to load that are worked out
// here.
void CheatRestaurantManager::ClickSetLevel() {
    const int id = idResChoose;
    if (id == 0) {
        Log1("Need choose Restaurant");
        Log2("");
        isReady = false;
        return;
    }
    // Without the gameplay file there is nothing to look the level up in; built-in restaurants are
    // exempt.
    if (!Files::Exists(TargetPath(Export::Gameplay, id)) && !IsBuiltIn(id)) {
        isReady = false;
        return NeedDownload("", true);
    }
    const std::optional<int> level = inputLevel ? Strings::TryParseInt(inputLevel->GetText()) : std::nullopt;
    if (!level) return;
    levelChoose = *level;
    const std::optional<int> tier = inputTier ? Strings::TryParseInt(inputTier->GetText()) : std::nullopt;
    if (!tier) return;
    tierChoose = *tier;
    // A level beyond the restaurant's count is a replay, which plays the data of a level that it maps to.
    std::shared_ptr<const Gameplay::GameplayDataRow> row;
    std::shared_ptr<const Gameplay::MenuDataRow> menu;
    const ItemMapConfigure* entry = APIItemMapSupport::FindItemMapConfigure(id);
    // With 40 levels in the table, 40 is looked up as typed, while 45 is a replay and is mapped to
    // another level and tier. The typed tier takes no part in that lookup.
    if (entry && levelChoose > entry->num_level) {
        const auto [dataLevel, dataTier] = entry->new_replay_db
                                               ? APILevelSupport::GetRealDataLevelReplayNew(*entry, levelChoose)
                                               : APILevelSupport::GetRealDataLevelReplayOld(*entry, levelChoose);
        GameplayDataManager* data = GameplayDataManager::Instance();
        // The same flag that chose the mapping must choose the table, because the mapped level and
        // tier only have meaning in their own set of data.
        row = entry->new_replay_db ? data->GetGameplayDataReplay(id, dataLevel, dataTier)
                                   : data->GetGameplayData(id, dataLevel, dataTier);
        menu = entry->new_replay_db ? data->GetCurrentMenuDataRowReplay(id, dataLevel, dataTier)
                                    : data->GetMenuDataRow(id, dataLevel, dataTier);
        // The mapped level is kept apart from the typed one: the loader gets this one, while the
        // game's current level stays the typed number.
        levelLoadData = dataLevel;
        tierLoadData = dataTier;
        isLvEndless = true;
        APILevelSupport::SetLevelReplay(levelChoose);
    } else {
        isLvEndless = false;
        levelLoadData = levelChoose;
        tierLoadData = tierChoose;
        row = GameplayDataManager::Instance()->GetGameplayData(id, levelChoose, tierChoose);
        menu = GameplayDataManager::Instance()->GetMenuDataRow(id, levelChoose, tierChoose);
        // Clears the replay level that an earlier press may have set, so an ordinary level is not
        // taken for a replay.
        APILevelSupport::ResetLevelReplay();
    }
    // The level does not exist in the data: old values are blanked so they cannot be read as
    // belonging to it, and Play stays blocked.
    if (!row) {
        for (const Ref<Text>& label : {txtIsFinish, txthardLv, txtTimeLv, txtWinScore, txtTimeInitMin, txtTimeInitMax,
                                       txtTimeCusWait, txtTimebar, txtIsKey, txtRefillOrder}) {
            if (label) label->SetText("");
        }
        isReady = false;
        Log1("not found level info");
        Log2("");
        return;
    }
    const auto show = [](const Ref<Text>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    show(txtIsFinish, std::to_string(row->isFinish));
    show(txthardLv, std::to_string(row->hardLvl));
    show(txtTimeLv, std::to_string(row->timeLevel));
    // A count of -1 shows that the level has no menu row.
    show(txtNumCusMenu, std::to_string(menu ? GameplayDataManager::Instance()->GetCustomerNumber(*menu) : -1));
    show(txtNumCus, std::to_string(row->numCus));
    show(txtWinScore, std::to_string(row->winScore));
    show(txtTimeInitMin, std::to_string(row->timeInitMin));
    show(txtTimeInitMax, std::to_string(row->timeInitMax));
    show(txtTimeCusWait, std::to_string(row->timeCusWait));
    show(txtTimebar, std::to_string(row->timeBar));
    show(txtIsKey, row->isKey ? "True" : "False");
    show(txtRefillOrder, std::to_string(row->refillOrder));
    if (id != GameplayManager::CurrentRestaurant) {
        // The event's restaurant never becomes the current one here, but its data is still loaded
        // by the next line.
        if (id < foodEventRestId) GameplayManager::CurrentRestaurant = id;
        GameplayDataManager::Instance()->ResetAndLoad(id);
    }
    // Brings the saved upgrades to what the cheat table asks for at this level, with no manual
    // offset. The last argument allows a replay to fall back to the table's highest row.
    LoadUpgradeCheat(id, levelChoose, tierChoose, 0, isLvEndless);
    isReady = true;
}

// Starts the level that Ready prepared. An event restaurant goes to its goal window; the others
// pass through sounds, loading screen and goal popup in nested callbacks, each of which starts the
// next stage.
void CheatRestaurantManager::ClickBtnPlay() {
    if (!isReady) {
        Log1("Click button Ready");
        Log2("");
        return;
    }
    isPlayCheat = true;
    node().SetActive(false);
    const int id = idResChoose;
    // The special event's levels start from its own goal window, which plays them the event's way.
    if (id >= foodEventRestId) {
        const auto row = GameplayDataManager::Instance()->GetGameplayData(foodEventRestId, levelChoose, tierChoose);
        if (!row) return;
        if (const auto goal = PopupManager::Open<EventSP::UILevelGoal>(UIConstants::UILevelGoalSpecialEvent)) {
            goal->SetData(*row, levelChoose);
        }
        return;
    }
    if (!isLvEndless) {
        levelLoadData = levelChoose;
        tierLoadData = tierChoose;
    }
    // The game is told the typed number while the loader gets the mapped one. If 45 maps to level
    // 12, CurrentLevel is 45 and the data of 12 is loaded.
    GameplayManager::CurrentLevel = levelChoose;
    GameplayManager::CurrentClass = tierChoose;
    // Copied to locals because the callbacks below run later; they capture these by value and do
    // not depend on the panel or its members.
    const int level = levelLoadData;
    const int tier = tierLoadData;
    AudioManager::Instance()->StopAllMusic();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Click_Play);
    // Without its sounds the level does not start; the loader has said why.
    AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(id, [id, level, tier] {
        // From here on the map is taken down: top bar, open popups, leaderboard state and map
        // cache go before the loading screen is created.
        if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->HideTopbarMap();
        PopupManager::Instance()->ClearAllPopWindows();
        LevelLeaderBoardCtrl::Reset();
        AssetBundleLoader::Instance()->RemoveCacheMap(-1);
        // The level loads behind the loading screen; once it hides, the kitchen takes its speeds and upgrades, the
        // goal shows, and play starts when the goal closes.
        PopupManager::Instance()->CreatLoadingGamePlay(
            [id, level, tier] {
                LoadRestaurantManager::Instance()->LoadGameplay(
                    id, level, tier, {},
                    [] {
                        // The new scene may become active only once the loader reports back, and
                        // the loading controller may be gone by then.
                        if (const Ref<LoadingController> loading = LoadingController::Instance())
                            loading->AllowActiveScene();
                        AudioConstant::locationAudio = LocationAudio::GamePlay;
                    },
                    true, std::nullopt, true);
            },
            [id] {
                if (const Ref<Gameplay::RestaurantController> kitchen = Gameplay::RestaurantController::Instance()) {
                    kitchen->UpdateTimescalesDurationsFrom_BoostTime(true);
                }
                Gameplay::RestaurantUpgradeManager::Instance()->CheckAndUpgrade(id);
                PopupManager::Open(UIConstants::UIGoal, {}, [] {
                    // Play begins when the goal popup closes; the check covers a close at a time
                    // when no gameplay manager exists.
                    if (GameplayManager::IsInstanced()) GameplayManager::Instance()->OnStartGameplay(false);
                });
            });
    });
}

void CheatRestaurantManager::OnClickForceUpgradeItems() {
    Log2("");
    // The forced upgrade needs the restaurant's upgrade configuration, so a downloadable
    // restaurant without that file is sent to the download instead.
    if (!IsBuiltIn(idResChoose) && !Files::Exists(TargetPath(Export::Upgrade, idResChoose))) {
        return NeedDownload(" before download file config");
    }
    UpgradeUtils::ForceUpgradeRestId(idResChoose);
    Log1("Force Upgrade " + nameResChoose + " COMPLETED");
}

void CheatRestaurantManager::ClickBtnAddUpgrade() {
    // The offset adds up over presses and is added to the row's own count: a row with 5 upgrades
    // gives 7 after two presses.
    ++numberAd;
    Log1(" add 1 level upgrade ");
    LoadUpgradeCheat(idResChoose, levelChoose, tierChoose, numberAd, false);
}

void CheatRestaurantManager::ClickBtnSubUpgrade() {
    // May go below zero. Once the offset outweighs the row's count, no upgrade is applied and all
    // of them return to level 1.
    --numberAd;
    Log1(" sub 1 level upgrade ");
    LoadUpgradeCheat(idResChoose, levelChoose, tierChoose, numberAd, false);
}

// Sets the restaurant's saved upgrades to the state that the cheat table gives for a level and
// tier. It finds the row, adds the offset to get a number of upgrades, applies that many
// recommended ones in order and puts the remaining ids at level 1.
void CheatRestaurantManager::LoadUpgradeCheat(int restaurant, int level, int tier, int offset, bool replay) {
    // The key is written when a cheat export is stored and removed by ResSetAllUpgrade; without it
    // the player's own upgrades are left untouched.
    if (!Prefs::HasKey(KeyUpgradeCheat + std::to_string(restaurant))) return;
    Log2(" ");
    const std::string file = TargetPath(Export::UpgradeCheat, restaurant);
    // Zero means that no level or tier has been picked yet.
    if (level == 0 || tier == 0 || !Files::Exists(file)) return;
    if (restaurant != idResChooseUpgradeCheat || listItemLevelCheat.empty()) {
        try {
            // If reading or parsing throws, the assignment never takes place, so the old list and
            // the id that marks it still belong together.
            listItemLevelCheat =
                ParseJson<std::vector<ItemLevelUpgradeCheat>>(EncryptUtils::DecryptStringDefault(Files::Read(file)));
        } catch (const std::exception&) {
            return;
        }
        idResChooseUpgradeCheat = restaurant;
    }
    // Points into the cached list, which must not change while the row is in use.
    const ItemLevelUpgradeCheat* row = nullptr;
    for (const ItemLevelUpgradeCheat& candidate : listItemLevelCheat) {
        if (candidate.idlevel == level && candidate.tier == tier) {
            row = &candidate;
            break;
        }
    }
    if (!row) {
        // For an ordinary level a missing row ends the work with a message and leaves the upgrades
        // as they are.
        if (!replay) return Log2(Format(" Config upgrade Cheat level {} empty", level));
        // A replay lies beyond the table, so the highest level is taken and, within it, the
        // highest tier: from 9|5, 10|1 and 10|3 it picks 10|3.
        for (const ItemLevelUpgradeCheat& candidate : listItemLevelCheat) {
            if (!row || candidate.idlevel > row->idlevel ||
                (candidate.idlevel == row->idlevel && candidate.tier > row->tier)) {
                row = &candidate;
            }
        }
        if (!row) return;
        Log2(Format(" Config upgrade Cheat level {}|{}", row->idlevel, row->tier));
    }
    const int target = offset + row->upgrade;
    DataRestaurant* data = DataManager::GetDataRestaurantManagerForRest(restaurant);
    const std::shared_ptr<UpgradeCfg> config = TableUpgrade::GetUpgradeCfg(restaurant);
    if (!data || !config || !config->datas) return;
    // The pointers refer to the configuration's own entries, which the shared pointer above keeps
    // alive until the method ends.
    std::vector<const UpgradeData*> recommended, others;
    for (const UpgradeData& upgrade : *config->datas)
        (upgrade.recommend >= 1 ? recommended : others).push_back(&upgrade);
    // Sorts by ascending recommend value, so 3, 1, 2 becomes 1, 2, 3. Writing i + 1 < size avoids
    // the wrap-around that size - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < recommended.size(); ++i) {
        for (std::size_t j = i + 1; j < recommended.size(); ++j) {
            if (recommended[j]->recommend < recommended[i]->recommend) std::swap(recommended[i], recommended[j]);
        }
    }
    const auto store = [&](const UpgradeData& upgrade, int levelOwned) {
        // The record is read, changed and saved back, so its other fields keep their values.
        ModelUpgradeData record = data->dataUpgrade->GetUpgradeData(upgrade.id);
        record.claimdv = 1;
        record.lvl = levelOwned;
        data->dataUpgrade->SaveUpgradeData(record);
    };
    int applied = 0;
    std::vector<int> appliedIds;
    for (const UpgradeData* upgrade : recommended) {
        // Entries that are still locked are passed over without using up the count. With target 2,
        // level 5 and 6 restaurant levels, unlock levels 3, 8 and 4 apply the first and the third.
        if (applied < target &&
            (upgrade->unlockAt <= level || upgrade->unlockAt <= DataManager::GetRestaurantLevels(restaurant))) {
            store(*upgrade, upgrade->level);
            if (!Contains(appliedIds, upgrade->id)) appliedIds.push_back(upgrade->id);
            // Counts entries, not distinct ids: two entries of one upgrade at different levels use
            // up two of the target, and the later one sets the saved level.
            ++applied;
        } else if (!Contains(appliedIds, upgrade->id)) {
            // Reached only for an id that has not been applied, so a later entry of the same
            // upgrade cannot throw an applied level back to 1.
            store(*upgrade, 1);
        }
        Gameplay::RestaurantUpgradeManager::Instance()->UpgradeItem(restaurant, upgrade->configName);
    }
    for (const UpgradeData* upgrade : others) {
        // An id can also appear among the entries without a recommendation, so the same guard is
        // needed here.
        if (!Contains(appliedIds, upgrade->id)) store(*upgrade, 1);
        Gameplay::RestaurantUpgradeManager::Instance()->UpgradeItem(restaurant, upgrade->configName);
    }
    Log2(Format(" Config upgrade Cheat {} level {} tier {} have {} recomend", nameResChoose, level, tier, target));
}

// Puts every configured upgrade back to level 1 as claimed and has the upgrade manager update each
// item. Without save data or a configuration it returns before changing anything.
void CheatRestaurantManager::ResSetAllUpgrade() {
    const int restaurant = idResChoose;
    DataRestaurant* data = DataManager::GetDataRestaurantManagerForRest(restaurant);
    const std::shared_ptr<UpgradeCfg> config = TableUpgrade::GetUpgradeCfg(restaurant);
    if (!data || !config || !config->datas) return;
    for (const UpgradeData& upgrade : *config->datas) {
        ModelUpgradeData record = data->dataUpgrade->GetUpgradeData(upgrade.id);
        record.claimdv = 1;
        record.lvl = 1;
        data->dataUpgrade->SaveUpgradeData(record);
        Gameplay::RestaurantUpgradeManager::Instance()->UpgradeItem(restaurant, upgrade.configName);
    }
    Log1("  ");
    Log2("Reset All upgrade " + nameResChoose + " done");
    numberAd = 0;
    // With the key gone, Ready and the add and subtract buttons no longer apply the cheat table
    // until a cheat export is stored again.
    Prefs::DeleteKey(KeyUpgradeCheat + std::to_string(restaurant));
}

void CheatRestaurantManager::ClickBtnRestCoin() {
    // Only the chosen restaurant's coins are cleared, whereas the gem reset below acts on the
    // shared currency data.
    DataManager::SetRestaurantCoins(idResChoose, 0, {}, true);
    Log1("Reset coin " + nameResChoose + " successful");
}

void CheatRestaurantManager::ClickBtnRestGem() {
    DataManager::GetDataCurrency()->SetGem(0, {});
    Log1("Reset gem successful");
}

// Returns one restaurant to its starting state: upgrades, coins, keys, level stages, level and
// star counts, and unlock entries. The closing message replaces the one that ResSetAllUpgrade
// leaves on the second line.
void CheatRestaurantManager::ClickBtnResetRest() {
    const int id = idResChoose;
    ResSetAllUpgrade();
    DataManager::SetRestaurantCoins(id, 0, {}, true);
    DataManager::SetRestaurantKeys(id, 0);
    DataRestaurant* data = DataManager::GetDataRestaurantManagerForRest(id);
    // Stages are stored under the level number as text, counted from 1 up to and including the
    // last level.
    for (int level = 1; level <= APIItemMapSupport::GetMaxLevelRestaurant(id); ++level) {
        data->dataLevelStage->SetInt(std::to_string(level), 0);
    }
    data->SetLevels(0);
    data->SetStars(0);
    idResReSet = id;
    DataManagerBase& unlocks = *DataManager::GetDataModel().unlockState;
    // Removes the unlock entries kept per restaurant; for id 7 these are "7_0" to "7_3" and
    // "7_end".
    for (const char* suffix : {"_0", "_1", "_2", "_3", "_end"}) unlocks.Delete(std::to_string(id) + suffix);
    if (id == GameplayManager::CurrentRestaurant) {
        // The level list can be open on this restaurant, so it is told to rebuild from the cleared
        // values.
        if (const Ref<UISelectLevel> levels = UISelectLevel::Instance()) levels->OnMapChange(id);
    }
    Log2(Format("Reset Res {} successful", id));
}

void CheatRestaurantManager::ClickBtnLinkDB() {
    // An unset link makes the button do nothing.
    if (const std::string link = linkDB(); !link.empty()) platform::Device::Get().OpenUrl(link);
}

void CheatRestaurantManager::ClickCheatAdsIter() {
    noAdInter = !noAdInter;
    // The label shows the state after the switch, not what the next press will do.
    if (txtCheatAdsInter) txtCheatAdsInter->SetText(noAdInter ? "No ads Inter" : "Have ads Inter");
}
