#pragma once

#include "engine/injection/Container.h"

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// Binds the player's data, the cloud services and the economy into the master scene's container: the
/// consents, remote settings, coins store, document store, loader, analytics, rewards and inventory
/// services; the user-state service with the six shared sections; and the shared
/// remote-settings objects. The container must reach `quill::ICloudBackend`, the engine's clock,
/// preferences and log, and the upper bars.
void InstallPlayerData(quill::Container& container);

/// Reads the designer-set records of the player's data from the content's settings folder and binds them:
/// `GiftsSettings`, `A2BSpritesSettings`, `A2BViewSettings` and `SkusSpriteSettings`. The gift list's
/// authoring check runs as it is read.
void InstallPlayerDataSettings(quill::Container& container);

/// Registers the player's data's scene components under their content names.
void RegisterPlayerDataComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
