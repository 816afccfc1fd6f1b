/*
 * Fills an event's common parameters from the player's shared state and hands the finished
 * parameter list to the cloud backend. `IAnalyticsService::SendEvent` drives it:
 * `FillCommonProperties` writes into the event, `ParametersOf` turns the event into text, and
 * `Send` logs the result, so the fill must come first. The consent is looked up at each send, so a
 * changed answer counts from the next event.
 */
#include "master/playerdata/analytics/AnalyticsService.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace quillmoor {

namespace {

/// An amount truncated to an integer. Amounts come from the save, and a float beyond the range of an int
/// has no defined conversion, so such an amount reads as the nearest end of the range.
int Truncated(float amount) {
    constexpr float INT_BEYOND_HIGHEST = 2147483648.0f; // 2^31, exact as a float
    if (std::isnan(amount)) {
        return 0;
    }
    // Every float below 2^31 fits an int, the largest being 2147483520, so `>=` is the exact
    // limit. For example 12.9 gives 12 and 3e9 gives 2147483647.
    if (amount >= INT_BEYOND_HIGHEST) {
        return std::numeric_limits<int>::max();
    }
    // Strictly less, because -2^31 is itself a valid int and converts exactly.
    if (amount < -INT_BEYOND_HIGHEST) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(amount);
}

} // namespace

std::string AnalyticsService::FormatInvariantGeneral(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // `floor` rounds towards the past, so the time of day below is never negative, even before
    // 1970. For example 90061 seconds after the epoch is day 1 with 3661 seconds left: "01/02/1970
    // 01:01:01".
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
    // Without a signed-in user the id stays null, and `ParametersOf` then sends `UserId` as empty
    // text rather than leaving it out.
    event.UserId = user ? std::optional<std::string>{user->id} : std::nullopt;
    event.Time = FormatInvariantGeneral(_clock->UtcNow());
    event.Version = _engine->Options().version;
    event.Coins = Truncated(_inventory->GetAmount(SkuType::COIN));
    event.Life = _life->GetCurrentUserLifeGamesCount();
    event.LevelNumber = _progression->LevelNumber;
    event.TimeUntilNextLifeSeconds = static_cast<int>(_life->GetTimeUntilNextLife().count());
    event.BoostRemoveLineAmount = Truncated(_inventory->GetAmount(SkuType::LINE_BOOST));
    event.BoostRemoveColumnAmount = Truncated(_inventory->GetAmount(SkuType::COLUMN_BOOST));
    event.BoostRemoveCellAmount = Truncated(_inventory->GetAmount(SkuType::REMOVE_ONE_CELL_BOOST));
    event.BoostFillPowerUpAmount = Truncated(_inventory->GetAmount(SkuType::FILL_POWER_UP_BOOST));
}

void AnalyticsService::Send(const std::string& eventId, AnalyticsParameterList parameters) {
    // Anything but AGREED drops the event, so an unanswered consent counts the same as a declined
    // one.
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
