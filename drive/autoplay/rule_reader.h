/*
 * Reads the components of one item and writes the resulting rules straight into the private tables
 * of the model, which has `RuleReader` as a friend.
 */
#pragma once

#include "drive/autoplay/kitchen_model.h"
#include "kitchen/item/hierachy_item.h"

namespace drive {

/// Translates the components of one kitchen item into the model's rules.
class RuleReader {
public:
    // The model must already hold the item at that index, and an entry for it in `handlers_`.
    RuleReader(KitchenModel& model, int item) : model_(model), index_(item), item_(model.Item(item)) {}

    void Read();

private:
    void ReadChangeState(USER_INTERACTION_TYPE kind);
    void ReadCreate(USER_INTERACTION_TYPE kind);
    void ReadServe(USER_INTERACTION_TYPE kind);
    void ReadHide(USER_INTERACTION_TYPE kind);
    void ReadStateFlow();
    void ReadChainedChanges(const std::optional<ChangeStateToChangeStateData>& data);
    void ReadCreateOnChange();

    void AddHandler(USER_INTERACTION_TYPE kind, std::vector<RuleGroup> groups);
    void AddReaction(bool onComplete, Rule rule);
    Role Needing(int item, const SpineState& state = {}, int pausing = -1);
    // Calls add up on one role, so they must come in the order in which the changes happen.
    void SetChange(Role& role, const Gameplay::OwnerChange& change);
    void SetCreation(Rule& rule, const std::string& itemName, const std::string& animation, int quantity);
    bool IsAtUpgrade(const std::string& itemName, int upgradeIndex) const;

    KitchenModel& model_;
    int index_;
    const Gameplay::HierachyItem& item_;
};

}  // namespace drive
