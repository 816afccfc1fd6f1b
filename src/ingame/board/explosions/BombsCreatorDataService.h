#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/explosions/IBombsCreatorActionsService.h"

namespace quillmoor {

/// The bomb creator's data service; the creator keeps no state, so it has nothing to hold.
class BombsCreatorDataService final : public IBombsCreatorDataProvider, public IBombsCreatorDataSetter {
public:
    explicit BombsCreatorDataService(quill::Injector&) {}
};

} // namespace quillmoor
