#pragma once

#include "ui/popups/ui_pop_windows.h"

struct APIResultBase;

// The last question: the player types the word, and the delete button asks the server to delete the account.
class UIDeleteConfirm : public UIPopWindows {
    COMPONENT(UIDeleteConfirm, UIPopWindows);

    static constexpr const char* kWord = "confirm";

    // Whether the typed text is the word, in any case.
    static bool Passes(const std::string& text);

    void CheckWord(const std::string& text);
    void OnClickDelete();

    Ref<Button> btnDelete, btnDeleteDis, btnCancel;
    Ref<InputField> input;

protected:
    void Start() override;

private:
    void OnDeleted(const std::shared_ptr<APIResultBase>& result);
};
