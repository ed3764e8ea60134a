/*
 * Tests how the piggy bank picks its table row, fills with each win, counts down, empties and
 * comes back, and how the win strip shows the gain. The bank's state lives in the "gp_" entries of
 * the store save, while the chosen row is remembered by GemPackManager until it is reset. Tests
 * that need exact numbers replace the shipped rows with a single one, write the save directly and
 * then drive the manager through wins and clock jumps.
 */
#include "shop/piggy_bank/gem_pack_manager.h"
#include "data/config/game_config_manager.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/core/clock.h"
#include "foundation/time/date_time_utils.h"
#include "harness/game_test.h"
#include "shop/piggy_bank/piggy_bank_drop_down.h"
#include "shop/piggy_bank/table_piggy_bank.h"

namespace {

class PiggyBankTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DataManager::SetRestaurantLevels(1, 14);
        // The chosen row is remembered in a static, so it is dropped for each test to choose from
        // its own save.
        GemPackManager::ResetPiggyBankCurrentData();
    }
    static DataManagerBase& Store() { return *DataManager::GetDataModel().store; }
    // Returned by reference, so that a test can put its own rows into the live table.
    static std::vector<PiggyBankData>& Rows() { return GameConfigManager::Instance()->tablePiggyBank->configs; }
    // The countdown is fixed at an hour and the unlock level lies below the level set in SetUp, so
    // the bank is open in every test that uses such a row.
    static PiggyBankData Row(int id, int unlock, int max, int add, int mode, int reactive) {
        return {.id = id,
                .unlockAmmount = unlock,
                .maxAmmount = max,
                .addAmmount = add,
                .countDown = 3600,
                .countDownMode = mode,
                .reactiveInterval = reactive,
                .productId = "piggy_small",
                .price = 2.99f,
                .unlockAt = LevelConfigure(1, 13, 1)};
    }
};

TEST_F(PiggyBankTest, ChoosesTheRowByTheStoredIdTheNextIdAndTheAmount) {
    // The shipped table: the old pack 7 (max 300) first, the new pack 10 last (max 120).
    struct Case {
        int storedId, nextId, amount, chosen, storedAfter;
    };
    // With no pack stored (0), up to 120 gems fit the new pack 10, and 121 keep the old pack 7,
    // whatever the next id says. A stored -1 stays with pack 10 even at 500, and a stored 7 stays
    // with 7. The unknown 42 falls back to pack 7 without being overwritten.
    for (const Case& c :
         {Case{0, -1, 0, 10, -1}, Case{0, -1, 121, 7, 7}, Case{0, 7, 121, 7, 7}, Case{0, 7, 120, 10, -1},
          Case{-1, -1, 500, 10, -1}, Case{7, -1, 0, 7, 7}, Case{42, -1, 0, 7, 42}}) {
        Store().SetInt("gp_id", c.storedId);
        Store().SetInt("gp_next_id", c.nextId);
        Store().SetInt("gp_amount", c.amount);
        // Without this the row chosen for the previous case would be returned again.
        GemPackManager::ResetPiggyBankCurrentData();
        ASSERT_NE(GemPackManager::GetActivePiggyBankData(), nullptr);
        EXPECT_EQ(GemPackManager::GetActivePiggyBankData()->id, c.chosen) << c.storedId << " " << c.amount;
        EXPECT_EQ(Store().GetInt("gp_id"), c.storedAfter) << c.storedId << " " << c.amount;
    }
}

// A boot that loads the tables again frees the rows that the bank had chosen from.
TEST_F(PiggyBankTest, TheChosenRowIsReadFromTheTablesLoadedLast) {
    const PiggyBankData* before = GemPackManager::GetActivePiggyBankData();
    ASSERT_NE(before, nullptr);
    // The id is copied now, since the pointer may no longer be valid once the tables are loaded
    // again.
    const int id = before->id;
    GameConfigManager::Instance()->Init();
    const PiggyBankData* after = GemPackManager::GetActivePiggyBankData();
    ASSERT_NE(after, nullptr);
    // The pointer must lie inside the current rows; an equal id alone could also come from the old
    // ones.
    EXPECT_GE(after, Rows().data());
    EXPECT_LT(after, Rows().data() + Rows().size());
    EXPECT_EQ(after->id, id);
}

TEST_F(PiggyBankTest, FillsToTheTopAndCountsDownFromThere) {
    // Adds 40 a win up to 400, so 390 + 40 = 430 is cut to 400.
    Rows() = {Row(10, 200, 400, 40, 1, 86400)};
    Store().SetInt("gp_amount", 390);
    GemPackManager::AddGemPackAmount();
    EXPECT_EQ(GemPackManager::GetGemPackAmount(), 400);
    EXPECT_EQ(GemPackManager::amountBeforeGain, 390) << "the effects count from here, not from 400 - 40";
    EXPECT_TRUE(GemPackManager::IsCountDown());
    // A win into a full bank must not write the timer again, or each win would put off the end.
    const std::string timer = Store().GetString("gp_timer");
    GemPackManager::AddGemPackAmount();
    EXPECT_EQ(GemPackManager::GetGemPackAmount(), 400);
    EXPECT_EQ(Store().GetString("gp_timer"), timer);

    // One second past the hour's countdown, with the bank full, so it is due to be emptied.
    Clock::JumpWallClock(3601);
    EXPECT_TRUE(GemPackManager::NeedReset());
    GemPackManager::Reset();
    GemPackManager::SetGemPackReactiveTimeIfHasLogic();
    EXPECT_EQ(GemPackManager::GetGemPackAmount(), 0);
    EXPECT_FALSE(GemPackManager::CanShowGemPackBtn()) << "an emptied bank waits for its reactive time";
    GemPackManager::AddGemPackAmount();
    EXPECT_EQ(GemPackManager::GetGemPackAmount(), 0) << "and does not fill meanwhile";
    // The row's interval is a day, and after it the bank may be shown again.
    Clock::JumpWallClock(86400);
    EXPECT_TRUE(GemPackManager::CanShowGemPackBtn());
}

