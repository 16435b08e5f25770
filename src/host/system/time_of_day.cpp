#include "host/system/time_of_day.hpp"

#include <ctime>

namespace sundotte {
namespace {

std::uint32_t local_time_hundredths() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second (tm_sec 60) is held at the day's last second.
  int seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
  return static_cast<std::uint32_t>(
      std::int64_t{(local.tm_hour * 60 + local.tm_min) * 60 + seconds} * 100 +
      now.tv_nsec / 10'000'000);
}

}  // namespace

std::uint32_t start_time_hundredths(const std::optional<std::uint32_t>& given) {
  return given ? *given : local_time_hundredths();
}

}  // namespace sundotte
