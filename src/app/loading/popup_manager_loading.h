#pragma once

// Hands the popup manager the waiting indicator's start, which drives the indicator of this floor.
void HandDownLoadingTime();
