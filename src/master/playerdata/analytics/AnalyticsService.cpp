#include "master/playerdata/analytics/AnalyticsService.h"

#include <fmt/format.h>

namespace quillmoor {

std::string AnalyticsService::FormatInvariantGeneral(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto secondsSinceEpoch = floor<seconds>(time);
    const auto day = floor<days>(secondsSinceEpoch);
    const year_month_day date{day};
    const hh_mm_ss clock{secondsSinceEpoch - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void AnalyticsService::FillCommonProperties(AnalyticsEventBase& event) {
    const std::optional<quill::CloudAccount> user = _userStateService->GetUser();
    event.UserId = user ? std::optional<std::string>{user->id} : std::nullopt;
    event.Time = FormatInvariantGeneral(_clock->UtcNow());
    event.Version = _engine->Options().version;
    event.Coins = static_cast<int>(_inventory->GetAmount(SkuType::COIN));
    event.Life = _life->GetCurrentUserLifeGamesCount();
    event.LevelNumber = _progression->LevelNumber;
    event.TimeUntilNextLifeSeconds = static_cast<int>(_life->GetTimeUntilNextLife().count());
    event.BoostRemoveLineAmount = static_cast<int>(_inventory->GetAmount(SkuType::LINE_BOOST));
    event.BoostRemoveColumnAmount = static_cast<int>(_inventory->GetAmount(SkuType::COLUMN_BOOST));
    event.BoostRemoveCellAmount = static_cast<int>(_inventory->GetAmount(SkuType::REMOVE_ONE_CELL_BOOST));
    event.BoostFillPowerUpAmount = static_cast<int>(_inventory->GetAmount(SkuType::FILL_POWER_UP_BOOST));
}

void AnalyticsService::Send(const std::string& eventId, AnalyticsParameterList parameters) {
    if (_consents->GetConsentState(UserConsentType::GDPR) != UserConsentStateType::AGREED) {
        _log->Info("Analytics event {} is not sent: the player has not agreed to data collection", eventId);
        return;
    }
    _log->Info("Sending analytics event " + eventId);
    if (_shouldPrintFullAnalytic) {
        for (const auto& [name, value] : parameters) {
            _log->Info("Analytic parameter name: {}, value {}", name, value);
        }
    }
    _backend->Analytics().LogEvent(eventId, parameters);
    _log->Info("Sent analytics event " + eventId + " successfully");
}

} // namespace quillmoor
