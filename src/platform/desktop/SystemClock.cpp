#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace quill {

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::minutes SystemClock::LocalOffset() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    // localtime_r may keep the zone it read first; the player can change zones while the game runs.
    tzset();
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return std::chrono::minutes{0};
    }
    // The offset in force now, daylight saving included, rather than the zone's standard one.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff});
}

} // namespace quill
