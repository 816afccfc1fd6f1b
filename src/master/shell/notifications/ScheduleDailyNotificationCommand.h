#pragma once

#include "commands/CommandImmediate.h"
#include "engine/ports/IClock.h"
#include "master/shell/notifications/INotificationsService.h"

#include <chrono>

namespace quillmoor {

/// Schedules the daily reminder to come back and play for a day and a minute from now, replacing the
/// one scheduled at the last start-up. It is dropped when the player has notifications off.
class ScheduleDailyNotificationCommand final
    : public Marrowfield::Commands::CommandImmediate<ScheduleDailyNotificationCommand> {
public:
    static constexpr int DAILY_NOTIFICATION_ID = 1000;
    static constexpr const char* DAILY_NOTIFICATION_TITLE = "🌴 Quillmoor Awaits! 🦄";
    static constexpr const char* DAILY_NOTIFICATION_TEXT = "👋 Hello, Adventurous Popper! 🌈";
    /// Always added, so that an immediate reminder still lies in the future when it is scheduled.
    static constexpr std::chrono::minutes IMMEDIATE_DELAY{1};
    static constexpr std::chrono::hours DAILY_DELAY{24};

    explicit ScheduleDailyNotificationCommand(quill::Injector& in) : _notificationsService(in), _clock(in) {}

    /// A reminder a minute from now instead of a day and a minute, for trying it out.
    ScheduleDailyNotificationCommand& SendImmediate(bool immediate) {
        _immediate = immediate;
        return *this;
    }

    void Execute() override;

private:
    quill::Injected<INotificationsService> _notificationsService;
    quill::Injected<quill::IClock> _clock;
    bool _immediate = false;
};

} // namespace quillmoor
