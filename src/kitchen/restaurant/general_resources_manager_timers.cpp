/*
 * Builds a restaurant's food timers and heat gauges, keeps them beside their items and passes
 * commands on to them. Both builds follow one path: read the packs from JSON, clone a template for
 * each rect, store the clones by pack name and then place them. The kitchen must already be built,
 * because placing looks up the items in RestaurantController and reads the positions of their
 * parts. Food timer commands go through FindFoodTimer, except those that run over a whole list.
 */
#include "kitchen/restaurant/general_resources_manager.h"

#include "content/files/file_service.h"
#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

// Loaded through Templates at each BuildHeatTimer, unlike the food timer's template, which Load
// keeps in timerBundleGo.
constexpr std::string_view kHeatTimerTemplate = "Gameplay/General/HeatTimer";

// In the debug mode, files are read straight from the restaurant's folder.
std::string ReadLocalFile(const std::string& fileName, bool fromResources) {
    const std::string path =
        ZanforUtilities::GetRestaurantFolderPath(GameplayManager::CurrentRestaurant, true, fromResources) + fileName +
        (fromResources ? "" : ZanforUtilities::DATA_EXTENSION);
    return ZanforUtilities::ReadDebugFile(path, "BuildTimers - File not found (r): ");
}

std::vector<TimerPackData> ReadPacks(const std::string& fileName, bool fromResources) {
    const std::string id = ZanforUtilities::GetRestaurantFileId(GameplayManager::CurrentRestaurant, fileName);
    using File = std::shared_ptr<TimerPackDataList>;
    const File file = DeveloperSeam::IsDebugRun() ? ParseJson<File>(ReadLocalFile(fileName, fromResources))
                                                  : FileService::LoadJsonFile<TimerPackDataList>(id);
    // An empty list counts as broken data too. The throw comes before the caller assigns or clears
    // anything, so the earlier packs and timers are still in place after a failed read.
    if (!file || file->list.empty()) throw Error("Build Timers error");
    return std::move(file->list);
}

// Lays a copy of the template out for each position of each pack, in front of the kitchen.
void CloneTimers(Ref<Node> root, const std::string& fatherName, const std::vector<TimerPackData>& packs,
                 Ref<Node> original, const Callback<const std::string&, Ref<Node>>& add) {
    Ref<Node> father = root->Find(fatherName);
    // An existing father node is used again, so building twice under the same root does not add a
    // second one.
    if (!father) father = Node::Create(fatherName, root);
    father->SetAsLastSibling();
    for (const TimerPackData& pack : packs) {
        const Ref<Node> holder = Node::Create(pack.name, father);
        for (const Vostrel::RectTransformData& rect : pack.rects) {
            const Ref<Node> go = Instantiate(original, holder);
            rect.ApplyToGo(go);
            // Clones are handed over in the order of the rects, and that order is the position
            // index that later lookups use.
            add(pack.name, go);
        }
    }
}

// The pack's localPosition is the distance from the timer to its part, so it is subtracted. It was
// laid out for an unscaled kitchen and is multiplied by the screen scale first. With a part at
// 300, 200, an offset of 10, -40 and a scale of 0.5, 0.5, the timer lands at 300 - 5, 200 + 20,
// which is 295, 220.
void PlaceTimer(Node& timer, const TimerPackData& pack, int index) {
    const HierachyItem* item = RestaurantController::Instance()->TryGetHierachyItem(pack.name);
    if (!item) throw Error("UpdateTimersPosition, Cant get hierachy item: " + pack.name);
    const Vec2 offset = pack.rects.at(index).localPosition.GetValue();
    const Vec2 scale = GameplayHierachyManager::Instance()->screenScalerRectTransform->LocalScale();
    // An index past the pack's rects has already thrown at the lookup of the offset above.
    timer.SetPosition(item->GetPart(index)->go_s->Position() - offset * scale);
    timer.SetLocalZ(0);
}

}  // namespace

bool GeneralResourcesManager::BuildTimers(Ref<Node> restaurantRoot, bool fromResources) {
    timerPackData_FoodTimer = ReadPacks(ZanforUtilities::TIMER_FILENAME, fromResources);
    foodTimers.clear();
    CloneTimers(restaurantRoot, ZanforUtilities::GO_NAME_TIMERS_FATHER, timerPackData_FoodTimer, timerBundleGo,
                [this](const std::string& name, Ref<Node> go) { foodTimers[name].push_back(Make<FoodTimer>(go)); });
    // Also goes over the heat packs, which may still be those of the previous restaurant if its
    // gauges have not been rebuilt yet. Their null gauges are skipped before any item lookup, so
    // old names do not raise an error here.
    UpdateTimersPosition();
    return true;
}

