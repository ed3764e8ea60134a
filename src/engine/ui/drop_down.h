#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class Text;

/// A choice of one among several texts. A tap opens the `list` under it, which holds a copy of `item` for each
/// option; a tap on a row chooses it and closes the list, and a tap on the `blocker` around it closes it unchanged.
/// `caption` shows the chosen option. Options are terms, so they follow the language.
///
///     <DropDown name="ddReason" options="Survey/reason_a Survey/reason_b" size="700 96"/>
class DropDown : public Button {
    COMPONENT(DropDown, Button);

    Ref<Text> caption;
    Ref<Node> list;
    Ref<Node> item;
    Ref<Node> blocker;
    std::vector<std::string> options;
    /// The height of one row of the list.
    float rowHeight = 88;

    Event<int> onValueChanged;

    int GetValue() const { return value; }
    /// Raises `onValueChanged` when the value changes. Out of range values are clamped.
    void SetValue(int chosen);
    void SetValueWithoutNotify(int chosen);
    void SetOptions(std::vector<std::string> terms);
    bool IsExpanded() const;
    void Show();
    void Hide();
    void Fire() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Change(int chosen, bool notify);
    void Refresh();
    void BuildRows();

    int value = 0;
    std::vector<Ref<Node>> rows_;
};

}  // namespace engine
