#pragma once

#include "core/TutorialType.h"
#include "master/playerdata/analytics/AnalyticsEventBase.h"

namespace quillmoor {

/// A tutorial passed its should-play test and is about to play; `TutorialId` goes by its name.
class StartedTutorialAnalyticsEvent final : public AnalyticsEventBase {
public:
    explicit StartedTutorialAnalyticsEvent(TutorialType tutorialId) : TutorialId(tutorialId) {}
    std::string EventId() const override { return "StartedTutorialAnalyticsEvent"; }

    TutorialType TutorialId;

    BOOST_DESCRIBE_CLASS(StartedTutorialAnalyticsEvent, (AnalyticsEventBase), (TutorialId), (), ())
};

/// A tutorial played to its end and was recorded as finished.
class FinishedTutorialAnalyticsEvent final : public AnalyticsEventBase {
public:
    explicit FinishedTutorialAnalyticsEvent(TutorialType tutorialId) : TutorialId(tutorialId) {}
    std::string EventId() const override { return "FinishedTutorialAnalyticsEvent"; }

    TutorialType TutorialId;

    BOOST_DESCRIBE_CLASS(FinishedTutorialAnalyticsEvent, (AnalyticsEventBase), (TutorialId), (), ())
};

} // namespace quillmoor
