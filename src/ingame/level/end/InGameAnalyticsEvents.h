#pragma once

#include "core/BubbleColor.h"
#include "core/InGameBoostType.h"
#include "core/LostTrigger.h"
#include "core/PcType.h"
#include "engine/content/Record.h"
#include "ingame/level/end/BaseInGameAnalyticsEvent.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The level has been built and is about to be played.
class LevelStartedAnalyticsEvent final : public BaseInGameAnalyticsEvent {
public:
    std::string EventId() const override { return "LevelStartedAnalyticsEvent"; }

    BOOST_DESCRIBE_CLASS(LevelStartedAnalyticsEvent, (BaseInGameAnalyticsEvent), (), (), ())
};

/// A move has come to rest; one object is reused for every move of a level.
class UserMoveFinishedAnalyticsEvent final : public BaseInGameAnalyticsEvent {
public:
    std::string EventId() const override { return "UserMoveFinishedAnalyticsEvent"; }

    quillmoor::PcType PowerUpType = quillmoor::PcType::NONE;
    /// The shot bubble's colour name, "NA" for a bubble without colour.
    std::string UsedBubbleColor;
    int CurrentMoveElementsExplosionsAmount = 0;

    BOOST_DESCRIBE_CLASS(UserMoveFinishedAnalyticsEvent, (BaseInGameAnalyticsEvent),
                         (PowerUpType, UsedBubbleColor, CurrentMoveElementsExplosionsAmount), (), ())
};

/// The level is won; the end-level party is about to start.
class LevelWinAnalyticsEvent final : public BaseInGameAnalyticsEvent {
public:
    std::string EventId() const override { return "LevelWinAnalyticsEvent"; }

    BOOST_DESCRIBE_CLASS(LevelWinAnalyticsEvent, (BaseInGameAnalyticsEvent), (), (), ())
};

/// The level is lost, or the player quit it.
class LostLevelAnalyticsEvent final : public BaseInGameAnalyticsEvent {
public:
    explicit LostLevelAnalyticsEvent(quillmoor::LostTrigger trigger)
        : LostTrigger(quill::EnumName(trigger)) {}
    std::string EventId() const override { return "LostLevelAnalyticsEvent"; }

    std::string LostTrigger;

    BOOST_DESCRIBE_CLASS(LostLevelAnalyticsEvent, (BaseInGameAnalyticsEvent), (LostTrigger), (), ())
};

/// The end-level party is over, played out or skipped.
class WinLevelPartyFinishedAnalyticsEvent final : public BaseInGameAnalyticsEvent {
public:
    std::string EventId() const override { return "WinLevelPartyFinishedAnalyticsEvent"; }

    BOOST_DESCRIBE_CLASS(WinLevelPartyFinishedAnalyticsEvent, (BaseInGameAnalyticsEvent), (), (), ())
};

/// A boost's target has been chosen.
class InGameBoostActivationAnalyticsEvent final : public BaseInGameAnalyticsEvent {
public:
    explicit InGameBoostActivationAnalyticsEvent(InGameBoostType boost) : BoostType(quill::EnumName(boost)) {}
    std::string EventId() const override { return "InGameBoostActivation"; }

    std::string BoostType;

    BOOST_DESCRIBE_CLASS(InGameBoostActivationAnalyticsEvent, (BaseInGameAnalyticsEvent), (BoostType), (), ())
};

} // namespace quillmoor
