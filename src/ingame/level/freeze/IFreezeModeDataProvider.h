#pragma once

#include "engine/tasks/Task.h"

namespace quillmoor {

/// Freeze mode, which several parts consult; nothing in the game enters it, so both flags stay false.
class IFreezeModeDataProvider {
public:
    virtual ~IFreezeModeDataProvider() = default;
    virtual bool IsOnFreezeMode() const = 0;
    virtual bool IsDuringUnFreezeChainReaction() const = 0;
};

/// Write access to the freeze-mode flags.
class IFreezeModeDataSetter : public IFreezeModeDataProvider {
public:
    virtual void SetIsOnFreezeModeValue(bool value) = 0;
    virtual void SetIsDuringUnFreezeChainReactionValue(bool value) = 0;
};

/// Changes the freeze-mode flags, each only when the new value differs.
class IFreezeModeActionsService {
public:
    virtual ~IFreezeModeActionsService() = default;
    virtual void SetIsOnFreezeMode(bool value) = 0;
    virtual void SetIsDuringUnFreezeChainReaction(bool value) = 0;
};

/// The freeze buttons of the in-game screen; the screen offers none, so it shows nothing.
class IFreezeButtonsViewManager {
public:
    virtual ~IFreezeButtonsViewManager() = default;
    virtual void UpdateView() = 0;
};

/// The looks of entering and leaving freeze mode.
class IFreezeModeIndicationsManager {
public:
    virtual ~IFreezeModeIndicationsManager() = default;
    virtual quill::Task<> PlayGetIntoFreezeMode() = 0;
    virtual quill::Task<> PlayGetOutOfFreezeMode() = 0;
};

} // namespace quillmoor
