#pragma once

#include "engine/core/Event.h"

namespace quillmoor {

/// The end-level party's banner and skip button.
class IWinLevelPartyUiViewActionsService {
public:
    virtual ~IWinLevelPartyUiViewActionsService() = default;
    /// Shows or hides the banner and the skip button together.
    virtual void SetPartyElementsActivation(bool isActive) = 0;
    /// Raised when the player presses skip.
    virtual quill::Event<void()>& OnSkipClickedEvent() = 0;
};

} // namespace quillmoor