bool GeneralResourcesManager::BuildHeatTimer(Ref<Node> restaurantRoot, bool fromResources) {
    timerPackData_HeatTimer = ReadPacks(ZanforUtilities::HEAT_TIMER_FILENAME, fromResources);
    heatTimers.clear();
    CloneTimers(restaurantRoot, ZanforUtilities::GO_NAME_HEAT_TIMERS_FATHER, timerPackData_HeatTimer,
                Templates::Load(kHeatTimerTemplate), [this](const std::string& name, Ref<Node> go) {
                    std::vector<Ref<HeatTimer>>& gauges = heatTimers[name];
                    const Ref<HeatTimer> gauge = go->GetOrAddComponent<HeatTimer>();
                    // Count is read before push_back, so it is the index of the gauge being added:
                    // the first gets part 0, the second part 1.
                    gauge->Init(*RestaurantController::Instance()->GetHierachyItem(name).GetPart(Count(gauges)));
                    gauges.push_back(gauge);
                });
    UpdateTimersPosition();
    return true;
}

void GeneralResourcesManager::UpdateTimersPosition() {
    for (const TimerPackData& pack : timerPackData_FoodTimer) {
        int index = 0;
        for (const FoodTimer* timer : foodTimers[pack.name]) PlaceTimer(*timer->father, pack, index++);
    }
    for (const TimerPackData& pack : timerPackData_HeatTimer) {
        int index = 0;
        for (const HeatTimer* gauge : heatTimers[pack.name]) {
            // Those of an earlier restaurant went with it.
            if (gauge) PlaceTimer(gauge->node(), pack, index++);
        }
    }
}

// Gives null for an unknown name as well as for an index outside the list; TimerToHide and
// TimerToRun turn that into an error.
FoodTimer* GeneralResourcesManager::FindFoodTimer(const std::string& itemName, int index) const {
    const auto pool = foodTimers.find(itemName);
    return pool != foodTimers.end() && IsIndexIn(pool->second, index) ? pool->second[index].Get() : nullptr;
}

FoodTimer& GeneralResourcesManager::TimerToHide(const std::string& itemName, int index) const {
    if (FoodTimer* timer = FindFoodTimer(itemName, index)) return *timer;
    throw Error(Format("{} hides timer failure at index: {}", itemName, index));
}

FoodTimer& GeneralResourcesManager::TimerToRun(const std::string& itemName, int index, FOOD_TIMER_TYPE type) const {
    if (FoodTimer* timer = FindFoodTimer(itemName, index)) return *timer;
    throw Error(Format("{} not found timer at index: {}, type: {}", itemName, index, EnumName(type)));
}

void GeneralResourcesManager::ShowFoodTimer(const std::string& itemName, int index, FOOD_TIMER_TYPE type, float time,
                                            bool offWhenCompleted, float runAtPercent, bool forcePlayBeforeGameStart) {
    // This comes before the lookup, so a call made ahead of the level's start does nothing, even
    // for an item without timers.
    if (!GameplayManager::LevelStarted && !forcePlayBeforeGameStart) return;
    TimerToRun(itemName, index, type).Run(type, time, offWhenCompleted, runAtPercent);
}

bool GeneralResourcesManager::FoodTimerInState(const std::string& itemName, int index, FOOD_TIMER_TYPE type) const {
    // The COUNT value is answered first and needs no timer. Other types throw when the timer is
    // missing.
    return type == FOOD_TIMER_TYPE::FOOD_TIMER_TYPE_COUNT || TimerToRun(itemName, index, type).Equals(type);
}

void GeneralResourcesManager::CheckAndReRunAllFoodTimers(const std::string& itemName) {
    if (!foodTimers.contains(itemName)) throw Error(itemName + " CheckAndReRunAllFoodTimers not found this item");
    const HierachyItem& item = RestaurantController::Instance()->GetHierachyItem(itemName);
    int index = 0;
    // Timer and part are paired by position, so the item needs a part for each of its timers.
    for (FoodTimer* timer : foodTimers.at(itemName)) timer->CheckAndReRun(*item.GetPart(index++));
}

void GeneralResourcesManager::ActiveTimerTeflon(const std::string& itemName, int index, bool active) {
    TimerToHide(itemName, index).SetActiveTeflon(active);
}

void GeneralResourcesManager::HideFoodTimer(const std::string& itemName, int index) {
    TimerToHide(itemName, index).Hide();
}

void GeneralResourcesManager::HideFoodTimerAll() {
    for (const auto& [name, pool] : foodTimers) {
        for (FoodTimer* timer : pool) timer->Hide();
    }
}

void GeneralResourcesManager::ConvertToBoostTimeOrBackToNormal(const std::string& itemName, int index, float totalTime,
                                                               bool offWhenCompleted) {
    // BOOST_TIME only fills in the error text here; the lookup goes by name and index.
    TimerToRun(itemName, index, FOOD_TIMER_TYPE::BOOST_TIME)
        .ConvertToBoostTimeOrBackToNormal(totalTime, offWhenCompleted);
}

}  // namespace Gameplay
