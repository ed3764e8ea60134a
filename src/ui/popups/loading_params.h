#pragma once

// What the waiting indicator is opened with.
struct LoadingParams {
    bool hideMapBtn = true;
};
