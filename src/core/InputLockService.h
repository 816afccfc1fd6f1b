#pragma once

#include "QoServices/QoInputLockService/InputLockService/InputLockService.h"
#include "core/InputLockTag.h"

namespace quillmoor {

using InputLock = QoInputLockService::InputLock<InputLockTag>;
using IInputLockService = QoInputLockService::IInputLockService<InputLockTag>;
using IInputLockServiceSubscription = QoInputLockService::IInputLockServiceSubscription<InputLockTag>;
using IInputLockUtility = QoInputLockService::IInputLockUtility<InputLockTag>;
using ScopedInputLock = QoInputLockService::ScopedInputLock<InputLockTag>;

/// The game's input lock service, over `InputLockTag`.
class InputLockService final : public QoInputLockService::InputLockService<InputLockTag> {
public:
    using QoInputLockService::InputLockService<InputLockTag>::InputLockService;
};

/// The game's input lock utility, over `InputLockTag`.
class InputLockUtility final : public QoInputLockService::InputLockUtility<InputLockTag> {
public:
    using QoInputLockService::InputLockUtility<InputLockTag>::InputLockUtility;
};

} // namespace quillmoor
