/*
 * Answers questions about the tutorials from their data, reaching the manager through the `find`
 * hook where it needs the current one. The two booster questions look at different tutorials:
 * IsShowTutForBoost at the last one shown, IsBoostFreeForTutorial at the manager's current one and
 * the saved progress.
 */
#include "ui/guide/tutorial_map_view.h"

#include "data/currency/boost_type.h"
#include "data/save/data_manager.h"

TutorialMapView& TutorialMapView::Get() {
    if (TutorialMapView* view = Find()) return *view;
    throw Error("Followed an empty reference (TutorialMapManager*)");
}

bool TutorialMapView::CheckHasStep(const std::shared_ptr<TutorialModel>& tutorial) {
    // With three steps, current_step 0 to 2 passes and 3 means that none is left. SetFocusPosition
    // relies on this before it indexes the list.
    return tutorial && tutorial->current_step < static_cast<int>(tutorial->list_step.size());
}

std::shared_ptr<TutorialModel> TutorialMapView::SetFocusPosition(std::shared_ptr<TutorialModel> tutorial, Vec2 first,
                                                                 Vec2 second) {
    if (!CheckHasStep(tutorial)) return tutorial;
    // The step is changed in place, so everyone who shares this tutorial sees the new places; the
    // pointer returned is the one passed in.
    StepTutorialModel& step = *tutorial->list_step[tutorial->current_step];
    step.focus_pos_x1 = first.x;
    step.focus_pos_y1 = first.y;
    step.focus_pos_x2 = second.x;
    step.focus_pos_y2 = second.y;
    return tutorial;
}

bool TutorialMapView::IsShowTutForBoost(BOOST_TYPE type) {
    // These keys differ from those of the purchase lessons below: for TEFLON it is "no_burn2" here
    // and "buy_teflon" there.
    static const std::map<BOOST_TYPE, std::string> kUseTutorials{{BOOST_TYPE::MONEY_MAKER, "double_coin"},
                                                                 {BOOST_TYPE::TEFLON, "no_burn2"},
                                                                 {BOOST_TYPE::FLASH_FRY, "flash_fry"},
                                                                 {BOOST_TYPE::COMBO, "combo"},
                                                                 {BOOST_TYPE::HAPPY_HAND, "happy_hand"}};
    const auto use = kUseTutorials.find(type);
    return use != kUseTutorials.end() && lastShowTut && lastShowTut->key_tut == use->second;
}

bool TutorialMapView::IsBoostFreeForTutorial(BOOST_TYPE type) {
    static const std::map<BOOST_TYPE, std::string> kFreeLessons{{BOOST_TYPE::MONEY_MAKER, "buy_double_coin"},
                                                                {BOOST_TYPE::TEFLON, "buy_teflon"},
                                                                {BOOST_TYPE::FLASH_FRY, "buy_flashfry"}};
    const auto lesson = kFreeLessons.find(type);
    TutorialMapView* guide = Find();
    // A booster without a purchase lesson is never free, and without a manager none is.
    if (lesson == kFreeLessons.end() || !guide) return false;
    const std::shared_ptr<TutorialModel>& current = guide->CurrentTutorial();
    // Both conditions must hold: the lesson is the current tutorial, and its saved value is not
    // yet 1. Once that value is 1, the pack is no longer free, even while the lesson is still
    // current.
    return current && current->key_tut == lesson->second &&
           DataManager::GetDataModel().tutorial->GetInt(lesson->second) != 1;
}
