#pragma once

#include "engine/injection/Container.h"

#include <boost/describe.hpp>

namespace quillmoor {

/// How strongly the device should buzz under the player's finger.
enum class HapticFeedbackType : int { NONE = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };
BOOST_DESCRIBE_ENUM(HapticFeedbackType, NONE, LIGHT, MEDIUM, HEAVY)

/// Asks the device for a short vibration. A request is a wish: the platform may ignore it.
class IHapticFeedbackService {
public:
    virtual ~IHapticFeedbackService() = default;
    virtual void PlayFeedback(HapticFeedbackType type) = 0;
};

/// The game's haptics: it accepts every request and plays none, since Quillmoor ships without
/// vibration; buttons still ask, so that a platform that vibrates only has to replace this service.
class HapticFeedbackService final : public IHapticFeedbackService {
public:
    explicit HapticFeedbackService(quill::Injector&) {}

    void PlayFeedback(HapticFeedbackType) override {}
};

} // namespace quillmoor
