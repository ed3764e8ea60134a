#pragma once

#include "foundation/singletons/singleton_persistent.h"

namespace Vostrel {

// Short notices of the system, and copying a field to its clipboard. Only Android starts or copies anything.
class Toast : public SingletonPersistent<Toast> {
    COMPONENT(Toast, SingletonPersistent<Toast>);

    void showToast();
    void showToastOnUiThread(std::string text);
    void ToAndroidClipBoard(Ref<InputField> txtField);
    void toClipBoardOnUiThread();

    std::string toastString;
    std::string input;

protected:
    void Start() override;
};

}  // namespace Vostrel
