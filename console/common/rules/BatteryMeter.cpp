/*
 * Maps a reported battery percentage to a gauge image and a caption; 255 means unknown.
 */
#include "console/common/rules/BatteryMeter.h"

namespace marivo {

std::optional<TBatteryReading> ReadBatteryPercentage(int percentage, std::string_view percentSign) {
  if (percentage == 255)
    return TBatteryReading{4, "??"};
  if (percentage < 0 || percentage > 100)
    return std::nullopt;
  // Example: 21-40 give image 1, 81-100 give image 4.
  const int image = percentage <= 20 ? 0 : (percentage - 1) / 20;
  return TBatteryReading{image, std::to_string(percentage) + std::string(percentSign)};
}

} // namespace marivo
