#pragma once

#include "engine/engine.h"

// Shows a column's scroll arrows while it holds more buttons than fit.
class ColumnArrows : public Component {
    COMPONENT(ColumnArrows, Component);

    Ref<Node> content, arrows;

protected:
    void LateUpdate() override;
};
