#pragma once

#include "master/playerdata/analytics/AnalyticsEventBase.h"

namespace quillmoor {

/// Sent once per launch, when start-up has started the first scene; it carries the common parameters.
class SessionStartedAnalyticsEvent final : public AnalyticsEventBase {
public:
    std::string EventId() const override { return "SessionStartedAnalyticsEvent"; }

    BOOST_DESCRIBE_CLASS(SessionStartedAnalyticsEvent, (AnalyticsEventBase), (), (), ())
};

} // namespace quillmoor
