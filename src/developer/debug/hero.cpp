/*
 * Serves a developer at the keyboard and in the log. Start removes the node and may print a set of
 * sample orders, while Update passes each frame's keys to HandleShortcuts, which ends levels,
 * gives boosts and sets the speed of time. DeleteEmptyFolders is static and needs no instance: it
 * works from a list on disk and touches none of the switches.
 */
#include "developer/debug/hero.h"

#include <filesystem>

#include "engine/io/files.h"
#include "foundation/utilities/console.h"
#include "foundation/utilities/pref_flags.h"
#include "kitchen/level_data/order_generator.h"
#include "level/customers/customers_manager.h"
#include "level/play/gameplay_manager.h"

COMPONENT_FIELDS(Hero, notFinishedTutorial, forceAdsMode_DynamicOffersRecommendedBoosters, clearLogAtStartGP, logTimer,
                 logSetupSpineTimescale, logTutorial, logUpgradeIndex, logFireCus, logDataRow, logOrders,
                 logGenerateOrdersDetail, logChangeSpineState, logDemoCalcMenu, floatVar, floatVar2, floatVar3,
                 stringVar, overrideOrder, unlockedDebugItemName, interactToChangeStateItemName,
                 interactToChangeStateElementIndex, interactToCreateOtherItemName,
                 interactToCreateOtherItemElementIndex, changeStateToChangeStateItemName,
                 changeStateToChangeStateElementIndex, createOtherItemWhenChangeSpineStateItemName,
                 createOtherItemWhenChangeSpineStateItemNameElementIndex, cheatUnlockRest, forceOpenMapRest);

namespace {

using Gameplay::CustomersManager;
using Gameplay::GameplayManager;

// The position in this array is the number that the key stands for, so the order must stay 0 to 9.
constexpr std::array kDigits = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};

}  // namespace

// With no Hero in the scene the answer is false, and Instance is not asked for.
bool Hero::LogChangeSpineState() {
    return IsInstanced() && Instance()->logChangeSpineState;
}

void Hero::Start() {
    Base::Start();
    // Its switches are seen in the first frame only: it goes at the end of it.
    Destroy(node());
    // The node goes at the frame's end, so the demo can still read the fields here.
    if (logDemoCalcMenu) DemoCalcMenu();
}

void Hero::DemoCalcMenu() const {
    // The casts drop fractions. The default fields give 1 food, 2 customers and an ot3 of 2.
    const int foods = static_cast<int>(floatVar);
    const int customers = static_cast<int>(floatVar2);
    const int ot3 = static_cast<int>(floatVar3);
    Vostrel::Utilities::Log("calc demo", "total food " + std::to_string(foods), "total cus" + std::to_string(customers),
                            "ot3 = " + std::to_string(ot3));
    std::optional<Gameplay::Orders> orders =
        Gameplay::OrderGenerator::GenerateNullOrdersWithNumberOfOT3(foods, customers, ot3);
    if (!orders) return;
    // Every dish gets the same name, so the log shows how the orders are shaped and not which
    // dishes they hold.
    for (Gameplay::Order& order : *orders) {
        for (std::string& dish : order) dish = "food";
    }
    Log::Info(CustomersManager::LogOrders(*orders, true));
}

void Hero::Update() {
    HandleShortcuts();
}

void Hero::HandleShortcuts() {
    if (Input::KeyPressed(Key::Space)) Vostrel::Utilities::Log("spaced");
    if (Input::KeyPressed(Key::Enter)) Vostrel::Utilities::Log("enter");
    // Space and Enter are logged at any time; the keys below need a started level.
    if (!GameplayManager::LevelStarted) return;
    const Ref<GameplayManager> level = GameplayManager::IsInstanced() ? GameplayManager::Instance() : nullptr;
    // The chain lets one of these four keys act in a frame, with W before L, O and P.
    if (Input::KeyPressed(Key::W)) {
        if (level) level->OnBreak(true, true, false);
    } else if (Input::KeyPressed(Key::L)) {
        if (level) level->OnBreak(true, false, false);
    } else if (Input::KeyPressed(Key::O)) {
        if (CustomersManager::IsInstanced())
            CustomersManager::Instance()->ActiveBoost_LollipopOrGroceries(false, false);
    } else if (Input::KeyPressed(Key::P)) {
        if (CustomersManager::IsInstanced()) CustomersManager::Instance()->ActiveBoost_LollipopOrGroceries(true, true);
    }
    // B pauses only inside a development editor, which there is none of.
    for (int digit = 0; digit < static_cast<int>(kDigits.size()); ++digit) {
        if (!Input::KeyPressed(kDigits[digit])) continue;
        // The digit 5 alone runs time at 5, and with Control at 0.5; 0 stops it either way. If two
        // digits go down in one frame, the higher one is set last and stays.
        Clock::SetTimeScale(Input::KeyHeld(Key::Control) ? digit / 10.f : static_cast<float>(digit));
    }
}

void Hero::DeleteEmptyFolders() {
    if (Vostrel::Utilities::WasPrefToday("DeletedEmptyFolders", true)) return;
    namespace fs = std::filesystem;
    std::error_code error;
    // The root is resolved in the same way as each folder below, so that the two paths can be
    // compared part by part.
    const fs::path root = fs::weakly_canonical(fs::current_path(), error);
    const std::optional<std::string> list = Files::TryRead((root / "EditorData" / "EmptyFolders.txt").string());
    if (!list) return;
    for (std::string line : Strings::Split(*list, '\n', Strings::Empties::Drop)) {
        // The split is at '\n', so a file with Windows line ends leaves a '\r' on each name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line of the file must not lead out of the working folder, by "..", a root or a link.
        if (!Files::IsSafeRelativePath(line)) continue;
        const fs::path folder = fs::weakly_canonical(root / line, error);
        if (error) continue;
        // Compares whole path parts: for the root /a/b, the folder /a/b/c passes, while /a/bc
        // stops at the second part and is skipped. A comparison of plain text would let /a/bc
        // through. The root itself is skipped too.
        const auto [end, inside] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
        if (end != root.end() || folder == root) continue;
        // The order of the list matters: if "a" holds just "b", then "a/b" before "a" removes both
        // in one run, while "a" first leaves "a" in place.
        if (fs::is_directory(folder, error) && fs::is_empty(folder, error)) fs::remove(folder, error);
    }
}
