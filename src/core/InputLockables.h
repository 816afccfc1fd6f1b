#pragma once

#include "QoServices/QoInputLockService/InputLockService/ButtonInputLocker.h"
#include "QoServices/QoInputLockService/InputLockService/ColliderInputLocker.h"
#include "QoServices/QoInputLockService/InputLockService/CollidersContainerInputLocker.h"
#include "QoServices/QoInputLockService/InputLockService/EventTriggerInputLockable.h"
#include "QoServices/QoInputLockService/InputLockService/UiContainerInputLocker.h"
#include "core/InputLockTag.h"

namespace quillmoor {

/// The game's lockable for a button, over `InputLockTag`.
class ButtonInputLocker final : public QoInputLockService::ButtonInputLocker<InputLockTag> {
public:
    using QoInputLockService::ButtonInputLocker<InputLockTag>::ButtonInputLocker;
};

/// The game's lockable for a pointer area, over `InputLockTag`.
class ColliderInputLocker final : public QoInputLockService::ColliderInputLocker<InputLockTag> {
public:
    using QoInputLockService::ColliderInputLocker<InputLockTag>::ColliderInputLocker;
};

/// The game's lockable for every pointer area of a subtree, over `InputLockTag`.
class CollidersContainerInputLocker final
    : public QoInputLockService::CollidersContainerInputLocker<InputLockTag> {
public:
    using QoInputLockService::CollidersContainerInputLocker<InputLockTag>::CollidersContainerInputLocker;
};

/// The game's lockable for a pointer event trigger, over `InputLockTag`.
class EventTriggerInputLockable final : public QoInputLockService::EventTriggerInputLockable<InputLockTag> {
public:
    using QoInputLockService::EventTriggerInputLockable<InputLockTag>::EventTriggerInputLockable;
};

/// The game's lockable for the interface graphics of a subtree, over `InputLockTag`.
class UiContainerInputLocker final : public QoInputLockService::UiContainerInputLocker<InputLockTag> {
public:
    using QoInputLockService::UiContainerInputLocker<InputLockTag>::UiContainerInputLocker;
};

} // namespace quillmoor
