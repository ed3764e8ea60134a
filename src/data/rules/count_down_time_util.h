#pragma once

#include <string>

// The short texts of the time that is left.
namespace Qavi::Tools::CountDownTimeUtil {

// "01d:01h", "23h:59", "59m:59", "59s".
std::string GetTimeString(int seconds);
// The same, but "59:59" below an hour.
std::string GetTimerHeart(int seconds);
// As on the map's buttons.
std::string GetTimeEvent(int seconds);
std::string GetTimeEvent2(int seconds);

}  // namespace Qavi::Tools::CountDownTimeUtil
