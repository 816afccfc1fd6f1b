#pragma once

#include "master/playerdata/analytics/AnalyticsEventBase.h"

namespace quillmoor {

/// The player switched the music on or off.
class MusicFlagChangedAnalyticsEvent final : public AnalyticsEventBase {
public:
    explicit MusicFlagChangedAnalyticsEvent(bool isMusicOn) : IsMusicOn(isMusicOn) {}
    std::string EventId() const override { return "MusicFlagChangedAnalyticsEvent"; }

    bool IsMusicOn;

    BOOST_DESCRIBE_CLASS(MusicFlagChangedAnalyticsEvent, (AnalyticsEventBase), (IsMusicOn), (), ())
};

/// The player switched the sound effects on or off.
class SoundsFlagChangedAnalyticsEvent final : public AnalyticsEventBase {
public:
    explicit SoundsFlagChangedAnalyticsEvent(bool isSoundsOn) : IsSoundsOn(isSoundsOn) {}
    std::string EventId() const override { return "SoundsFlagChangedAnalyticsEvent"; }

    bool IsSoundsOn;

    BOOST_DESCRIBE_CLASS(SoundsFlagChangedAnalyticsEvent, (AnalyticsEventBase), (IsSoundsOn), (), ())
};

} // namespace quillmoor
