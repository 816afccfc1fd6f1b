#pragma once

#include "master/shell/notifications/NotificationChanelType.h"

#include <chrono>
#include <optional>
#include <string>

namespace quillmoor {

/// A wall-clock time on the player's device, as the player reads it.
using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

/// One notification to schedule: what it says, when it shows (in the player's local time) and on which
/// channel; with an id, it replaces whatever was scheduled under that id.
struct ScheduleNotificationData {
    ScheduleNotificationData(std::string title, std::string text, LocalDateTime fireTime,
                             NotificationChanelType chanelType)
        : Title(std::move(title)), Text(std::move(text)), FireTime(fireTime), ChanelType(chanelType) {}

    std::string Title;
    std::string Text;
    LocalDateTime FireTime;
    NotificationChanelType ChanelType;
    std::optional<std::string> SmallIcon;
    std::optional<std::string> LargeIcon;
    std::optional<int> NotificationId;
};

} // namespace quillmoor