TEST_F(PiggyBankTest, AnUnreadableReactiveTimeDoesNotHideTheBankForEver) {
    Rows() = {Row(10, 80, 120, 5, 1, 86400)};
    Store().SetInt("gp_amount", 10);
    // Text that is no date counts as no waiting time at all.
    Store().SetString("gp_reactive", "not a date");
    EXPECT_TRUE(GemPackManager::CanShowGemPackBtn());
}

TEST_F(PiggyBankTest, WithoutAnIntervalTheBankComesBackWithTheNextRestaurant) {
    Rows() = {Row(10, 80, 120, 5, 1, 0)};
    Store().SetInt("gp_amount", 100);
    GemPackManager::OnBuy();
    GemPackManager::Reset();
    EXPECT_FALSE(GemPackManager::IsUnlock() && GemPackManager::CanShowGemPackBtn() &&
                 GemPackManager::GetGemPackAmount());
    EXPECT_FALSE(GemPackManager::CanShowGemPackBtn());
    // The save now names a restaurant other than the one the bank was emptied in, which is what
    // ends the wait when no interval is set.
    Store().SetInt("gp_resid", 99);
    EXPECT_TRUE(GemPackManager::CanShowGemPackBtn());
}

TEST_F(PiggyBankTest, ModeZeroCountsDownFromTheUnlockAmount) {
    // In mode 0 the win to 100 + 100 = 200 reaches the unlock amount and starts the countdown,
    // though the top is 400.
    Rows() = {Row(10, 200, 400, 100, 0, 0)};
    Store().SetInt("gp_amount", 100);
    GemPackManager::AddGemPackAmount();
    EXPECT_TRUE(GemPackManager::IsCountDown());
    Clock::JumpWallClock(3601);
    EXPECT_FALSE(GemPackManager::NeedReset()) << "ended below the top: nothing happens yet";
    // Two more wins lift 200 to 300 and then 400. The countdown is already over, so reaching the
    // top makes the reset due.
    GemPackManager::AddGemPackAmount();
    GemPackManager::AddGemPackAmount();
    EXPECT_TRUE(GemPackManager::NeedReset());
}

// A win that fills the bank shows it full at once; below the top the win's gems fly in and count up to the amount.
TEST_F(PiggyBankTest, TheWinStripFliesGemsOnlyIntoABankThatIsNotFull) {
    Rows() = {Row(10, 40, 400, 40, 1, 0)};
    // 360 + 40 fills the bank, so the strip shows 400 from the start. 300 + 40 leaves room, so it
    // begins at 300 and counts up to 340.
    for (const auto& [start, shownFirst, flies] : {std::tuple{360, "400", false}, {300, "300", true}}) {
        Store().SetInt("gp_amount", start);
        GemPackManager::AddGemPackAmount();
        Node& strip = Show(R"(<Include template="Prefabs/UI/GamePlay/Results/PiggyBankDropDown"/>)");
        EXPECT_EQ(TextOf("txtGem"), shownFirst) << start;
        const auto flying = [&] {
            int shown = 0;
            for (const Ref<Image>& image : strip.GetComponentsInChildren<Image>()) {
                // Only fliers visible at this moment count, as hidden ones may stay in the tree.
                shown += image->node().Name() == "gemFlier" && image->IsActiveInTree();
            }
            return shown;
        };
        // Looks in the middle of the flight; four seconds later the text must have reached the
        // final amount in both cases.
        RunFor(2);
        EXPECT_EQ(flying() > 0, flies) << start;
        RunFor(4);
        EXPECT_EQ(TextOf("txtGem"), Strings::ToString(GemPackManager::GetGemPackAmount())) << start;
        // Removed before the next pass, so that the text is not read from the old strip.
        Destroy(strip);
        RunFrames();
    }
}

TEST(PiggyBankStrip, SpreadsTheGainOverItsGemsAndEndsOnTheAmount) {
    // The gain is shared over ten gems and rounded down: from 100 to 105, three landed gems give 5
    // * 3 / 10 = 1, so 101 is shown. The tenth always ends on the amount itself.
    for (const auto& [before, amount, landed, shown] : {std::tuple{390, 400, 0, 390},
                                                        {390, 400, 5, 395},
                                                        {390, 400, 10, 400},
                                                        {100, 105, 3, 101},
                                                        {100, 105, 10, 105},
                                                        {0, 40, 9, 36}}) {
        EXPECT_EQ(PiggyBankDropDown::ShownAfter(before, amount, landed), shown) << before << " " << landed;
    }
}

}  // namespace
