#pragma once

#include "master/playerdata/analytics/AnalyticsParameters.h"

#include <string>

namespace quillmoor {

/// Sends analytics events: fills their common properties, then logs one cloud event named by the
/// event's `EventId` with every property as a text parameter. Nothing is sent before the player has
/// agreed to the consent.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Whether each parameter is also written to the game's log.
    virtual bool ShouldPrintFullAnalytic() const = 0;
    virtual void SetShouldPrintFullAnalytic(bool shouldPrint) = 0;

    template <class TEvent>
    void SendEvent(TEvent event) {
        FillCommonProperties(event);
        Send(event.EventId(), ParametersOf(event));
    }

protected:
    virtual void FillCommonProperties(AnalyticsEventBase& event) = 0;
    virtual void Send(const std::string& eventId, AnalyticsParameterList parameters) = 0;
};

} // namespace quillmoor
