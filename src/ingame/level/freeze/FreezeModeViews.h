#pragma once

#include "engine/scene/Component.h"
#include "ingame/level/freeze/IFreezeModeDataProvider.h"

namespace quillmoor {

/// The freeze buttons of the in-game screen. The screen offers no way into freeze mode, so there is
/// nothing to show.
class FreezeButtonsViewManager final : public quill::Component, public IFreezeButtonsViewManager {
public:
    using Component::Component;
    void UpdateView() override {}
};

/// The looks of entering and leaving freeze mode; with no way into it, both end at once.
class FreezeModeIndicationsManager final : public quill::Component, public IFreezeModeIndicationsManager {
public:
    using Component::Component;
    quill::Task<> PlayGetIntoFreezeMode() override { co_return; }
    quill::Task<> PlayGetOutOfFreezeMode() override { co_return; }
};

} // namespace quillmoor
