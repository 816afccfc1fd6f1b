#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>

namespace quillmoor {

/// One analytics event: its name and, as text parameters, every described public property of its class
/// and bases, among them the common properties below, which the analytics service fills in as it sends.
/// Derived events describe themselves with this class among their bases.
class AnalyticsEventBase {
public:
    virtual ~AnalyticsEventBase() = default;
    /// The event's name, sent also as the parameter "EventId".
    virtual std::string EventId() const = 0;

    std::optional<std::string> UserId;
    std::string Time;
    std::string Version;
    int Coins = 0;
    int Life = 0;
    int LevelNumber = 0;
    int TimeUntilNextLifeSeconds = 0;
    int BoostRemoveLineAmount = 0;
    int BoostRemoveColumnAmount = 0;
    int BoostRemoveCellAmount = 0;
    int BoostFillPowerUpAmount = 0;

    BOOST_DESCRIBE_CLASS(AnalyticsEventBase, (),
                         (UserId, Time, Version, Coins, Life, LevelNumber, TimeUntilNextLifeSeconds,
                          BoostRemoveLineAmount, BoostRemoveColumnAmount, BoostRemoveCellAmount,
                          BoostFillPowerUpAmount),
                         (), ())
};

} // namespace quillmoor
